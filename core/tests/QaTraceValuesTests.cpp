/*
 * Checks the one-line texts that QaTraceValues builds for cleaned values, reward trees, selected
 * cards, analytics events and popup rows. Each test compares whole strings, so separators, order
 * and the "-" written for a missing value are all fixed by the expectations. Node and Card offer
 * just the fields and accessors these functions read, and Leaf and Holder assemble the reward
 * trees. Null pointers and empty containers are passed on purpose beside ordinary input, because
 * the two do not lead to the same text everywhere.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/RewardContainer.h"
#include "core/qa/QaTraceValues.h"
#include "startup/foundation/AnalyticsParameter.h"

namespace qa_trace_values_tests {

// A missing text and an empty one both become "-", so a field is not left blank. Space, line feed
// and carriage return each turn into one underscore, and double quotes turn into single ones.
TEST(QaTraceValuesTest, CleanKeepsAValueOnOneShortLine) {
  const struct {
    std::optional<std::string> text;
    std::string expected;
  } cases[] = {
      {std::nullopt, "-"},
      {"", "-"},
      {"Big_Case_1", "Big_Case_1"},
      {"two words\nand\r\"quotes\"", "two_words_and_'quotes'"},
      {std::string(60, 'a'), std::string(48, 'a')},
      // Cut by characters, not bytes: 50 two-byte letters keep 48 whole ones.
      {[] {
         // These two bytes are one UTF-8 letter, so the input has 100 bytes and the expected text
         // 96. A cut at 48 bytes would keep only 24 letters and fail here.
         std::string s;
         for (int i = 0; i < 50; ++i) s += "\xd0\xb6";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 48; ++i) s += "\xd0\xb6";
         return s;
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(QaTraceValues::Clean(c.text), c.expected) << c.expected;
}

// A reward tree node of the same shape as the game's: a reward (absent in a holder) and child nodes.
struct Node {
  std::shared_ptr<RewardContainer> reward;
  std::vector<std::shared_ptr<Node>> children;
  const std::shared_ptr<RewardContainer>& Reward() const { return reward; }
  const std::vector<std::shared_ptr<Node>>& Children() const { return children; }
};

// Equal bounds print as one number and different ones as a range: 100 and 100 give "RUB:100",
// while 1 and 3 give "Lootbox:1..3".
std::shared_ptr<Node> Leaf(EItemType type, int min, int max) {
  auto reward = std::make_shared<RewardContainer>();
  reward->ItemType = type;
  reward->CountMin = min;
  reward->CountMax = max;
  return std::make_shared<Node>(Node{reward, {}});
}

// The list is taken by value and then moved, so a caller passing a named vector keeps its own
// copy.
std::shared_ptr<Node> Holder(std::vector<std::shared_ptr<Node>> children) {
  return std::make_shared<Node>(Node{nullptr, std::move(children)});
}

// Skipped nodes must not leave a stray comma. Of the four children in the skipping case, the None
// leaf, the empty holder and the null pointer all vanish, and only "USD:2" remains.
TEST(QaTraceValuesTest, RewardsListTheLeavesOfATreeDepthFirst) {
  const struct {
    const char* name;
    std::shared_ptr<Node> root;
    std::string expected;
  } cases[] = {
      {"no tree", nullptr, "-"},
      {"one leaf", Leaf(EItemType::RUB, 100, 100), "RUB:100"},
      {"a range", Leaf(EItemType::Lootbox, 1, 3), "Lootbox:1..3"},
      {"a node's own reward is passed over for its children",
       std::make_shared<Node>(Node{std::make_shared<RewardContainer>(),
                                   {Leaf(EItemType::RUB, 100, 100), Holder({Leaf(EItemType::Lootbox, 1, 3)})}}),
       "RUB:100,Lootbox:1..3"},
      {"leaves of no type or no reward are skipped",
       Holder({Leaf(EItemType::None, 5, 5), Holder({}), nullptr, Leaf(EItemType::USD, 2, 2)}), "USD:2"},
      {"nothing left", Holder({Leaf(EItemType::None, 5, 5)}), "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(QaTraceValues::Rewards(c.root.get()), c.expected) << c.name;

  // Long lists are cut like any value; the sequence form joins its trees and skips absent ones.
  std::vector<std::shared_ptr<Node>> many;
  // One entry, "RUB:1000..2000", has 14 characters, so ten of them with nine commas would take
  // 149. That is why the result is expected to fill the maximum length exactly.
  for (int i = 0; i < 10; ++i) many.push_back(Leaf(EItemType::RUB, 1000, 2000));
  EXPECT_EQ(QaTraceValues::Rewards(Holder(many).get()).size(), QaTraceValues::MaxValueLength);
  const std::vector<std::shared_ptr<Node>> trees{Leaf(EItemType::RUB, 1, 1), nullptr, Leaf(EItemType::USD, 2, 4)};
  EXPECT_EQ(QaTraceValues::Rewards(&trees), "RUB:1,USD:2..4");
  const std::vector<std::shared_ptr<Node>> none;
  EXPECT_EQ(QaTraceValues::Rewards(&none), "-");
  // A bare nullptr carries no element type, so the cast is what selects the sequence form.
  EXPECT_EQ(QaTraceValues::Rewards(static_cast<const std::vector<std::shared_ptr<Node>>*>(nullptr)), "-");
}

// A card of the same shape as the roster's: an id and a rarity.
struct Card {
  // An ID of 0 means no card: Cards drops such an entry even when its count is 3.
  std::int32_t ID = 0;
  ERarity rarity = ERarity::Common;
  ERarity Rarity() const { return rarity; }
};
using Selection = std::vector<std::pair<Card, std::int32_t>>;

// Entries read id:count:rarity and are sorted by id, not kept in selection order. An absent or
// empty selection gives "-", but one whose entries are all dropped gives an empty string, unlike
// Rewards, which falls back to "-".
TEST(QaTraceValuesTest, CardsListTheSelectedCardsByIdAndAboveTargetReadsTheirRarity) {
  const struct {
    const char* name;
    std::optional<Selection> selected;
    std::string cards;
    bool aboveRare;
  } cases[] = {
      {"no selection", std::nullopt, "-", false},
      {"empty", Selection{}, "-", false},
      {"ordered by id", Selection{{{40, ERarity::Epic}, 1}, {{12, ERarity::Rare}, 2}}, "12:2:Rare,40:1:Epic", true},
      {"counts of 0 and cards without an id leave nothing",
       Selection{{{12, ERarity::Rare}, 0}, {{0, ERarity::Legendary}, 3}}, "", false},
      {"at the target is not above it", Selection{{{7, ERarity::Rare}, 1}, {{3, ERarity::Common}, 4}},
       "3:4:Common,7:1:Rare", false},
      {"a card above the target with no count does not count", Selection{{{9, ERarity::Epic}, 0}}, "", false},
  };
  for (const auto& c : cases) {
    const Selection* selected = c.selected ? &*c.selected : nullptr;
    EXPECT_EQ(QaTraceValues::Cards(selected), c.cards) << c.name;
    // The comparison is strict and looks only at entries that count. With Rare as the target, one
    // Epic card is enough, while a Rare card, an Epic card with count 0 or a Legendary card
    // without an id is not.
    EXPECT_EQ(QaTraceValues::AboveTarget(selected, static_cast<int>(ERarity::Rare)), c.aboveRare) << c.name;
  }
}

TEST(QaTraceValuesTest, AnalyticsDetailsNameTheEventAndListAtMostSixteenCleanPairs) {
  using Parameters = std::vector<AnalyticsParameter>;
  Parameters twenty;
  for (int i = 0; i < 20; ++i) twenty.emplace_back("p" + std::to_string(i), i);
  std::string sixteen = "name=spin";
  // Expects p0 to p15 out of twenty pairs. The ending is "more=1" although four pairs are left
  // out, so it marks a cut and does not count the rest.
  for (int i = 0; i < 16; ++i) sixteen += " p" + std::to_string(i) + "=" + std::to_string(i);
  const struct {
    const char* name;
    const char* event;
    std::optional<Parameters> parameters;
    bool sandbox;
    std::string expected;
  } cases[] = {
      {"no parameters", "level_up", std::nullopt, false, "name=level_up"},
      {"sandbox with values", "level_up", Parameters{{"level", 5}, {"source", "fight"}}, true,
       "name=level_up sandbox=1 level=5 source=fight"},
      {"a pair without a key is skipped, a null value is -, blanks are cleaned", "level up",
       Parameters{{"", 1}, {"gift box", engine::Value()}, {"place", "Big Prize"}, {"won", true}}, false,
       "name=level_up gift_box=- place=Big_Prize won=True"},
      {"twenty parameters", "spin", twenty, false, sixteen + " more=1"},
  };
  for (const auto& c : cases) {
    const Parameters* parameters = c.parameters ? &*c.parameters : nullptr;
    EXPECT_EQ(QaTraceValues::AnalyticsDetails(c.event, parameters, c.sandbox), c.expected) << c.name;
  }
}

// Without a row the texts become "-" and the priority 0, so the fields keep their places. The
// reason is different: it is appended only when one is given.
TEST(QaTraceValuesTest, PopupQueueDetailsNameTheRowOrItsAbsence) {
  const QaTraceValues::PopupRow row{"Piggy Bank", "", 7, "OnLogin"};
  EXPECT_EQ(QaTraceValues::PopupQueueDetails("show", &row, "Cycle", {}),
            "state=show feature=Piggy_Bank type=- source=Cycle priority=7 trigger=OnLogin");
  EXPECT_EQ(QaTraceValues::PopupQueueDetails("skipped", nullptr, "FeatureTrigger", "no_feature"),
            "state=skipped feature=- type=- source=FeatureTrigger priority=0 trigger=- reason=no_feature");
}

}  // namespace qa_trace_values_tests
