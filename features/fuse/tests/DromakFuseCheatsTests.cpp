#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "features/fuse/DromakFuseCheats.h"
#include "features/fuse/tests/FuseTestSupport.h"
#include "features/fuse/ui/DromakFuseRarityView.h"
#include "features/fuse/ui/DromakFuseView.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace dromak_fuse_cheats_tests {

using fuse_test_support::Card;
using fuse_test_support::FuseWorld;
using fuse_test_support::Row;
using fuse_test_support::Table;

std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// Copies are worth 1 (Common), 3 (Rare) and 5 (Epic) points; Rare costs 11, Epic 30.
const std::string kTable = Table({Row("CommonShard", 10, 5, 1), Row("RareShard", 11, 4, 3, 2.5),
                                  Row("EpicShard", 30, 10, 5, 2), Row("LegendaryShard", 200, 40, 20)});

// The open fuse screen over the count-mode rules: its view raises the taps, and the screen's handling
// below passes them to the rules as the screen controller does. Shown in an order the command must not
// follow: an epic, two rares of ids 9 and 4, a common, and a boss without a fuse row.
class DromakFuseCheatsTest : public ::testing::Test {
 protected:
  DromakFuseCheatsTest() : world(kTable, false) {
    world.roster->cards = {Card(7, ERarity::Epic, 4), Card(9, ERarity::Rare, 3), Card(4, ERarity::Rare, 2),
                           Card(5, ERarity::Common, 3), Card(2, ERarity::Boss, 6)};
    world.Start();
    view = world.container.InstantiateTemplate<DromakFuseView>(DromakFuseView::MakeTemplate());
    view->OnRarityChanged.Subscribe([this](ERarity rarity) { world.fuse->ChangeRarity(rarity); });
    view->OnCardSelectButtonClicked.Subscribe([this](const DromakCard& card) {
      ++taps;
      world.fuse->TrySelectCard(card);
    });
    world.harness.RunFrames(1);
    view->Show();
    std::map<std::int32_t, std::int32_t> counts;
    for (const DromakCard& card : world.roster->cards) counts[card.ID] = std::max(0, card.count - 1);
    view->InitializeCards(world.roster->cards, {}, counts);
    DromakFuseCheats registering(console, Config(EBuildEnvironment::Dev));
  }
  ~DromakFuseCheatsTest() override { engine::Object::DestroyImmediate(&view->gameObject()); }

  // The selected copies by character id, the ids in ascending order.
  std::map<std::int32_t, std::int32_t> Selected() {
    std::map<std::int32_t, std::int32_t> selected;
    for (const auto& [card, count] : world.fuse->GetSelectedCards()) selected[card.ID] = count;
    return selected;
  }
  std::string Run(const std::string& line) {
    std::string text;
    for (const std::string& answer : console->Execute(line).lines)
      text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  FuseWorld world;
  DromakFuseView* view = nullptr;
  int taps = 0;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

// Cheapest copies first, equal points by id, while the next copy stays within the limit; the boss without a
// row is never tapped; the rarity is chosen as its button would be.
TEST_F(DromakFuseCheatsTest, FillsCheapestFirstThenByIdUpToTheLimit) {
  struct Case {
    const char* line;
    ERarity target;
    std::map<std::int32_t, std::int32_t> selected;
    std::int32_t points;
    const char* logLine;
  };
  const Case cases[] = {
      {"fuse_select epic 20",
       ERarity::Epic,
       {{4, 1}, {5, 2}, {7, 1}, {9, 2}},
       16,
       "[DromakFuseCheats] цель=Epic, очков=16 из 20, не хватает=14, доплата=0"},
      // 2 commons, then one rare: id 4 before id 9 although 9 is shown first.
      {"fuse_select Epic 5",
       ERarity::Epic,
       {{4, 1}, {5, 2}},
       5,
       "[DromakFuseCheats] цель=Epic, очков=5 из 5, не хватает=25, доплата=0"},
      // Above the price the rules refuse the copy that would pass it: 11 of 11, the epic not taken.
      {"fuse_select RARE 100",
       ERarity::Rare,
       {{4, 1}, {5, 2}, {9, 2}},
       11,
       "[DromakFuseCheats] цель=Rare, очков=11 из 100, не хватает=0, доплата=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    world.fuse->ChangeRarity(ERarity::Legendary);
    engine::LogCapture log;
    EXPECT_EQ(Run(c.line), "");
    EXPECT_EQ(world.fuse->GetCurrentRarity(), c.target);
    EXPECT_TRUE(view->RarityButton(c.target)->IsChosen());
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(world.fuse->GetCurrentPoints(), c.points);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, c.logLine)) << log.Dump();
  }
  EXPECT_EQ(world.fuse->GetSelectedCount(Card(2, ERarity::Boss)), 0);
}

// A limit of 0 taps nothing; a new target clears the selection of the old one first, the same target keeps
// it.
TEST_F(DromakFuseCheatsTest, ALimitOfZeroAddsNothingAndANewTargetClearsTheOldSelection) {
  Run("fuse_select Epic 20");
  ASSERT_EQ(world.fuse->GetCurrentPoints(), 16);
  taps = 0;
  Run("fuse_select Epic 0");
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 16) << "the same target keeps its selection";
  EXPECT_EQ(taps, 0);
  Run("fuse_select Rare 0");
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(world.fuse->GetCurrentRarity(), ERarity::Rare);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(world.fuse->GetCurrentPoints(), 0);
}

