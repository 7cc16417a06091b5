/*
 * Checks the goal trackers for money, goods, tiles and districts through the two ways they get
 * their numbers: counting play events while active, and recounting from the board or the saved
 * district records on activation. Small helpers fill in an event and send it through MEvent, where
 * a tracker made by TrackerWorld picks it up. The tests then compare Progress() and the number of
 * callbacks, or look into the tracker's data where the raw counts matter. A tracker has to be
 * activated before events are sent, and the flag given to Activate() asks for a recount, which
 * some kinds do regardless of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "goals/tests/TrackerWorld.h"
#include "goals/trackers/BoardTrackers.h"

namespace board_tracker_tests {

using tracker_world::FakeTile;
using tracker_world::TrackerWorld;
using T = EEventTrackerType;

// A negative amount stands for a loss; Own and Collect treat it differently.
void Collect(Collectable entity, int amount) {
  PlayEvent_Collect e;
  e.entity = entity;
  e.amount = amount;
  MEvent::Trigger(e);
}
void Spend(EItemType entity, int amount) {
  PlayEvent_Spend e;
  e.entity = entity;
  e.amount = amount;
  MEvent::Trigger(e);
}
void SpendShop(int amount) {
  PlayEvent_SpendShop e;
  e.amount = amount;
  MEvent::Trigger(e);
}
void Double() { MEvent::Trigger(PlayEvent_ThrowDouble{}); }
// Sends a tile event of type E. Some event types name their tile kioskID and others tileID, and
// the right member is picked at compile time. The check depends on E, so it has to stay inside a
// template: in an ordinary function a missing member would be a compile error instead of false.
template <class E>
void OnTile(const std::string& tileID) {
  E e;
  if constexpr (requires { e.kioskID; }) {
    e.kioskID = tileID;
  } else {
    e.tileID = tileID;
  }
  MEvent::Trigger(e);
}
// Works for event types that have both goodID and amount, such as the buying and selling events.
template <class E>
void Goods(const std::string& goodID, int amount) {
  E e;
  e.goodID = goodID;
  e.amount = amount;
  MEvent::Trigger(e);
}

// Each test gets a new world, so records, balances and the callback count do not carry over
// between tests. Rows within one test do share it.
class BoardTrackerTest : public ::testing::Test {
 protected:
  TrackerWorld world;
};

TEST_F(BoardTrackerTest, EachKindCountsItsEventsIntoItsProgress) {
  struct Row {
    std::string name;
    T type;
    // The goal's list of keys, separated by commas. Left empty, it makes the tracker count
    // whatever its kind accepts.
    std::string item;
    int goal;
    std::function<void()> events;
    float progress;
    // Counted apart from progress, because an event can notify without moving it, as with a goal
    // of 0 or a goal already passed.
    int callbacks;
  };
  // With the list "usd, Rub" and a goal of 100, USD reaches 50 / 100 = 0.5 and RUB adds 0, not a
  // negative share, so the average over the two keys is 0.25. Seeds is not listed and causes no
  // callback. The loss of 5 notifies under Own, hence 2 callbacks, but not under Collect, hence 1.
  const auto collects = [] {
    Collect(Collectable::USD, 50);
    Collect(Collectable::Seeds, 10);
    Collect(Collectable::RUB, -5);
  };
  const std::vector<Row> rows = {
      {"Own counts a loss", T::Own, "usd, Rub", 100, collects, 0.25f, 2},
      {"Collect ignores a loss", T::Collect, "usd, Rub", 100, collects, 0.25f, 1},
      {"Own with any collectable", T::Own, "", 100,
       [] {
         // Without a list the amounts go into one sum: (50 - 20) / 100 = 0.3.
         Collect(Collectable::USD, 50);
         Collect(Collectable::RUB, -20);
       },
       0.3f, 2},
      {"Spend of a name that is no item type", T::Spend, "Gold", 10, [] { Spend(EItemType::RUB, 10); }, 0.0f, 0},
      {"Spend of the listed type", T::Spend, "rub", 10,
       [] {
         // Of the two spends only the 4 RUB match the list: 4 / 10 = 0.4 and one callback.
         Spend(EItemType::RUB, 4);
         Spend(EItemType::USD, 6);
       },
       0.4f, 1},
      {"Spend of anything", T::Spend, "", 10,
       [] {
         // With no list both currencies add up, 4 + 6 = 10, which fills the goal.
         Spend(EItemType::RUB, 4);
         Spend(EItemType::USD, 6);
       },
       1.0f, 2},
      {"SpendShop without a goal", T::SpendShop, "", 0, [] { SpendShop(5); }, 0.0f, 1},
      {"SpendShop of positive amounts", T::SpendShop, "", 10,
       [] {
         // Zero and negative amounts are ignored, without a callback: progress stays at 4 / 10.
         SpendShop(4);
         SpendShop(0);
         SpendShop(-2);
       },
       0.4f, 1},
      {"ThrowDouble past its goal", T::ThrowDouble, "", 3,
       [] {
         // Five throws against a goal of 3 are capped at 1.0, yet all five notify.
         for (int i = 0; i < 5; ++i) Double();
       },
       1.0f, 5},
      {"ThrowDouble without a goal", T::ThrowDouble, "", 0, [] { Double(); }, 0.0f, 1},
      {"ReachTile of a listed tile", T::ReachTile, "T1", 2,
       [] {
         OnTile<PlayEvent_ReachTile>("T1");
         OnTile<PlayEvent_ReachTile>("T2");
       },
       0.5f, 1},
      {"BuyKiosk ignores a business", T::BuyKiosk, "", 5,
       [] {
         // The kind of tile decides, not the event type: both purchases arrive as
         // PlayEvent_BuyTile, but only T1 counts here, giving 1 / 5. The next row sends the same
         // pair and counts only B1.
         OnTile<PlayEvent_BuyTile>("T1");
         OnTile<PlayEvent_BuyTile>("B1");
       },
       0.2f, 1},
      {"BuyBusiness ignores a kiosk", T::BuyBusiness, "", 5,
       [] {
         OnTile<PlayEvent_BuyTile>("T1");
         OnTile<PlayEvent_BuyTile>("B1");
       },
       0.2f, 1},
      {"BuyKiosk of any three kiosks", T::BuyKiosk, "3", 1,
       [] {
         // A number in place of tile ids asks for that many different kiosks. The sequence goes
         // past three and repeats T1, and progress still ends at 1.0.
         for (const char* id : {"T1", "T2", "T3", "T4", "T1"}) OnTile<PlayEvent_BuyTile>(id);
       },
       1.0f, 4},
      {"GetKiosk", T::GetKiosk, "", 2, [] { OnTile<PlayEvent_GetKiosk>("T1"); }, 0.5f, 1},
      {"ClaimKiosk of a listed kiosk", T::ClaimKiosk, "T2", 1,
       [] {
         OnTile<PlayEvent_ClaimKiosk>("T1");
         OnTile<PlayEvent_ClaimKiosk>("T2");
       },
       1.0f, 1},
      {"ReclaimKiosk", T::ReclaimKiosk, "", 4, [] { OnTile<PlayEvent_ReclaimKiosk>("T1"); }, 0.25f, 1},
      {"BuyGoods of every goods", T::BuyGoods, "", 10,
       [] {
         // Different goods are added together when none is listed: (3 + 4) / 10 = 0.7. The next
         // row lists beer and gets 3 / 10 from the same events.
         Goods<PlayEvent_BuyGoods>("beer", 3);
         Goods<PlayEvent_BuyGoods>("chips", 4);
       },
       0.7f, 2},
      {"BuyGoods of one goods", T::BuyGoods, "beer", 10,
       [] {
         Goods<PlayEvent_BuyGoods>("beer", 3);
         Goods<PlayEvent_BuyGoods>("chips", 4);
       },
       0.3f, 1},
      {"SellGoods", T::SellGoods, "chips", 4, [] { Goods<PlayEvent_SellGoods>("chips", 4); }, 1.0f, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The world is shared by the rows, so its counter starts again for each one.
    world.callbacks = 0;
    auto tracker = world.Make(row.type, row.item, row.goal);
    ASSERT_NE(tracker, nullptr);
    tracker->Activate(true);
    row.events();
    EXPECT_FLOAT_EQ(tracker->Progress(), row.progress);
    EXPECT_EQ(world.callbacks, row.callbacks);
    // Ends this tracker's listening before the next row sends its events through the shared
    // MEvent.
    tracker->Deactivate();
  }
}

// A recount takes what came in minus what went out, within the districts named by the scope. Own
// may end below zero, whereas Collect stops at 0.
TEST_F(BoardTrackerTest, OwnRecountsTheNetAmountAndCollectNoLessThanZero) {
  // District 0 nets 20 - 30 = -10 and district 2 nets 50 - 10 = 40, so "all" gives 30, "Map0"
  // gives -10 for Own and 0 for Collect, and "Map2" gives 40.
  world.economyRecords->districts[0][Collectable::RUB] = {20, 30};
  world.economyRecords->districts[2][Collectable::RUB] = {50, 10};
  struct Row {
    T type;
    std::string scope;
    int rub;
  };
  const std::vector<Row> rows = {{T::Own, "all", 30}, {T::Own, "Map0", -10}, {T::Collect, "Map0", 0},
                                 {T::Collect, "Map2", 40}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scope);
    auto tracker = world.Make(row.type, "rub", 100, row.scope);
    tracker->Activate(true);
    // The cast is unchecked, so both Own and Collect must keep their counts in this data type.
    const auto& keys = std::static_pointer_cast<EventTracker_Own::Data>(tracker->GetData())->collectables;
    EXPECT_EQ(keys.At(Collectable::RUB), row.rub);
  }
  // Spend never recounts, whatever it is asked.
  auto spend = world.Make(T::Spend, "", 10, "all");
  // Both ways of asking for a recount are used, with a scope that would allow one, and progress
  // still stays at 0.
  spend->CallOldProgressCheck();
  spend->Activate(true);
  EXPECT_EQ(spend->Progress(), 0.0f);
}

// Progress() works before activation and follows the balance in both directions: 250 against 100
// is capped at 1.0, and a drop to 40 brings it back to 0.4. The event serves only to notify. A
// name that is no item type and a goal of 0 both give 0.
TEST_F(BoardTrackerTest, OwnAndPayReadsTheBalanceAtEachQuery) {
  auto tracker = world.Make(T::OwnANDPay, "usd", 100);
  world.SetBalance(EItemType::USD, 250);
  EXPECT_FLOAT_EQ(tracker->Progress(), 1.0f);
  world.SetBalance(EItemType::USD, 40);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.4f);
  tracker->Activate(true);
  MEvent::Trigger(PlayEvent_OwnANDPay{});
  EXPECT_EQ(world.callbacks, 1);
  EXPECT_EQ(world.Make(T::OwnANDPay, "gold", 100)->Progress(), 0.0f);
  EXPECT_EQ(world.Make(T::OwnANDPay, "usd", 0)->Progress(), 0.0f);
}

// The goal is a district index here, not an amount. Index 3 is already past goal 2, so that
// tracker stands at 1 without being activated.
TEST_F(BoardTrackerTest, ReachMapIsReachedAtInitInALaterDistrictAndByALaterDistrictsEvent) {
  world.districts->index = 3;
  EXPECT_EQ(world.Make(T::ReachMap, "", 2)->Progress(), 1.0f);
  world.districts->index = 1;
  auto tracker = world.Make(T::ReachMap, "", 2);
  EXPECT_EQ(tracker->Progress(), 0.0f);
  tracker->Activate(false);
  PlayEvent_ReachMap e;
  // An event for district 1 is below the goal and does not even notify; district 2 equals the goal
  // and completes it.
  e.mapIndex = 1;
  MEvent::Trigger(e);
  EXPECT_EQ(tracker->Progress(), 0.0f);
  EXPECT_EQ(world.callbacks, 0);
  e.mapIndex = 2;
  MEvent::Trigger(e);
  EXPECT_EQ(tracker->Progress(), 1.0f);
  EXPECT_EQ(world.callbacks, 1);
}

// Stopping the hero belongs to a goal that names its tiles. A goal without a list counts the
// passes but lets the hero move on.
TEST_F(BoardTrackerTest, PassTileStopsTheHeroOnAListedTileOnly) {
  auto listed = world.Make(T::PassTile, "T5", 1);
  listed->Activate(false);
  OnTile<PlayEvent_PassTile>("T8");
  EXPECT_EQ(world.board->heroStops, 0);
  EXPECT_EQ(world.callbacks, 0);
  OnTile<PlayEvent_PassTile>("T5");
  EXPECT_EQ(world.board->heroStops, 1);
  EXPECT_EQ(world.callbacks, 1);
  EXPECT_FLOAT_EQ(listed->Progress(), 1.0f);
  listed->Deactivate();

  auto any = world.Make(T::PassTile, "", 3);
  any->Activate(false);
  OnTile<PlayEvent_PassTile>("T8");
  OnTile<PlayEvent_PassTile>("B2");
  // Still the one stop from the first half; the two passes counted here give 2 / 3.
  EXPECT_EQ(world.board->heroStops, 1);
  EXPECT_FLOAT_EQ(any->Progress(), 2.0f / 3.0f);
}

TEST_F(BoardTrackerTest, BuyingKindsRecountTheAcquiredTilesOfTheBoardAtEveryActivation) {
  // Three kiosks are acquired (T1, T2, T4), one is neutral and one captured, and there is one
  // acquired business.
  world.board->tiles = {{"T1", ETileType::Trade, ETileState::Acquired}, {"T2", ETileType::Trade, ETileState::Acquired},
                        {"T3", ETileType::Trade, ETileState::Neutral},  {"T4", ETileType::Trade, ETileState::Acquired},
                        {"T5", ETileType::Trade, ETileState::Captured}, {"B1", ETileType::Business, ETileState::Acquired}};
  // Activate(false) is enough for the buying kinds to recount: 3 acquired kiosks out of 10 give
  // 0.3.
  auto kiosks = world.Make(T::BuyKiosk, "", 10);
  kiosks->Activate(false);
  EXPECT_FLOAT_EQ(kiosks->Progress(), 0.3f);
  auto businesses = world.Make(T::BuyBusiness, "", 1);
  businesses->Activate(false);
  EXPECT_FLOAT_EQ(businesses->Progress(), 1.0f);
  // A listed recount averages over its tiles: T1 is acquired and T3 is not, so (1 + 0) / 2 = 0.5.
  auto listed = world.Make(T::BuyKiosk, "T1,T3", 1);
  listed->Activate(false);
  EXPECT_FLOAT_EQ(listed->Progress(), 0.5f);
  // GetKiosk recounts only when asked; a captured kiosk counts nothing.
  auto obtained = world.Make(T::GetKiosk, "T5,T4", 1);
  obtained->Activate(false);
  EXPECT_EQ(obtained->Progress(), 0.0f);
  obtained->Activate(true);
  EXPECT_FLOAT_EQ(obtained->Progress(), 0.5f);
}

TEST_F(BoardTrackerTest, WithoutABoardTheTileAndGoodsKindsRecountFromTheDistrictRecords) {
  // With no board to read, the recount has to come from the records set up below.
  world.board->present = false;
  // reach, pass, bought, claimed, level, upgrades, reclaims
  world.tileRecords->districts[1].Set("T1", MapTileData(4, 3, 1, 2, 0, 0, 5));
  world.tileRecords->districts[1].Set("T2", MapTileData(1, 1, 1, 0, 0, 0, 0));
  world.tileRecords->districts[1].Set("B1", MapTileData(2, 2, 1, 0, 0, 0, 0));
  // Large numbers in a district outside the "Map1" scope, so a recount that ignored the scope
  // would stand out.
  world.tileRecords->districts[2].Set("T1", MapTileData(10, 10, 10, 10, 0, 0, 10));
  // The first number is what was bought, the second what was sold. Buying any goods therefore
  // gives 6 + 1 = 7, and selling "chips,beer" gives 3 and 2.
  world.goodsRecords->districts[1]["beer"] = GoodsData(6, 2);
  world.goodsRecords->districts[1]["chips"] = GoodsData(1, 3);
  struct Row {
    T type;
    std::string item;
    std::vector<int> counts;
  };
  // Counts come in the order of the item list, or as one total when it is empty. ReachTile without
  // a list adds kiosks and the business alike, 4 + 1 + 2 = 7, while BuyKiosk leaves the business
  // out and gets 2.
  const std::vector<Row> rows = {
      {T::ReachTile, "T1,T2", {4, 1}}, {T::ReachTile, "", {7}},   {T::PassTile, "T1", {3}},
      {T::BuyKiosk, "", {2}},          {T::BuyBusiness, "", {1}}, {T::GetKiosk, "T1", {3}},
      {T::ClaimKiosk, "T1", {2}},      {T::ReclaimKiosk, "", {5}}, {T::BuyGoods, "", {7}},
      {T::BuyGoods, "beer", {6}},      {T::SellGoods, "chips,beer", {3, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::Enum::ToString(row.type) + " " + row.item);
    // The goal of 100 plays no part in the result, since raw counts are compared instead of
    // progress.
    auto tracker = world.Make(row.type, row.item, 100, "Map1");
    tracker->Activate(true);
    // Each kind keeps its counts in its own data type, so the matching cast is searched for. If
    // none fits, the list stays empty and the comparison fails, because no row expects an empty
    // list.
    std::vector<int> counts;
    if (auto tiles = std::dynamic_pointer_cast<EventTracker_ReachTile::Data>(tracker->GetData())) {
      counts = tiles->tiles.Values();
    } else if (auto passes = std::dynamic_pointer_cast<EventTracker_PassTile::Data>(tracker->GetData())) {
      counts = passes->tiles.Values();
    } else if (auto bought = std::dynamic_pointer_cast<EventTracker_BuyTile::Data>(tracker->GetData())) {
      counts = bought->tiles.Values();
    } else if (auto got = std::dynamic_pointer_cast<EventTracker_GetKiosk::Data>(tracker->GetData())) {
      counts = got->tiles.Values();
    } else if (auto claims = std::dynamic_pointer_cast<EventTracker_ClaimKiosk::Data>(tracker->GetData())) {
      counts = claims->tiles.Values();
    } else if (auto retakes = std::dynamic_pointer_cast<EventTracker_ReclaimKiosk::Data>(tracker->GetData())) {
      counts = retakes->tiles.Values();
    } else if (auto buys = std::dynamic_pointer_cast<EventTracker_BuyGoods::Data>(tracker->GetData())) {
      counts = buys->goods.Values();
    } else if (auto sales = std::dynamic_pointer_cast<EventTracker_SellGoods::Data>(tracker->GetData())) {
      counts = sales->goods.Values();
    }
    EXPECT_EQ(counts, row.counts);
  }
}

}  // namespace board_tracker_tests
