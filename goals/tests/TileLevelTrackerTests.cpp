/*
 * Drives the trackers of tile levels, upgrade totals and goods monopolies through a fake world. A
 * test fills the board or the district records, makes a tracker, activates it so that it recounts,
 * then sends events over the bus and reads Progress. The events never change the fake board, so
 * what moves after activation comes from the event alone. World data therefore has to be in place
 * before Activate, except for the kind that reads the board at each query.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "goals/tests/TrackerWorld.h"
#include "goals/trackers/TileLevelTrackers.h"

namespace tile_level_tracker_tests {

using tracker_world::FakeTile;
using tracker_world::TrackerWorld;
using T = EEventTrackerType;

// Announces the upgrade without touching world.board, so a later recount still sees the old level.
void Upgrade(const std::string& tileID, int level) {
  PlayEvent_UpgradeTile e;
  e.tileID = tileID;
  e.level = level;
  MEvent::Trigger(e);
}
void Monopoly(const std::string& goodsID) {
  PlayEvent_GetVovurido e;
  e.goodsID = goodsID;
  MEvent::Trigger(e);
}

// Writes the same text to goods and goodID, so a tracker finds it in whichever of the two it
// reads.
FakeTile Kiosk(const std::string& id, int level, ETileState state = ETileState::Acquired, const std::string& goods = "") {
  return FakeTile{id, ETileType::Trade, state, level, goods, goods};
}

// The cast is unchecked: the tracker must keep its data as EventTracker_UpgradeTile::Data. The
// keys come in the order in which the tiles are followed.
std::vector<std::string> Followed(EventTracker& tracker) {
  return std::static_pointer_cast<EventTracker_UpgradeTile::Data>(tracker.GetData())->tiles.Keys();
}

class TileLevelTrackerTest : public ::testing::Test {
 protected:
  TrackerWorld world;
};

TEST_F(TileLevelTrackerTest, TheLevelKindsRecountTheBoardAtEveryActivationAndKeepTheHighestLevel) {
  world.board->tiles = {Kiosk("T1", 2), Kiosk("T2", 4), Kiosk("T3", 3), Kiosk("T4", 9, ETileState::Neutral),
                        FakeTile{"B1", ETileType::Business, ETileState::Acquired, 7}};
  auto tracker = world.Make(T::UpgradeKiosk, "", 5);
  tracker->Activate(false);
  // The best acquired kiosk is T2, which gives 4 / 5. T4 is higher but neutral, and B1 is a
  // business.
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.8f);
  Upgrade("T1", 3);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.8f);
  Upgrade("B1", 8);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.8f);
  // The event for T1 calls back even though level 3 does not beat the 4 already kept; the one for
  // B1 is of the wrong tile type and is refused.
  EXPECT_EQ(world.callbacks, 1);
  Upgrade("T1", 5);
  EXPECT_FLOAT_EQ(tracker->Progress(), 1.0f);

  auto businesses = world.Make(T::UpgradeBusiness, "", 7);
  businesses->Activate(false);
  // Still finds level 7, as the event that named 8 left the board alone: 7 / 7.
  EXPECT_FLOAT_EQ(businesses->Progress(), 1.0f);
}

TEST_F(TileLevelTrackerTest, AListedTileNotAcquiredOnTheBoardIsRecountedFromItsRecord) {
  world.board->tiles = {Kiosk("T1", 2), Kiosk("T2", 4, ETileState::Neutral)};
  // In this record the fifth number, 3, is what the level kind reads, and the sixth, 6, is what
  // the total kind reads.
  world.tileRecords->districts[0].Set("T2", MapTileData(0, 0, 0, 0, 3, 6, 0));
  auto levels = world.Make(T::UpgradeKiosk, "T1,T2", 4);
  levels->Activate(false);
  // T1 counts with its board level and T2 with its record, against the goal of 4 for each of the
  // two tiles: 5 / 8.
  EXPECT_FLOAT_EQ(levels->Progress(), (2.0f + 3.0f) / 8);
  auto upgrades = world.Make(T::UpgradeKioskTotal, "T1,T2", 10);
  upgrades->Activate(false);
  EXPECT_FLOAT_EQ(upgrades->Progress(), (2.0f + 6.0f) / 20);
}

TEST_F(TileLevelTrackerTest, CountModeFollowsTheBestAcquiredTilesInBoardOrder) {
  struct Row {
    std::vector<FakeTile> board;
    std::vector<std::string> followed;
    float progress;
  };
  // Progress is the share of the N followed tiles that have reached the level. The second row
  // follows levels 2 and 1 against 3 and gets 0, not a partial value. In the third row one of two
  // slots is filled, which gives 1 / 2. T2 and T3 tie in the first row and keep their board order.
  const std::vector<Row> rows = {
      {{Kiosk("T1", 1), Kiosk("T2", 3), Kiosk("T3", 3), Kiosk("T4", 2)}, {"T2", "T3"}, 1.0f},
      {{Kiosk("T1", 1), Kiosk("T2", 2)}, {"T2", "T1"}, 0.0f},
      {{Kiosk("T1", 3)}, {"T1"}, 0.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.followed.front());
    world.board->tiles = row.board;
    auto tracker = world.Make(T::UpgradeKiosk, "2", 3);
    tracker->Activate(false);
    // In count mode the goal is the number of tiles, not the level 3 given in the row.
    EXPECT_EQ(tracker->Goal(), 2);
    EXPECT_EQ(Followed(*tracker), row.followed);
    EXPECT_FLOAT_EQ(tracker->Progress(), row.progress);
  }
}

TEST_F(TileLevelTrackerTest, WithoutABoardTheLevelKindsReadTheDistrictRecords) {
  world.board->present = false;
  world.tileRecords->districts[0].Set("T1", MapTileData(0, 0, 0, 0, 2, 1, 0));
  world.tileRecords->districts[0].Set("T2", MapTileData(0, 0, 0, 0, 5, 4, 0));
  world.tileRecords->districts[1].Set("T1", MapTileData(0, 0, 0, 0, 6, 5, 0));
  world.tileRecords->districts[1].Set("B1", MapTileData(0, 0, 0, 0, 9, 9, 0));
  auto highest = world.Make(T::UpgradeKiosk, "", 10);
  highest->Activate(false);
  // The highest kiosk over both districts is T1 with 6 in district 1, so 6 / 10. B1 has 9 but is
  // no kiosk.
  EXPECT_FLOAT_EQ(highest->Progress(), 0.6f);
  auto upgrades = world.Make(T::UpgradeKioskTotal, "", 20, "Map0");
  upgrades->Activate(false);
  // "Map0" limits the sum to district 0: (1 + 4) / 20. Both districts together would give 10 / 20.
  EXPECT_FLOAT_EQ(upgrades->Progress(), 0.25f);
  // Merged over the districts, the first district that has a tile gives its record.
  auto best = world.Make(T::UpgradeKiosk, "1", 5);
  best->Activate(false);
  // T1 is taken with its level 2 from district 0, so T2 with 5 is best. Had the record of district
  // 1 won, T1 with 6 would be followed.
  EXPECT_EQ(Followed(*best), std::vector<std::string>{"T2"});
  EXPECT_FLOAT_EQ(best->Progress(), 1.0f);
}

TEST_F(TileLevelTrackerTest, TheTotalKindsAddOnePerUpgradeAndNeverRecountInCountMode) {
  world.board->tiles = {Kiosk("T1", 2), Kiosk("T2", 3), FakeTile{"B1", ETileType::Business, ETileState::Acquired, 4},
                        FakeTile{"B2", ETileType::Business, ETileState::Acquired, 1},
                        FakeTile{"B3", ETileType::Business, ETileState::Acquired, 1}};
  auto kiosks = world.Make(T::UpgradeKioskTotal, "", 10);
  kiosks->Activate(false);
  EXPECT_FLOAT_EQ(kiosks->Progress(), 0.5f);
  Upgrade("T1", 3);
  Upgrade("B1", 5);
  // The upgrade adds one to the starting 2 + 3, whatever level the event names: 6 / 10.
  EXPECT_FLOAT_EQ(kiosks->Progress(), 0.6f);
  // Takes the tracker off the bus before the events meant for the next one.
  kiosks->Deactivate();

  auto businesses = world.Make(T::UpgradeBusinessTotal, "2", 1);
  businesses->Activate(true);
  // The board has B1 at level 4, which a recount would have found; the empty key shows that none
  // took place even with true passed.
  EXPECT_EQ(Followed(*businesses), std::vector<std::string>{""});
  Upgrade("B2", 2);
  Upgrade("B3", 2);
  Upgrade("B1", 5);
  // B2 and B3 fill the two slots with one upgrade each. B1 then also has one, which does not beat
  // the lowest, so it stays out.
  EXPECT_EQ(Followed(*businesses), (std::vector<std::string>{"B2", "B3"}));
  EXPECT_FLOAT_EQ(businesses->Progress(), 1.0f);
}

TEST_F(TileLevelTrackerTest, UpgradeKioskByGoodsIdReadsTheBestKioskOfEachListedGoodsAtEachQuery) {
  world.board->tiles = {Kiosk("T1", 2, ETileState::Acquired, "beer"), Kiosk("T2", 4, ETileState::Neutral, "Beer"),
                        Kiosk("T3", 1, ETileState::Acquired, "chips"), Kiosk("T4", 9, ETileState::Acquired, "")};
  auto tracker = world.Make(T::UpgradeKioskbyGoodsID, " beer , chips,", 3);
  // Goods count as reached or not: beer has T2 at 4, found despite its capital letter and neutral
  // state, and chips has 1 of 3, so 1 of 2. The trailing comma adds no goods.
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.5f);
  world.board->tiles[2].level = 3;
  // The tracker was never activated; the new level is seen because each query walks the board
  // again.
  EXPECT_FLOAT_EQ(tracker->Progress(), 1.0f);
  EXPECT_EQ(world.Make(T::UpgradeKioskbyGoodsID, "beer,wine", 3)->Progress(), 0.5f);
  EXPECT_EQ(world.Make(T::UpgradeKioskbyGoodsID, "beer", 0)->Progress(), 0.0f);
  // An empty list gives 0 and does not match T4, whose goods are empty too.
  EXPECT_EQ(world.Make(T::UpgradeKioskbyGoodsID, "", 1)->Progress(), 0.0f);
  world.board->present = false;
  EXPECT_EQ(tracker->Progress(), 0.0f);

  // Activation is needed for events alone. They are judged by their goods, trimmed and without
  // regard to case, so " CHIPS" calls back even with no board.
  tracker->Activate(false);
  PlayEvent_UpgradeKioskbyGoodsID e;
  e.goodsID = "wine";
  MEvent::Trigger(e);
  EXPECT_EQ(world.callbacks, 0);
  e.goodsID = " CHIPS";
  MEvent::Trigger(e);
  EXPECT_EQ(world.callbacks, 1);
}

TEST_F(TileLevelTrackerTest, GetVovuridoRecountsTheMonopoliesOfTheBoardAndCountsItsEvents) {
  world.board->tiles = {Kiosk("T1", 1, ETileState::Acquired, "beer"), Kiosk("T2", 1, ETileState::Acquired, "beer"),
                        Kiosk("T3", 1, ETileState::Acquired, "chips"), Kiosk("T4", 1, ETileState::Captured, "chips")};
  auto any = world.Make(T::GetVovurido, "", 2, "all");
  any->Activate(true);
  // Both beer kiosks are acquired, which makes one monopoly of 2; a merely captured T4 spoils the
  // one for chips.
  EXPECT_FLOAT_EQ(any->Progress(), 0.5f);
  Monopoly("chips");
  EXPECT_FLOAT_EQ(any->Progress(), 1.0f);
  EXPECT_EQ(world.callbacks, 1);
  // Otherwise the events below would also reach this tracker and raise the shared callback count.
  any->Deactivate();

  auto listed = world.Make(T::GetVovurido, "beer, wine", 2, "all");
  listed->Activate(true);
  EXPECT_FLOAT_EQ(listed->Progress(), 0.5f);
  Monopoly("vodka");
  EXPECT_EQ(world.callbacks, 1);
  Monopoly("wine");
  EXPECT_EQ(world.callbacks, 2);
  EXPECT_FLOAT_EQ(listed->Progress(), 1.0f);
  // A recount finds that no kiosk sells wine.
  listed->CallOldProgressCheck();
  // The recount replaces what the events had added, so the wine is lost again and beer alone
  // remains.
  EXPECT_FLOAT_EQ(listed->Progress(), 0.5f);
  EXPECT_EQ(world.Make(T::GetVovurido, "", 0)->Progress(), 0.0f);
}

TEST_F(TileLevelTrackerTest, AGoodsIdListedTwiceCountsOnce) {
  world.board->tiles = {Kiosk("T1", 4, ETileState::Acquired, "beer"), Kiosk("T2", 1, ETileState::Acquired, "chips")};
  auto levels = world.Make(T::UpgradeKioskbyGoodsID, "beer, Beer,chips", 3);
  // Beer is reached and chips is not: 1 / 2. Counting beer twice would give 2 / 3.
  EXPECT_FLOAT_EQ(levels->Progress(), 0.5f);
  auto monopolies = world.Make(T::GetVovurido, "beer,beer", 2, "all");
  monopolies->Activate(true);
  EXPECT_FLOAT_EQ(monopolies->Progress(), 0.5f);
}

}  // namespace tile_level_tracker_tests
