#include "characters/gang/GangScreenCards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakPowerCalculator.h"
#include "tests/support/DromakTemplatesStub.h"
#include "ui/StatContainers.h"

namespace gang_screen_cards_tests {

// Templates of a rarity whose power (eDPS) is `edps` at every level.
std::shared_ptr<const DromakInfoData> Template(std::int32_t id, ERarity rarity, std::int32_t edps = 0) {
  auto info = std::make_shared<DromakInfoData>(id, rarity, std::vector<std::string>{});
  auto curve = std::make_shared<StatContainer<std::int32_t>>(EStatType::EDPS);
  curve->values = {{edps}};
  info->stats = std::make_shared<DromakStatList>(DromakStatList{curve});
  return info;
}

DromakCard Card(std::shared_ptr<const DromakInfoData> info, std::int32_t level, std::int32_t rank) {
  DromakCard card;
  card.ID = info->dromakID;
  card.level = level;
  card.rank = rank;
  card.SetDromakInfo(std::move(info));
  return card;
}

std::vector<std::int32_t> Ids(const std::vector<DromakCard>& cards) {
  std::vector<std::int32_t> ids;
  for (const DromakCard& card : cards) ids.push_back(card.ID);
  return ids;
}

// The power calculator the cards read their eDPS through; merge mode, so power is the curve's value.
struct Power {
  DromakPowerCalculator calculator{engine::di::Lazy<IDromakTemplatesProvider>([] {
                                     return std::make_shared<testing_support::DromakTemplatesStub>();
                                   }),
                                   nullptr, nullptr};
};

// Each order as a table over one stored roster.
TEST(GangScreenCardsTest, SortsTheOwnedCardsByTheChosenKeysKeepingTheStoredOrderOnTies) {
  Power power;
  const std::vector<DromakCard> stored = {
      Card(Template(1, ERarity::Rare, 50), 5, 2), Card(Template(2, ERarity::Rare, 50), 7, 2),
      Card(Template(3, ERarity::Common, 90), 9, 1), Card(Template(4, ERarity::Epic, 10), 1, 1),
      Card(Template(5, ERarity::Common, 90), 9, 1)};
  struct Case {
    EDromakSortType sort;
    std::vector<std::int32_t> ids;
  };
  for (const Case& c :
       {Case{EDromakSortType::Rarity, {4, 2, 1, 5, 3}}, Case{EDromakSortType::Power, {3, 5, 2, 1, 4}},
        Case{EDromakSortType::Newest, {5, 4, 3, 2, 1}}}) {
    SCOPED_TRACE(engine::Enum::ToString(c.sort));
    EXPECT_EQ(Ids(GangScreenCards::SortDromakCards(stored, c.sort)), c.ids);
  }
  // Equal on every key of the power order: the stored order stays.
  const std::vector<DromakCard> twins = {Card(Template(8, ERarity::Rare, 20), 3, 1),
                                         Card(Template(6, ERarity::Rare, 20), 3, 1)};
  EXPECT_EQ(Ids(GangScreenCards::SortDromakCards(twins, EDromakSortType::Power)),
            (std::vector<std::int32_t>{8, 6}));
}

// In shards mode the characters not owned follow the owned ones, by rarity descending then id, as new cards
// at level 1 and rank 1; unset templates are skipped.
TEST(GangScreenCardsTest, TheCharactersNotOwnedFollowByRarityThenId) {
  const auto common = Template(1, ERarity::Common), rare = Template(2, ERarity::Rare),
             epicLow = Template(3, ERarity::Epic), epicHigh = Template(9, ERarity::Epic),
             legendary = Template(5, ERarity::Legendary);
  const std::vector<DromakCard> owned = {Card(rare, 4, 2), Card(common, 2, 1), Card(legendary, 1, 1)};
  const DromakTemplateList friendly = {epicHigh, common, nullptr, rare, epicLow, legendary};
  const std::vector<DromakCard> cards = GangScreenCards::BuildCards(owned, friendly, EDromakSortType::Rarity);
  EXPECT_EQ(Ids(cards), (std::vector<std::int32_t>{5, 2, 1, 3, 9}));
  for (std::size_t i = 3; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i].level, 1);
    EXPECT_EQ(cards[i].rank, 1);
    EXPECT_FALSE(cards[i].isEnemy);
    EXPECT_EQ(cards[i].Rarity(), ERarity::Epic);
  }
}

}  // namespace gang_screen_cards_tests
