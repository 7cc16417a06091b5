/*
 * Checks the "fuse" lines the controller writes to the QA trace, for changes of the selection and
 * for exchanges. A test captures the log around the steps it cares about, pulls out the details of
 * those lines and compares them as exact text. The fixture switches the trace on and resets it
 * around each test, because its state is shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "features/fuse/tests/FuseTestSupport.h"
#include "tests/support/QaTraceLines.h"

namespace dromak_fuse_trace_tests {

using fuse_test_support::Card;
using fuse_test_support::FuseWorld;
using fuse_test_support::Info;
using fuse_test_support::Row;
using fuse_test_support::Table;

// Common copies give 1 point, Rare 3; fusing into Common costs 4 with 1 point for sale at 1 dollar, into Rare
// 10 with up to 3 points for sale at 2.5 dollars each.
const std::string kTable =
    Table({Row("CommonShard", 4, 1, 1, 1), Row("RareShard", 10, 3, 3, 2.5), Row("EpicShard", 20, 4, 8, 2)});

// The "fuse" lines of the log, each read as its details without the name and time.
std::vector<std::string> FuseLines(const engine::LogCapture& log) {
  return testing_support::QaDetails(log.Lines(), "fuse");
}

// The trace on for the test's span; its calls exist only in a build with the switch.
class DromakFuseTraceTest : public ::testing::Test {
 protected:
  // Skipping here also keeps the test body from running, so a build without the trace's calls
  // doesn't fail for missing lines. The reset comes before the switch is turned on, so nothing
  // left by an earlier test remains.
  void SetUp() override {
    if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
    QaTrace::Testing::Reset();
    QaTrace::SetEnabled(true);
  }
  void TearDown() override { QaTrace::Testing::Reset(); }
};

// Every change of the selection the player makes writes the target, the points, the price of the missing
// points and the selection; a tap that changes nothing writes nothing.
TEST_F(DromakFuseTraceTest, EachSelectionChangeWritesTheTargetPointsPriceAndSelection) {
  // Fourteen lines come out: 1 for the change to Rare, 8 for the commons, 1 for the deselect, 1
  // for the change to Common, and 1 each for the Rare copy, the automatic fill and the reset. The
  // repeated ChangeRarity and the deselect of an unselected card add none.
  FuseWorld world(kTable, false);
  const DromakCard common = Card(1, ERarity::Common, 11);
  const DromakCard rare = Card(2, ERarity::Rare, 3);
  world.roster->cards = {common, rare};
  world.Friendly({Info(201, ERarity::Rare)});
  world.Start();
  // The capture opens after Start, so the list begins with the first change of the target.
  engine::LogCapture log;
  world.fuse->ChangeRarity(ERarity::Rare);
  world.fuse->ChangeRarity(ERarity::Rare);
  world.Select(common, 8);
  world.fuse->TryDeselectCard(common);
  world.fuse->TryDeselectCard(rare);
  world.fuse->ChangeRarity(ERarity::Common);
  world.Select(rare, 1);
  world.fuse->AutoSelectCards();
  world.fuse->ResetSelection();
  const std::vector<std::string> lines = FuseLines(log);
  ASSERT_EQ(lines.size(), 14u) << log.Dump();
  EXPECT_EQ(lines[0], "state=select rarity=Rare points=0 price=0 selected=- above=0");
  EXPECT_EQ(lines[1], "state=select rarity=Rare points=1 price=0 selected=1:1:Common above=0")
      << "9 points missing are more than may be bought";
  // A selected entry reads as character, copies and rarity. Eight points leave 2 missing, which
  // cost 2 x 2.5 = 5.
  EXPECT_EQ(lines[8], "state=select rarity=Rare points=8 price=5 selected=1:8:Common above=0");
  // The trace keeps the fraction: 3 missing points are written as 7.5, although the player is
  // asked for whole dollars.
  EXPECT_EQ(lines[9], "state=select rarity=Rare points=7 price=7.5 selected=1:7:Common above=0");
  EXPECT_EQ(lines[10], "state=select rarity=Common points=0 price=0 selected=- above=0");
  // Common costs 4, so one Rare copy worth 3 leaves 1 point to buy at 1 dollar. The Rare copy lies
  // above the Common target, which is what the last field counts.
  EXPECT_EQ(lines[11], "state=select rarity=Common points=3 price=1 selected=2:1:Rare above=1");
  // The fill reaches 3 + 1 = 4 and writes one line for the whole step, not one for each copy. A
  // second Rare copy would have made 6.
  EXPECT_EQ(lines[12], "state=select rarity=Common points=4 price=0 selected=1:1:Common,2:1:Rare above=1");
  EXPECT_EQ(lines[13], "state=select rarity=Common points=0 price=0 selected=- above=0");
}

// An exchange writes its start and how it ended, each with the selection it ran on.
TEST_F(DromakFuseTraceTest, AnExchangeWritesItsStartAndItsEnd) {
  using Setup = void (*)(FuseWorld&);
  // Each case changes the common starting world through its setup and lists the full expected
  // trace. The answer matters just in the cases that reach the question; the others finish before
  // it.
  const struct {
    const char* name;
    bool shardsMode;
    Setup setup;
    bool answer;
    std::vector<std::string> lines;
  } cases[] = {
      {"at the price", false, [](FuseWorld& w) { w.Select(w.roster->cards[0], 10); }, true,
       {"state=start rarity=Rare points=10 price=0 selected=1:10:Common above=0",
        "state=done rarity=Rare points=10 price=0 selected=1:10:Common above=0"}},
      {"bought points", false, [](FuseWorld& w) { w.Select(w.roster->cards[0], 8); }, true,
       {"state=start rarity=Rare points=8 price=5 selected=1:8:Common above=0",
        "state=done rarity=Rare points=8 price=5 selected=1:8:Common above=0"}},
      {"the question turned down", false, [](FuseWorld& w) { w.Select(w.roster->cards[0], 8); }, false,
       {"state=start rarity=Rare points=8 price=5 selected=1:8:Common above=0",
        "state=declined rarity=Rare points=8 price=5 selected=1:8:Common above=0"}},
      {"too few dollars", false,
       [](FuseWorld& w) {
         // Eight points need 5 dollars, so 4 are too few. This counts as failed and not as
         // declined, because the player never got to answer.
         w.Select(w.roster->cards[0], 8);
         w.SetDollars(4);
       },
       true,
       {"state=start rarity=Rare points=8 price=5 selected=1:8:Common above=0",
        "state=failed rarity=Rare points=8 price=5 selected=1:8:Common above=0"}},
      {"no character of the target", false,
       [](FuseWorld& w) {
         w.Friendly({Info(301, ERarity::Epic)});
         w.Select(w.roster->cards[0], 10);
       },
       true,
       {"state=start rarity=Rare points=10 price=0 selected=1:10:Common above=0",
        "state=failed rarity=Rare points=10 price=0 selected=1:10:Common above=0"}},
      {"shards at the price", true, [](FuseWorld& w) { w.Select(w.roster->cards[0], 10); }, true,
       {"state=start rarity=Rare points=10 price=0 selected=1:10:Common above=0",
        "state=done rarity=Rare points=10 price=0 selected=1:10:Common above=0"}},
      {"a shard spend refused", true,
       [](FuseWorld& w) {
         // Shards cover the price here, so the refused spend alone makes the exchange fail.
         w.Select(w.roster->cards[0], 10);
         w.shards->refusedId = 1;
       },
       true,
       {"state=start rarity=Rare points=10 price=0 selected=1:10:Common above=0",
        "state=failed rarity=Rare points=10 price=0 selected=1:10:Common above=0"}},
  };
  for (const auto& c : cases) {
    FuseWorld world(kTable, c.shardsMode);
    // Eleven copies leave 10 usable and the shards number 10 as well, so the same selection of 10
    // works in both modes.
    world.roster->cards = {Card(1, ERarity::Common, 11)};
    world.roster->shards = {{1, 10}};
    world.Friendly({Info(201, ERarity::Rare)});
    world.SetDollars(20);
    world.Start();
    world.fuse->ChangeRarity(ERarity::Rare);
    c.setup(world);
    // The capture starts after the setup, so the lines of its selections don't mix with those of
    // the exchange.
    engine::LogCapture log;
    engine::Task<> exchange = world.Exchange();
    // An exchange that needs no dollars, or fails before the question, is already complete here
    // and must not be answered.
    if (!exchange.IsCompleted()) {
      world.questions->Answer(c.answer);
      world.harness.RunFrames(2);
    }
    ASSERT_TRUE(exchange.IsCompleted()) << c.name;
    // The lists are compared whole, so clearing the selection after an exchange may not add a
    // line. The closing line still carries the points and cards the exchange ran on.
    EXPECT_EQ(FuseLines(log), c.lines) << c.name << "\n" << log.Dump();
  }
}

}  // namespace dromak_fuse_trace_tests
