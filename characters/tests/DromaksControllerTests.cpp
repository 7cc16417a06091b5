#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "characters/DromaksController.h"
#include "characters/DromaksStorage.h"
#include "engine/LogCapture.h"

namespace {

DromakCard Card(std::int32_t id) {
  DromakCard card;
  card.ID = id;
  card.level = 1;
  return card;
}

struct Roster {
  Roster() {
    controller.NewDromaksAdded().Subscribe(
        [this](const std::vector<DromakCard>& cards) { announced.push_back(cards); });
  }
  std::shared_ptr<DromaksStorage> storage = std::make_shared<DromaksStorage>();
  DromaksController controller{storage};
  std::vector<std::vector<DromakCard>> announced;
};

TEST(DromaksControllerTest, NewCardsEnterAtTheStartRankAndDuplicatesAddACopy) {
  Roster roster;
  roster.controller.AddDromakCards({Card(-1), Card(7), Card(7)}, EMechanicDetail::StartBalance, "start");

  ASSERT_EQ(roster.storage->DromakCards().size(), 2u);
  const DromakCard& hero = *roster.storage->GetDromakCard(-1);
  EXPECT_EQ(hero.rank, 1);
  EXPECT_EQ(hero.count, 1);
  EXPECT_TRUE(hero.isNew);
  EXPECT_EQ(hero.level, 1);
  // The second 7 of the same call is a duplicate of the first.
  EXPECT_EQ(roster.storage->GetDromakCard(7)->count, 2);
  ASSERT_EQ(roster.announced.size(), 1u) << "one announcement per call";
  ASSERT_EQ(roster.announced[0].size(), 2u);
  EXPECT_EQ(roster.announced[0][0].ID, -1);
  EXPECT_EQ(roster.announced[0][1].ID, 7);
  EXPECT_TRUE(roster.controller.HasDromakCard(7));
}

TEST(DromaksControllerTest, AnAbsentCardIsLoggedAndACallOfDuplicatesAnnouncesNothing) {
  Roster roster;
  roster.controller.AddDromakCards({Card(7)}, EMechanicDetail::Lootbox, "box");
  engine::LogCapture log;
  roster.controller.AddDromakCards({std::nullopt, Card(7)}, EMechanicDetail::Lootbox, "box");

  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "DromaksController: null dromak card skipped (missing template?) for 'box'."));
  EXPECT_EQ(roster.storage->DromakCards().size(), 1u);
  EXPECT_EQ(roster.storage->GetDromakCard(7)->count, 2);
  EXPECT_EQ(roster.announced.size(), 1u) << "only the first call added a new character";
}

}  // namespace
