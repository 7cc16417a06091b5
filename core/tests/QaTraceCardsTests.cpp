/*
 * Checks the trace text for card fusion, random shards and card levels. The first tests call the
 * text builders directly, which need neither a clock nor an enabled trace. The last one runs the
 * writers, which put a prefix, a name and the time before such text, in a fixture that resets the
 * global trace state and installs a virtual clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceValues.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"

namespace qa_trace_cards_tests {

// A card of the same shape as the roster's: an id, a level and a rarity.
struct Card {
  // The trace code accepts this local type, so it depends on the members a card has and not on one
  // particular card class.
  std::int32_t ID = 0;
  std::int32_t level = 1;
  ERarity rarity = ERarity::Common;
  ERarity Rarity() const { return rarity; }
};
using Selection = std::vector<std::pair<Card, std::int32_t>>;

TEST(QaTraceCardsTest, FuseTextListsTheStepTheTargetThePriceAndWhetherARarerCardIsSelected) {
  const struct {
    const char* name;
    // No value stands for a null selection, which is passed differently from an empty one but
    // prints the same dash.
    std::optional<Selection> selected;
    // The above flag is 1 when a selected card is strictly rarer than the target, so Rare against
    // Rare gives 0. Entries with a count of 0 are left out of both the list and the flag.
    ERarity target;
    // Printed with at most three decimals and no trailing zeros: 1/3 becomes 0.333 and 0.0004
    // becomes 0.
    float price;
    std::string expected;
  } cases[] = {
      {"no selection", std::nullopt, ERarity::Rare, 0.0f, "rarity=Rare points=3 price=0 selected=- above=0"},
      {"an empty one", Selection{}, ERarity::Rare, 2.5f, "rarity=Rare points=3 price=2.5 selected=- above=0"},
      {"counts of 0 list nothing", Selection{{{9, 1, ERarity::Epic}, 0}}, ERarity::Rare, 7.125f,
       "rarity=Rare points=3 price=7.125 selected=- above=0"},
      {"by id, at the target", Selection{{{40, 1, ERarity::Rare}, 1}, {{12, 1, ERarity::Common}, 2}}, ERarity::Rare,
       12.0f, "rarity=Rare points=3 price=12 selected=12:2:Common,40:1:Rare above=0"},
      {"a card rarer than the target", Selection{{{40, 1, ERarity::Epic}, 1}}, ERarity::Rare, 0.0004f,
       "rarity=Rare points=3 price=0 selected=40:1:Epic above=1"},
      {"the target decides", Selection{{{40, 1, ERarity::Epic}, 1}}, ERarity::Legendary, 1.0f / 3.0f,
       "rarity=Legendary points=3 price=0.333 selected=40:1:Epic above=0"},
  };
  for (const auto& c : cases) {
    const Selection* selected = c.selected ? &*c.selected : nullptr;
    EXPECT_EQ(QaTraceValues::FuseText("start", c.target, 3, c.price, selected), "state=start " + c.expected)
        << c.name;
  }
}

TEST(QaTraceCardsTest, RandomShardsTextSaysWhetherTheRosterOwnsTheCardOrCouldNotSay) {
  const struct {
    // Three states: without a value the text shows a dash, so unknown is not mistaken for not
    // owned.
    std::optional<bool> owned;
    const char* expected;
  } cases[] = {
      {true, "rarity=Epic id=7 amount=3 candidates=2 owned=1"},
      {false, "rarity=Epic id=7 amount=3 candidates=2 owned=0"},
      {std::nullopt, "rarity=Epic id=7 amount=3 candidates=2 owned=-"},
  };
  for (const auto& c : cases) EXPECT_EQ(QaTraceValues::RandomShardsText(ERarity::Epic, 7, 3, 2, c.owned), c.expected);
}

TEST(QaTraceCardsTest, DromakLevelsTextListsEveryCardInItsOrder) {
  // Cards keep the given order, so 40 stays before 12, whereas the fuse text sorts by id. A card
  // with id 0 prints as a question mark without its level but still counts.
  EXPECT_EQ(QaTraceValues::DromakLevelsText(std::vector<Card>{}), "count=0 list=-");
  EXPECT_EQ(QaTraceValues::DromakLevelsText(std::vector<Card>{{40, 7}, {0, 2}, {12, 1}}),
            "count=3 list=40:L7,?,12:L1");
}

// The writers on a virtual clock at 4.5 s, switched on as a build with the switch would switch it.
class QaTraceCardsWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trace state is global, so leftovers of an earlier test are cleared before this one sets
    // its own.
    QaTrace::Testing::Reset();
    engine::TimeSource::Set(clock_);
    clock_->Advance(engine::TimeSpan::FromMilliseconds(4500));
    // Lets SetEnabled work in a build without the switch; the trace itself stays off until a test
    // turns it on.
    QaTrace::Testing::AllowWithoutSwitch(true);
  }
  void TearDown() override {
    QaTrace::Testing::Reset();
    engine::TimeSource::ResetToReal();
  }

  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>();
};

TEST_F(QaTraceCardsWriterTest, TheFuseAndLevelLinesAreWrittenOnlyWhileTheTraceIsOn) {
  const Selection selected{{{12, 3, ERarity::Common}, 2}};
  const std::vector<Card> cards{{12, 3}};
  engine::LogCapture log;
  // These two calls come before the trace is on and must leave no line, so the log starts with the
  // state change.
  QaTraceValues::Fuse("select", ERarity::Rare, 2, 0.0f, &selected);
  QaTraceValues::DromakLevels(&cards);
  QaTrace::SetEnabled(true);
  QaTraceValues::Fuse("select", ERarity::Rare, 2, 0.0f, &selected);
  QaTraceValues::DromakLevels(&cards);
  // A null list writes nothing even while the trace is on, unlike an empty one, which has a text
  // of its own.
  QaTraceValues::DromakLevels(static_cast<const std::vector<Card>*>(nullptr));
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"[QA] trace t=4.5 state=on",
                                      "[QA] fuse t=4.5 state=select rarity=Rare points=2 price=0 "
                                      "selected=12:2:Common above=0",
                                      "[QA] dromak_upgrade t=4.5 count=1 list=12:L3"}));
}

}  // namespace qa_trace_cards_tests
