/*
 * Pins down the counting rules that the tile, goods and card trackers build on. The trackers are
 * fed directly through OnCallback, without activation or bus, so each return value shows whether
 * an event was taken. The row's item text chooses the mode: empty text is a catch-all, a plain
 * number follows that many best tiles, and a list follows the named keys. The stored keys and
 * Progress then show what the mode did with the events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "goals/tests/TrackerWorld.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"

namespace tracker_base_tests {

using tracker_world::TrackerWorld;

// Builds the concrete type instead of going through the factory, so that T::Data and the typed
// OnCallback are reachable. The id row_7 is set because the warnings quote it.
template <class T>
std::unique_ptr<T> Make(const std::string& item, int goal) {
  auto tracker = std::make_unique<T>();
  EventTrackerInfo info;
  info.item = item;
  info.value = goal;
  info.Id = "row_7";
  tracker->Init(info, nullptr);
  return tracker;
}

// The cast is unchecked and relies on T keeping its own Data type.
template <class T>
std::vector<std::string> TileKeys(T& tracker) {
  return std::static_pointer_cast<typename T::Data>(tracker.GetData())->tiles.Keys();
}
template <class T>
int TileCount(T& tracker, const std::string& tileID) {
  return std::static_pointer_cast<typename T::Data>(tracker.GetData())->tiles.At(tileID);
}

// No test names the world; its constructor and destructor do the work of clearing the bus and
// setting up the service locator.
class TrackerBaseTest : public ::testing::Test {
 protected:
  TrackerWorld world;
  engine::LogCapture log;
};

TEST_F(TrackerBaseTest, AListCountsOnlyItsTilesEachUnderItsOwnKey) {
  auto tracker = Make<EventTracker_ReachTile>("T_1, T_2", 2);
  EXPECT_EQ(TileKeys(*tracker), (std::vector<std::string>{"T_1", "T_2"}));
  EXPECT_FALSE(tracker->OnCallback("T_3", 1, true));
  // A negative amount is refused even for a listed tile.
  EXPECT_FALSE(tracker->OnCallback("T_1", -1, true));
  EXPECT_TRUE(tracker->OnCallback("T_1", 1, true));
  EXPECT_TRUE(tracker->OnCallback("T_1", 1, true));
  EXPECT_TRUE(tracker->OnCallback("T_2", 1, true));
  // With true the numbers add up: T_1 has 2 and T_2 has 1, against 2 for each tile, so 3 / 4.
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.75f);
  // Set keeps the event's number, also a lower one.
  EXPECT_TRUE(tracker->OnCallback("T_1", 1, false));
  EXPECT_EQ(TileCount(*tracker, "T_1"), 1);
}

TEST_F(TrackerBaseTest, CountModeFollowsTheBestTilesAndAKeyAddedAfterAnEvictionTakesItsSlot) {
  auto tracker = Make<EventTracker_ReachTile>("3", 5);
  EXPECT_EQ(tracker->tileCount, 3);
  // The empty key holds the place until the first tile arrives and takes it over.
  EXPECT_EQ(TileKeys(*tracker), (std::vector<std::string>{""}));
  EXPECT_TRUE(tracker->OnCallback("T1", 5, false));
  EXPECT_EQ(TileKeys(*tracker), (std::vector<std::string>{"T1"}));
  EXPECT_TRUE(tracker->OnCallback("T2", 5, false));
  // N is the denominator however many tiles are followed yet.
  EXPECT_FLOAT_EQ(tracker->Progress(), 10.0f / 15.0f);
  EXPECT_TRUE(tracker->OnCallback("T3", 2, false));

  struct Step {
    std::string tile;
    int level;
    bool taken;
    std::vector<std::string> keys;
  };
  // The steps build on one another and must run in this order. They start from T1 = 5, T2 = 5, T3
  // = 2. T4 enters with 3 in place of T3, T5 with 6 in place of T4, and T6 then pushes out T1, as
  // T1 and T2 share the lowest level 5.
  const std::vector<Step> steps = {
      {"T4", 2, false, {"T1", "T2", "T3"}},  // not above the lowest
      {"T4", 3, true, {"T1", "T2", "T4"}},   // evicts the lowest; takes its slot
      {"T5", 6, true, {"T1", "T2", "T5"}},
      {"T6", 7, true, {"T6", "T2", "T5"}},   // of two equal lowest, the first in order goes
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tile + " " + std::to_string(step.level));
    EXPECT_EQ(tracker->OnCallback(step.tile, step.level, false), step.taken);
    EXPECT_EQ(TileKeys(*tracker), step.keys);
  }
}

TEST_F(TrackerBaseTest, ACatchAllTileTakesAnEventThatDoesNotRaiseItWhileTheCardBaseRefusesIt) {
  auto tiles = Make<EventTracker_ReachTile>("", 5);
  EXPECT_TRUE(tiles->OnCallback("T1", 4, false));
  EXPECT_TRUE(tiles->OnCallback("T2", 3, false));
  EXPECT_TRUE(tiles->OnCallback("T3", 4, false));
  // Setting keeps the highest number seen, so the 3 was accepted without lowering the 4.
  EXPECT_EQ(TileCount(*tiles, ""), 4);
  EXPECT_TRUE(tiles->OnCallback("T3", 2, true));
  // Adding always counts: 4 + 2.
  EXPECT_EQ(TileCount(*tiles, ""), 6);

  auto cards = Make<EventTracker_UpgradeDromak>("", 10);
  EXPECT_TRUE(cards->OnCallback(11, 4, false));
  // Cards refuse a level equal to the kept one as well as a lower one.
  EXPECT_FALSE(cards->OnCallback(12, 4, false));
  EXPECT_FALSE(cards->OnCallback(12, 3, false));
  EXPECT_TRUE(cards->OnCallback(12, 6, false));
  EXPECT_FLOAT_EQ(cards->Progress(), 0.6f);
}

TEST_F(TrackerBaseTest, AKindOfOneTileTypeRefusesOtherTilesBeforeAnyOtherRule) {
  // The three items are the three modes. Even the list that names B1 refuses it, so the check of
  // the tile type comes before the lookup in the list.
  for (const std::string item : {"", "B1,T1", "2"}) {
    SCOPED_TRACE(item);
    auto tracker = Make<EventTracker_GetKiosk>(item, 1);
    EXPECT_FALSE(tracker->OnCallback("B1", 1, true));
    EXPECT_TRUE(tracker->OnCallback("T1", 1, true));
  }
}

TEST_F(TrackerBaseTest, ATrailingCommaAddsAnEmptyKeyThatNoEventFills) {
  auto tiles = Make<EventTracker_ReachTile>("T1,", 3);
  EXPECT_EQ(TileKeys(*tiles), (std::vector<std::string>{"T1", ""}));
  tiles->OnCallback("T1", 3, true);
  // The empty key counts in the denominator and stays at 0: 3 / (3 * 2). The tile can thus bring
  // the row no further than half.
  EXPECT_FLOAT_EQ(tiles->Progress(), 0.5f);

  auto goods = Make<EventTracker_BuyGoods>("beer,", 2);
  EXPECT_TRUE(goods->OnCallback("beer", 2));
  EXPECT_FLOAT_EQ(goods->Progress(), 0.5f);
}

TEST_F(TrackerBaseTest, WithGoalZeroTheTileGoalIsTheNumberOfKeysAndProgressThePlainMean) {
  auto tracker = Make<EventTracker_ReachTile>("T1,T2,T3", 0);
  EXPECT_EQ(tracker->Goal(), 3);
  tracker->OnCallback("T1", 4, true);
  tracker->OnCallback("T2", 2, true);
  // The mean is (4 + 2 + 0) / 3. It is not capped at 1, so Progress may exceed it in this mode.
  EXPECT_FLOAT_EQ(tracker->Progress(), 2.0f);
}

TEST_F(TrackerBaseTest, TheGoodsBaseAddsEveryGoodsUnderTheCatchAllAndOnlyExactListedIds) {
  auto all = Make<EventTracker_SellGoods>("", 10);
  EXPECT_TRUE(all->OnCallback("beer", 3));
  EXPECT_TRUE(all->OnCallback("chips", 4));
  // Different goods share the one catch-all key: (3 + 4) / 10.
  EXPECT_FLOAT_EQ(all->Progress(), 0.7f);

  auto listed = Make<EventTracker_SellGoods>("beer", 10);
  // Goods ids are compared with regard to case here.
  EXPECT_FALSE(listed->OnCallback("Beer", 3));
  EXPECT_FALSE(listed->OnCallback("beer", -1));
  EXPECT_TRUE(listed->OnCallback("beer", 5));
  EXPECT_FLOAT_EQ(listed->Progress(), 0.5f);
}

TEST_F(TrackerBaseTest, ARepeatedKeyIsKeptOnceAndACardPieceThatIsNoNumberIsDroppedWithWarnings) {
  auto tiles = Make<EventTracker_ReachTile>("T1,T1,T2", 1);
  EXPECT_EQ(TileKeys(*tiles), (std::vector<std::string>{"T1", "T2"}));
  tiles->OnCallback("T1", 1, true);
  // Two keys remain, so one reached tile is 1 / 2; a T1 counted twice would change the share.
  EXPECT_FLOAT_EQ(tiles->Progress(), 0.5f);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[EventTracker_Tile] row_7: the key \"T1\" is listed more than once and is counted once."))
      << log.Dump();

  // The check below compares the complete list of warnings, so the one from the tile list has to
  // go first.
  log.Clear();
  auto cards = Make<EventTracker_RecieveDromak>("5,x,5, 7,", 1);
  const auto keys = std::static_pointer_cast<EventTracker_RecieveDromak::Data>(cards->GetData())->dromaks.Keys();
  // The blank before 7 does no harm. The empty piece after the last comma is dropped here, whereas
  // a tile list keeps it as a key.
  EXPECT_EQ(keys, (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(log.Lines(engine::LogType::Warning),
            (std::vector<std::string>{
                "[EventTracker_Dromak] row_7: \"x\" is no whole number and is left out of the list.",
                "[EventTracker_Dromak] row_7: the key \"5\" is listed more than once and is counted once.",
                "[EventTracker_Dromak] row_7: \"\" is no whole number and is left out of the list."}));
}

}  // namespace tracker_base_tests