// Bad input ends the command with the console's error line before anything changes: the rarity and the
// selection stay as they were.
TEST_F(DromakFuseCheatsTest, BadInputOrAClosedScreenIsAnErrorLineAndChangesNothing) {
  Run("fuse_select Rare 5");
  const auto before = Selected();
  ASSERT_FALSE(before.empty());
  struct Case {
    const char* line;
    const char* answer;
  };
  const Case cases[] = {
      {"fuse_select Mythic 5", "Error: ArgumentException: неизвестная редкость 'Mythic'"},
      {"fuse_select Epic many", "Error: "},
      {"fuse_select Epic", "Error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run(c.line).rfind(c.answer, 0), 0u) << Run(c.line);
    EXPECT_EQ(world.fuse->GetCurrentRarity(), ERarity::Rare);
    EXPECT_EQ(Selected(), before);
  }
  view->Hide();
  EXPECT_EQ(Run("fuse_select Epic 5"), "Error: InvalidOperationException: окно фьюза не открыто");
  EXPECT_EQ(world.fuse->GetCurrentRarity(), ERarity::Rare);
  EXPECT_EQ(Selected(), before);
}

// Only a development build with a console has the command.
TEST(DromakFuseCheatsRegistration, OnlyDevAndStageBuildsHaveTheCommand) {
  struct Case {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    bool registered;
  };
  for (const Case& c :
       {Case{"Dev", Config(EBuildEnvironment::Dev), true},
        Case{"Stage", Config(EBuildEnvironment::Stage), true},
        Case{"Prod", Config(EBuildEnvironment::Prod), false}, Case{"no config", nullptr, false}}) {
    SCOPED_TRACE(c.name);
    auto console = std::make_shared<engine::console::DebugConsole>();
    DromakFuseCheats registering(console, c.config);
    bool found = false;
    for (const auto& command : console->Commands()) found = found || command.name == "fuse_select";
    EXPECT_EQ(found, c.registered);
  }
  DromakFuseCheats withoutConsole(nullptr, Config(EBuildEnvironment::Dev));
}

// Without the fusion rules bound the command names them and leaves the open screen's target alone.
TEST(DromakFuseCheatsUnbound, LogsTheMissingRulesAndChangesNothing) {
  testing_support::Harness harness;
  harness.Boot();
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  DromakFuseView* view = container.InstantiateTemplate<DromakFuseView>(DromakFuseView::MakeTemplate());
  harness.RunFrames(1);
  view->Show();
  auto console = std::make_shared<engine::console::DebugConsole>();
  DromakFuseCheats registering(console, Config(EBuildEnvironment::Dev));
  engine::LogCapture log;
  EXPECT_TRUE(console->Execute("fuse_select Epic 5").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakFuseCheats]: IDromakFuseController is not bound"));
  EXPECT_TRUE(view->RarityButton(ERarity::Legendary)->IsChosen());
  engine::Object::DestroyImmediate(&view->gameObject());
  container.Dispose();
}

}  // namespace dromak_fuse_cheats_tests
