/*
 * Raises game events against the seven per-district record controllers and checks what ends up in
 * their storages. Records bundles fresh storages with their controllers, while the events go
 * through the static MEvent and Economy entry points, so only the subscriptions decide which
 * district is credited. The KindCases table pairs an event with the read that shows its effect,
 * and three tests run that table through different orders of subscribing, unsubscribing and
 * replacing models. The other tests mostly take one kind at a time and fix its totals, its filters
 * and which of its queries create a record merely by being asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "core/playevents/PlayEvent.h"
#include "tests/support/DromaksStorageStub.h"
#include "worldmap/records/DistrictsBattle.h"
#include "worldmap/records/DistrictsCompleted.h"
#include "worldmap/records/DistrictsDromak.h"
#include "worldmap/records/DistrictsEconomy.h"
#include "worldmap/records/DistrictsGoods.h"
#include "worldmap/records/DistrictsStats.h"
#include "worldmap/records/DistrictsTile.h"

namespace district_records_tests {

// The seven kinds side by side, as the game binds them.
struct Records {
  // The storages come before the controllers because members are initialised in declaration order
  // and the controllers below are constructed from these pointers.
  std::shared_ptr<DistrictsBattleStorage> battleStorage = std::make_shared<DistrictsBattleStorage>();
  std::shared_ptr<DistrictsGoodsStorage> goodsStorage = std::make_shared<DistrictsGoodsStorage>();
  std::shared_ptr<DistrictsEconomyStorage> economyStorage = std::make_shared<DistrictsEconomyStorage>();
  std::shared_ptr<DistrictsTileStorage> tileStorage = std::make_shared<DistrictsTileStorage>();
  std::shared_ptr<DistrictsStatsStorage> statsStorage = std::make_shared<DistrictsStatsStorage>();
  std::shared_ptr<DistrictsDromakStorage> dromakStorage = std::make_shared<DistrictsDromakStorage>();
  std::shared_ptr<DistrictsCompletedStorage> completedStorage = std::make_shared<DistrictsCompletedStorage>();
  // Stands in for the player's owned characters. A test that needs an owned character pushes a
  // card into it.
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();

  DistrictsBattleDataController battle{battleStorage};
  DistrictsGoodsDataController goods{goodsStorage};
  DistrictsEconomyController economy{economyStorage};
  DistrictsTileDataController tile{tileStorage};
  DistrictsStatsController stats{statsStorage};
  DistrictsDromakDataController dromak{dromakStorage, roster};
  DistrictsCompletedDataController completed{completedStorage};

  // The pointers refer to members of this object, so the returned list must not outlive it.
  std::vector<IDistrictRecordsController*> All() {
    return {&economy, &battle, &dromak, &tile, &goods, &completed, &stats};
  }
  void Subscribe(std::int32_t d) {
    for (auto* controller : All()) controller->SubscribeOnEvents(d);
  }
  void Unsubscribe(std::int32_t d) {
    for (auto* controller : All()) controller->UnSubscribeFromEvents(d);
  }
};

// T has to be named at the call, because it cannot be deduced from a lambda through std::function.
// Fields that fill leaves alone keep the event's defaults.
template <class T>
void Raise(std::function<void(T&)> fill) {
  T e;
  fill(e);
  MEvent::Trigger(e);
}

// The economy record takes the difference between the two balances: 10 to 35 is 25 earned, 100 to
// 40 is 60 spent.
void RaiseCurrency(EItemType type, std::int32_t before, std::int32_t after) {
  CurrencyEvent e;
  e.before = Currency(type, before);
  e.after = Currency(type, after);
  Economy::OnCurrencyEvent.Raise(e);
}

// One row of the table: an event and the number it must leave behind. A new kind of event needs
// only a new row to run through the three table tests.
struct KindCase {
  const char* name;
  // Takes no district, since the event itself carries none; the controllers' current subscription
  // supplies it.
  std::function<void()> raise;
  // What one raise leaves in district d's record.
  std::function<std::int32_t(Records&, std::int32_t d)> read;
  // The value after exactly one raise. It is nonzero in each row, so a credited district can be
  // told from an untouched one, which reads 0.
  std::int32_t expected;
};

// The table is built on the first call and then shared, so the returned reference stays valid for
// later tests. The raise functions capture nothing and can be called again for another Records.
const std::vector<KindCase>& KindCases() {
  // Two rows fold two counters into one number: an upgrade must give level 1 and upgradeCount 1,
  // so 1 * 10 + 1 = 11, and a claimed kiosk does the same with claimed and level. Losses are kept
  // as positive amounts, so a collect of -4 reads as 4 spent.
  static const std::vector<KindCase> cases = {
      {"fight won", [] { Raise<PlayEvent_Fight>([](auto& e) { e.battleType = EFightType::Attack, e.result = EFightResult::Victory; }); },
       [](Records& r, std::int32_t d) { return r.battle.GetWinCount(d, EFightType::Attack); }, 1},
      {"fight lost", [] { Raise<PlayEvent_Fight>([](auto& e) { e.battleType = EFightType::Claim, e.result = EFightResult::Defeat; }); },
       [](Records& r, std::int32_t d) { return r.battle.GetLoseCount(d, EFightType::Claim); }, 1},
      {"goods bought", [] { Raise<PlayEvent_BuyGoods>([](auto& e) { e.goodID = "X", e.amount = 3; }); },
       [](Records& r, std::int32_t d) { return r.goods.GetGoodsData(d, "X").buyCount; }, 3},
      {"goods sold", [] { Raise<PlayEvent_SellGoods>([](auto& e) { e.goodID = "X", e.amount = 2; }); },
       [](Records& r, std::int32_t d) { return r.goods.GetGoodsData(d, "X").sellCount; }, 2},
      {"collected", [] { Raise<PlayEvent_Collect>([](auto& e) { e.entity = Collectable::RUB, e.amount = 5; }); },
       [](Records& r, std::int32_t d) { return r.economy.GetCollectableEarned(d, Collectable::RUB); }, 5},
      {"collectable lost", [] { Raise<PlayEvent_Collect>([](auto& e) { e.entity = Collectable::Seeds, e.amount = -4; }); },
       [](Records& r, std::int32_t d) { return r.economy.GetCollectableSpent(d, Collectable::Seeds); }, 4},
      {"balance gained", [] { RaiseCurrency(EItemType::USD, 10, 35); },
       [](Records& r, std::int32_t d) { return r.economy.GetCurrencyData(d, true).Get(EItemType::USD).amount; }, 25},
      {"balance spent", [] { RaiseCurrency(EItemType::RUB, 100, 40); },
       [](Records& r, std::int32_t d) { return r.economy.GetCurrencyData(d, false).Get(EItemType::RUB).amount; }, 60},
      {"tile bought", [] { Raise<PlayEvent_BuyTile>([](auto& e) { e.tileID = "B2"; }); },
       [](Records& r, std::int32_t d) { return r.tile.GetTileData(d, "B2").bought; }, 1},
      {"tile upgraded", [] { Raise<PlayEvent_UpgradeTile>([](auto& e) { e.tileID = "B2"; }); },
       [](Records& r, std::int32_t d) { auto t = r.tile.GetTileData(d, "B2"); return t.level * 10 + t.upgradeCount; }, 11},
      {"kiosk claimed", [] { Raise<PlayEvent_ClaimKiosk>([](auto& e) { e.kioskID = "T3"; }); },
       [](Records& r, std::int32_t d) { auto t = r.tile.GetTileData(d, "T3"); return t.claimed * 10 + t.level; }, 11},
      {"kiosk reclaimed", [] { Raise<PlayEvent_ReclaimKiosk>([](auto& e) { e.kioskID = "T3"; }); },
       [](Records& r, std::int32_t d) { return r.tile.GetTileData(d, "T3").reclaimCount; }, 1},
      {"tile passed", [] { Raise<PlayEvent_PassTile>([](auto& e) { e.tileID = "C1"; }); },
       [](Records& r, std::int32_t d) { return r.tile.GetTileData(d, "C1").passCount; }, 1},
      {"tile reached", [] { Raise<PlayEvent_ReachTile>([](auto& e) { e.tileID = "C1"; }); },
       [](Records& r, std::int32_t d) { return r.tile.GetTileData(d, "C1").reachCount; }, 1},
      {"dice rolled", [] { Raise<PlayEvent_RollDice>([](auto& e) { e.dieA = 4, e.dieB = 4; }); },
       [](Records& r, std::int32_t d) { return r.stats.GetRollCount(d, true, 4); }, 1},
      {"jail escaped", [] { Raise<PlayEvent_EscapeJail>([](auto& e) { e.attempts = 2; }); },
       [](Records& r, std::int32_t d) { return r.stats.GetJailEscapeCount(d, 2); }, 1},
      {"character received", [] { Raise<PlayEvent_RecieveDromak>([](auto& e) { e.dromakID = 12, e.count = 2; }); },
       [](Records& r, std::int32_t d) { return r.dromakStorage->GetDromakData(d, 12).recieveCount; }, 2},
      {"character merged", [] { Raise<PlayEvent_MergeDromak>([](auto& e) { e.dromakID = 12; }); },
       [](Records& r, std::int32_t d) { return r.dromakStorage->GetDromakData(d, 12).mergeCount; }, 1},
      {"quest finished", [] { Raise<PlayEvent_QuestComplete>([](auto& e) { e.questID = "Q1"; }); },
       [](Records& r, std::int32_t d) { return static_cast<std::int32_t>(r.completed.GetCompletedQuests(d).size()); }, 1},
      {"achievement completed", [] { Raise<PlayEvent_AchievementComplete>([](auto& e) { e.achievementID = "A1"; }); },
       [](Records& r, std::int32_t d) { return static_cast<std::int32_t>(r.completed.GetCompletedAchievements(d).size()); }, 1},
  };
  return cases;
}

// Follows a player from district 1 back to district 0. Both records exist from the start, so a
// zero for district 0 means that the event was not credited, not that the record was missing.
TEST(DistrictRecordsTest, EachEventIsCreditedToTheSubscribedDistrictOnlyAndStopsWithTheUnsubscribe) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    // Fresh storages for each row, so counts from the previous row cannot leak into this one.
    Records r;
    r.Subscribe(0);
    r.Subscribe(1);
    r.Unsubscribe(0);  // what the switch does: one district at a time
    c.raise();
    EXPECT_EQ(c.read(r, 1), c.expected);
    EXPECT_EQ(c.read(r, 0), 0);

    // The old district is released before the new one is taken. District 1 must then keep its
    // first count unchanged, while district 0 receives the second raise.
    r.Unsubscribe(1);
    r.Subscribe(0);
    c.raise();
    EXPECT_EQ(c.read(r, 1), c.expected);
    EXPECT_EQ(c.read(r, 0), c.expected);

    // With no district subscribed the third raise must change nothing.
    r.Unsubscribe(0);
    c.raise();
    EXPECT_EQ(c.read(r, 0), c.expected);
  }
}

// A handler left behind by the unsubscribe would count the event twice; the "goods bought" row
// would then read 6 instead of 3.
TEST(DistrictRecordsTest, AResubscribeForTheSameDistrictRecordsEachEventOnce) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    Records r;
    r.Subscribe(3);
    r.Unsubscribe(3);
    r.Subscribe(3);
    c.raise();
    EXPECT_EQ(c.read(r, 3), c.expected);
  }
}

// Loading or restoring can swap a model while a district is subscribed. Detaching the handlers
// must not depend on the record still being there.
TEST(DistrictRecordsTest, UnsubscribingWorksWhenAReplacedModelLostTheRecord) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    Records r;
    r.Subscribe(2);
    // Subscribing created record 2 in the old models. These empty ones do not have it, so the
    // unsubscribe below finds no record for its district.
    r.battleStorage->SetData(ModelObject::Of(std::make_shared<DistrictsBattleModel>()));
    r.goodsStorage->SetData(ModelObject::Of(std::make_shared<DistrictsGoodsModel>()));
    r.economyStorage->SetData(ModelObject::Of(std::make_shared<DistrictsEconomyModel>()));
    r.tileStorage->SetData(ModelObject::Of(std::make_shared<DistrictsTileModel>()));
    r.statsStorage->SetData(ModelObject::Of(std::make_shared<DistrictsStatsModel>()));
    r.dromakStorage->SetData(ModelObject::Of(std::make_shared<DistrictsDromakModel>()));
    r.completedStorage->SetData(ModelObject::Of(std::make_shared<DistrictsCompletedModel>()));
    r.Unsubscribe(2);
    // Creates the record again in the new models. Reading the expected value once also shows that
    // the first set of handlers is gone.
    r.Subscribe(2);
    c.raise();
    EXPECT_EQ(c.read(r, 2), c.expected);
  }
}

// Counts change notifications to tell a created record from one that was merely found.
TEST(DistrictRecordsTest, SubscribingCreatesTheMissingRecordAndMarksTheModelChanged) {
  Records r;
  int changes = 0;
  r.goodsStorage->OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  r.goods.SubscribeOnEvents(4);
  EXPECT_TRUE(r.goodsStorage->ContainsData(4));
  EXPECT_EQ(changes, 1);
  r.goods.UnSubscribeFromEvents(4);
  r.goods.SubscribeOnEvents(4);
  // The record outlives the unsubscribe, so the second subscription creates nothing and reports no
  // further change.
  EXPECT_EQ(changes, 1);
}

// The order 5, 1, -1, 3 is neither ascending nor descending, so a container that sorts its keys
// would fail here. A negative index is stored like the others.
TEST(DistrictRecordsTest, DataIndexesKeepTheOrderTheRecordsWereCreatedInAcrossASave) {
  DistrictsStatsStorage storage;
  for (const std::int32_t d : {5, 1, -1, 3}) storage.CreateData(d);
  EXPECT_EQ(storage.DataIndexes(), (std::vector<std::int32_t>{5, 1, -1, 3}));

  // Goes through text instead of copying the model, because the order has to survive both the
  // writer and the reader.
  const auto text = engine::json::Write(*storage.GetJsonToken());
  auto model = engine::serialization::Deserialize<DistrictsStatsModel>(text, engine::serialization::JsonSettings::Save());
  // Stops the test on a failed read, since the model is dereferenced below.
  ASSERT_TRUE(model);
  DistrictsStatsStorage reloaded;
  reloaded.SetData(ModelObject::Of(std::make_shared<DistrictsStatsModel>(*model)));
  EXPECT_EQ(reloaded.DataIndexes(), (std::vector<std::int32_t>{5, 1, -1, 3}));
}

TEST(DistrictRecordsTest, CreatingAnExistingRecordLogsAndKeepsIt) {
  engine::LogCapture log;
  DistrictsBattleStorage battles;
  // Setting data on an empty storage creates record 2 itself, which makes the CreateData that
  // follows a duplicate.
  battles.SetBattleData(2, EFightType::Attack, BattleData(4, 0));
  battles.CreateData(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "DistrictsBattleStorage: Data for district 2 already exists!"));
  EXPECT_EQ(battles.GetBattleData(2, EFightType::Attack), BattleData(4, 0));

  DistrictsGoodsStorage goods;
  goods.CreateData(7);
  goods.CreateData(7);
  // The message names district 7, so the one logged for district 2 above cannot satisfy this
  // check.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Data for district 7 already exists!"));
}

// Each kind's model as it is written, and read back to the same document.
TEST(DistrictRecordsTest, ModelsRoundTripUnderTheirSavedKeys) {
  // No controller is subscribed here. The Add calls name district 0 themselves and create its
  // record where needed.
  Records r;
  r.battle.AddBattleData(0, EFightType::Attack, BattleData(2, 1));
  r.goods.AddGoodsData(0, "X", GoodsData(3, 2));
  // The sign chooses the side: -7 is saved as 7 under CollectablesSpent.
  r.economy.AddCollectableData(0, Collectable::RUB, -7);
  r.tile.AddTileData(0, "T1", MapTileData(1, 2, 0, 0, 3, 0, 0));
  r.statsStorage->AddRolls(0, {6, 2});
  r.statsStorage->AddJailEscape(0, 3);
  r.statsStorage->SetLapsCount(0, 4);
  r.dromak.AddDromakData(0, 12, DromakData(1, 2, 3, 4));
  r.completedStorage->AddCompletedQuest(0, "Q1");

  // Parses the written text again, so the comparisons below are between documents and do not
  // depend on spacing.
  const auto json = [](IPlayerDataStorage& s) { return engine::json::Parse(engine::json::Write(*s.GetJsonToken())); };
  // Only Attack was added. Defence appears with zeros because a new battle record starts with both
  // entries.
  EXPECT_EQ(json(*r.battleStorage)["DistrictsData"]["0"]["BattlesData"],
            engine::json::Parse(R"({"Attack":{"winCount":2,"loseCount":1},"Defence":{"winCount":0,"loseCount":0}})"));
  EXPECT_EQ(json(*r.goodsStorage)["DistrictsData"]["0"]["GoodsData"]["X"],
            engine::json::Parse(R"({"buyCount":3,"sellCount":2})"));
  EXPECT_EQ(json(*r.economyStorage)["DistrictsData"]["0"]["CollectablesSpent"], engine::json::Parse(R"({"RUB":7})"));
  // The second argument of MapTileData is passCount, hence 2; the fifth is the level.
  EXPECT_EQ(json(*r.tileStorage)["DistrictsData"]["0"]["TilesData"]["T1"]["passCount"], 2);
  EXPECT_EQ(json(*r.statsStorage)["DistrictsData"]["0"],
            engine::json::Parse(R"({"LapsCount":4,"RollsData":[{"Item1":6,"Item2":2}],"JailEscapeData":[3]})"));
  EXPECT_EQ(json(*r.dromakStorage)["DistrictsData"]["0"]["DromaksData"]["12"]["recieveCount"], 1);
  EXPECT_EQ(json(*r.completedStorage)["DistrictsData"]["0"],
            engine::json::Parse(R"({"CompleteQuestData":["Q1"],"CompleteAchievementData":[]})"));
  for (IPlayerDataStorage* s : std::vector<IPlayerDataStorage*>{r.battleStorage.get(), r.goodsStorage.get(),
                                                                 r.economyStorage.get(), r.tileStorage.get(),
                                                                 r.statsStorage.get(), r.dromakStorage.get(),
                                                                 r.completedStorage.get()})
    EXPECT_EQ(json(*s)["Version"], "1.36.0");

  // This comparison is on the raw text, so writing, reading and writing again must also keep the
  // key order and formatting.
  const auto text = engine::json::Write(*r.economyStorage->GetJsonToken());
  auto model =
      engine::serialization::Deserialize<DistrictsEconomyModel>(text, engine::serialization::JsonSettings::Save());
  ASSERT_TRUE(model);
  DistrictsEconomyStorage reloaded;
  reloaded.SetData(ModelObject::Of(std::make_shared<DistrictsEconomyModel>(*model)));
  EXPECT_EQ(engine::json::Write(*reloaded.GetJsonToken()), text);
}

// Pins which battle queries only look and which ones create. Changing a query from one to the
// other alters what gets saved after a mere read.
TEST(DistrictBattleRecordsTest, ChecksOrCreatesAsEachQueryDoes) {
  Records r;
  int changes = 0;
  r.battleStorage->OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  // None asks for the total over the fight types. For a district without a record this answers
  // zeros and creates nothing.
  EXPECT_EQ(r.battle.GetBattleData(5, EFightType::None), BattleData());
  EXPECT_FALSE(r.battle.ContainsData(5));
  // The same question through GetWinCount also answers 0, but leaves a record behind.
  EXPECT_EQ(r.battle.GetWinCount(5, EFightType::None), 0);
  ASSERT_TRUE(r.battle.ContainsData(5));
  EXPECT_EQ(r.battleStorage->GetBattleDataDict(5).Count(), 2u);

  // Drops the notifications from creating the record, so that only the new entry is counted below.
  changes = 0;
  EXPECT_EQ(r.battle.GetWinCount(5, EFightType::Claim), 0);
  // Claim is not one of the two starting entries, so the query itself adds it and reports one
  // change.
  EXPECT_TRUE(r.battleStorage->GetBattleDataDict(5).ContainsKey(EFightType::Claim));
  EXPECT_EQ(changes, 1);
}

// District 0 gets two wins and one loss in Attack plus a Raid without a result; district 1 gets
// one win in Defence.
TEST(DistrictBattleRecordsTest, TotalsOverDistrictsAndFightTypes) {
  Records r;
  r.battle.SubscribeOnEvents(0);
  auto fight = [](EFightType type, EFightResult result) {
    Raise<PlayEvent_Fight>([&](auto& e) { e.battleType = type, e.result = result; });
  };
  fight(EFightType::Attack, EFightResult::Victory);
  fight(EFightType::Attack, EFightResult::Victory);
  fight(EFightType::Attack, EFightResult::Defeat);
  fight(EFightType::Raid, EFightResult::None);
  r.battle.UnSubscribeFromEvents(0);
  r.battle.SubscribeOnEvents(1);
  fight(EFightType::Defence, EFightResult::Victory);

  EXPECT_EQ(r.battle.GetBattleData(0, EFightType::None), BattleData(2, 1));
  EXPECT_EQ(r.battle.GetBattleDataSum(EFightType::Attack), BattleData(2, 1));
  // Adds both districts and all types: 2 + 1 wins and 1 + 0 losses.
  EXPECT_EQ(r.battle.GetBattleDataSum(EFightType::None), BattleData(3, 1));
  EXPECT_EQ(r.battle.GetBattleCount(1, EFightType::None), 1);
  // A fight without a result leaves its type's entry and counts nothing.
  EXPECT_TRUE(r.battleStorage->GetBattleDataDict(0).ContainsKey(EFightType::Raid));
  EXPECT_EQ(r.battle.GetBattleData(0, EFightType::Raid), BattleData());
  // A total over one fight type leaves its entry in every district.
  r.battle.GetBattleDataSum(EFightType::Claim);
  EXPECT_TRUE(r.battleStorage->GetBattleDataDict(1).ContainsKey(EFightType::Claim));
}

TEST(DistrictGoodsRecordsTest, TotalsOverDistrictsAndGoods) {
  Records r;
  r.goods.AddGoodsData(1, "X", GoodsData(3, 2));
  r.goods.AddGoodsData(2, "X", GoodsData(5, 0));
  // Adding zeros still creates the entry, so "Y" is now known in district 2 but not in district 1.
  r.goods.AddGoodsData(2, "Y", GoodsData(0, 0));
  // 3 + 5 bought and 2 + 0 sold.
  EXPECT_EQ(r.goods.GetGoodsDataSum("X"), GoodsData(8, 2));
  EXPECT_EQ(r.goods.GetAllGoodsData(1), GoodsData(3, 2));
  EXPECT_EQ(r.goods.GetAllGoodsDataSum(), GoodsData(8, 2));
  // Called for its side effect: summing one good writes a zero entry for it into the districts
  // that lack it.
  r.goods.GetGoodsDataSum("Y");
  EXPECT_TRUE(r.goodsStorage->GetGoodsDataDict(1).ContainsKey("Y"));
  // The goods queries go straight to the storage.
  EXPECT_EQ(r.goods.GetAllGoodsData(9), GoodsData());
  // The query alone created record 9, unlike the battle and economy totals, which leave an unknown
  // district without one.
  EXPECT_TRUE(r.goods.ContainsData(9));
}

// Currency events fill the balance containers and collect events fill the collectables. Neither is
// derived from the other, so the two may disagree about the same payment.
TEST(DistrictEconomyRecordsTest, BalanceChangesAndCollectsAreTwoSources) {
  Records r;
  r.economy.SubscribeOnEvents(2);
  // Taking 50 roubles from a balance of 30: the balance reports 30, the collect event 50.
  RaiseCurrency(EItemType::RUB, 30, 0);
  Raise<PlayEvent_Collect>([](auto& e) { e.entity = Collectable::RUB, e.amount = -50; });
  EXPECT_EQ(r.economy.GetCurrencyData(2, false).Get(EItemType::RUB).amount, 30);
  EXPECT_EQ(r.economy.GetCollectableSpent(2, Collectable::RUB), 50);

  // A display refresh changes no amount but writes the type into the spent container.
  int changes = 0;
  r.economyStorage->OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  RaiseCurrency(EItemType::CommonShards, 7, 7);
  // Equal balances give a difference of 0, which is filed on the spent side and not among the
  // gains.
  EXPECT_TRUE(r.economyStorage->GetCurrenciesSpent(2).Has(EItemType::CommonShards));
  EXPECT_EQ(r.economyStorage->GetCurrenciesSpent(2).Get(EItemType::CommonShards).amount, 0);
  // Only a lower bound, since one refresh may report more than one change.
  EXPECT_GE(changes, 1);

  // A gain of another item type counts under None among the collectables.
  RaiseCurrency(EItemType::CommonShards, 7, 9);
  Raise<PlayEvent_Collect>([](auto& e) { e.entity = Collectable::None, e.amount = 2; });
  Raise<PlayEvent_Collect>([](auto& e) { e.entity = Collectable::RUB, e.amount = 500; });
  EXPECT_EQ(r.economy.GetCurrencyData(2, true).Get(EItemType::CommonShards).amount, 2);
  // Asking for None sums the collectables of the district: 2 under None itself plus 500 roubles.
  EXPECT_EQ(r.economy.GetCollectableEarned(2, Collectable::None), 502);
  // Earned minus spent: 500 - 50.
  EXPECT_EQ(r.economy.GetCollectableCount(2, Collectable::RUB), 450);

  r.economy.UnSubscribeFromEvents(2);
  r.economy.SubscribeOnEvents(3);
  Raise<PlayEvent_Collect>([](auto& e) { e.entity = Collectable::RUB, e.amount = 100; });
  RaiseCurrency(EItemType::RUB, 0, 100);
  // District 2 contributes 450 and district 3 contributes 100.
  EXPECT_EQ(r.economy.GetCollectableCountSum(Collectable::RUB), 550);
  // Only district 3 saw its rouble balance rise; in district 2 it only fell, so its earned side
  // stays at 0.
  EXPECT_EQ(r.economy.GetCurrencyDataSum(true).Get(EItemType::RUB).amount, 100);
  EXPECT_EQ(r.economy.GetCurrencyData(2, true).Get(EItemType::RUB).amount, 0);
}

// The answer still carries rouble and dollar entries at zero, so a caller can read both without
// checking for a record first.
TEST(DistrictEconomyRecordsTest, ADistrictWithoutARecordAnswersZeroAndStaysWithoutOne) {
  Records r;
  const CurrencyContainer earned = r.economy.GetCurrencyData(4, true);
  EXPECT_EQ(earned.dict.Count(), 2u);
  EXPECT_EQ(earned.Get(EItemType::RUB).amount, 0);
  EXPECT_EQ(earned.Get(EItemType::USD).amount, 0);
  EXPECT_EQ(r.economy.GetCollectableCount(4, Collectable::RUB), 0);
  EXPECT_FALSE(r.economy.ContainsData(4));
}

TEST(DistrictTileRecordsTest, QueriesByIdAndType) {
  Records r;
  r.tile.SubscribeOnEvents(0);
  // A purchase raises both the purchase and the upgrade.
  Raise<PlayEvent_BuyTile>([](auto& e) { e.tileID = "B2"; });
  Raise<PlayEvent_UpgradeTile>([](auto& e) { e.tileID = "B2"; });
  // Each claim raises both claimed and level, so T1 ends with 3 of each.
  for (int i = 0; i < 3; ++i) Raise<PlayEvent_ClaimKiosk>([](auto& e) { e.kioskID = "T1"; });
  r.tile.UnSubscribeFromEvents(0);
  r.tile.SubscribeOnEvents(1);
  for (int i = 0; i < 2; ++i) Raise<PlayEvent_ClaimKiosk>([](auto& e) { e.kioskID = "T3"; });
  Raise<PlayEvent_ReclaimKiosk>([](auto& e) { e.kioskID = "T3"; });
  // Gives T1 a second record with level 5 and no claims. The id now exists in both districts with
  // different levels, which separates the maximum from the first match below.
  r.tile.AddTileData(1, "T1", MapTileData(0, 0, 0, 0, 5, 0, 0));

  EXPECT_EQ(r.tile.GetTileData(0, "B2"), MapTileData(0, 0, 1, 0, 1, 1, 0));
  EXPECT_EQ(r.tile.GetTileData(1, "T3"), MapTileData(0, 0, 0, 2, 2, 0, 1));
  // B2 was bought in district 0, so district 1 has no Business tile and the maximum falls back to
  // 0.
  EXPECT_EQ(r.tile.GetMaxTileLevel(1, ETileType::Business), 0);
  // Empty works as no filter on the type, so the level 5 of T1 wins over the level 2 of T3.
  EXPECT_EQ(r.tile.GetMaxTileLevel(1, ETileType::Empty), 5);
  // Despite its name this is a maximum across districts, not a sum: 5 from levels 3 and 5.
  EXPECT_EQ(r.tile.GetMaxTileLevelSum(ETileType::Trade), 5);
  // The first district that holds an id gives its record.
  EXPECT_EQ(r.tile.GetTileDataDictSum(ETileType::Trade).At("T1").level, 3);
  EXPECT_EQ(r.tile.GetAllTileData(0, ETileType::Trade).claimed, 3);
  // The three claims of T1 in district 0 plus the two of T3 in district 1.
  EXPECT_EQ(r.tile.GetAllTileDataSum(ETileType::Empty).claimed, 5);
  EXPECT_EQ(r.tile.GetTileDataDict(0, ETileType::Business).Count(), 1u);

  // Checked before and after the sum, because summing one id writes an empty entry into the
  // districts that lack it.
  EXPECT_FALSE(r.tileStorage->GetTileDataDict(1).ContainsKey("B2"));
  EXPECT_EQ(r.tile.GetTileDataSum("B2"), MapTileData(0, 0, 1, 0, 1, 1, 0));
  EXPECT_TRUE(r.tileStorage->GetTileDataDict(1).ContainsKey("B2"));

  // For a district without a record the tile queries answer zeros and create nothing.
  EXPECT_EQ(r.tile.GetAllTileData(7, ETileType::Trade), MapTileData());
  EXPECT_EQ(r.tile.GetTileData(7, "T1"), MapTileData());
  EXPECT_FALSE(r.tile.ContainsData(7));
}

TEST(DistrictStatsRecordsTest, RollAndEscapeFilters) {
  Records r;
  r.stats.SubscribeOnEvents(0);
  // The lambda copies the pair through init captures, since structured bindings cannot be captured
  // directly before C++20.
  for (auto [a, b] : {std::pair{3, 3}, {6, 6}, {6, 2}, {1, 4}})
    Raise<PlayEvent_RollDice>([a = a, b = b](auto& e) { e.dieA = a, e.dieB = b; });
  for (int attempts : {1, 3, 1}) Raise<PlayEvent_EscapeJail>([&](auto& e) { e.attempts = attempts; });

  // With doubles false, doubles still count: the flag narrows the rolls to equal dice when set and
  // does nothing otherwise. An empty first accepts any number.
  struct RollCase {
    bool doubles;
    std::optional<std::int32_t> first;
    std::int32_t count;
  };
  // Of 3-3, 6-6, 6-2 and 1-4, all four match without a filter, two are doubles, one is a double
  // six, and two have a six.
  for (const RollCase& c : {RollCase{false, std::nullopt, 4}, {true, std::nullopt, 2}, {true, 6, 1}, {false, 6, 2}}) {
    EXPECT_EQ(r.stats.GetRollCount(0, c.doubles, c.first), c.count);
    // Only district 0 has rolls, so the sum over districts must agree with it.
    EXPECT_EQ(r.stats.GetRollCountSum(c.doubles, c.first), c.count);
  }
  EXPECT_EQ(r.stats.GetJailEscapeCount(0, std::nullopt), 3);
  EXPECT_EQ(r.stats.GetJailEscapeCount(0, 1), 2);
  EXPECT_EQ(r.stats.GetJailEscapeCount(0, 2), 0);

  EXPECT_EQ(r.stats.GetRollCount(5, false, std::nullopt), 0);
  EXPECT_EQ(r.stats.GetJailEscapeCount(5, std::nullopt), 0);
  EXPECT_FALSE(r.stats.ContainsData(5));
  // The filters above left district 5 without a record, but asking for its laps creates one.
  EXPECT_EQ(r.statsStorage->GetLapsCount(5), 0);
  EXPECT_TRUE(r.stats.ContainsData(5));
}

// The district record and the roster are separate sources. GetDromakData with an id alone reads
// the roster, while the storage holds what the events left in a district.
TEST(DistrictDromakRecordsTest, UpgradesTakeTheRostersCountsAndTheQueryReadsTheRoster) {
  Records r;
  r.dromak.SubscribeOnEvents(0);
  for (int i = 0; i < 2; ++i) Raise<PlayEvent_RecieveDromak>([](auto& e) { e.dromakID = 12, e.count = 1; });
  EXPECT_EQ(r.dromakStorage->GetDromakData(0, 12), DromakData(2, 0, 0, 0));

  // Not owned: zeros, whatever the district records hold.
  EXPECT_EQ(r.dromak.GetDromakData(12), DromakData());

  DromakCard card;
  card.ID = 12;
  card.level = 1;
  card.rank = 1;
  r.roster->cards.push_back(card);
  // One card at level 1 and rank 1 gives level 1, no upgrades (level minus one) and rank 1 as the
  // merge count.
  EXPECT_EQ(r.dromak.GetDromakData(12), DromakData(1, 1, 0, 1));

  // The event below sets only the id and the level, so the rank must already be in the roster when
  // it is raised.
  r.roster->cards.back().rank = 2;
  Raise<PlayEvent_UpgradeDromak>([](auto& e) { e.dromakID = 12, e.level = 5; });
  // The upgrade overwrites the entry instead of adding to it: received drops from 2 to 1, level 5
  // gives 4 upgrades, and rank 2 gives the merge count.
  EXPECT_EQ(r.dromakStorage->GetDromakData(0, 12), DromakData(1, 5, 4, 2));

  // Character 30 has no card in the roster, yet its merge is still recorded for the district.
  Raise<PlayEvent_MergeDromak>([](auto& e) { e.dromakID = 30; });
  EXPECT_EQ(r.dromakStorage->GetDromakData(0, 30), DromakData(0, 0, 0, 1));
  EXPECT_EQ(r.dromak.GetDromakDataDict(0).Count(), 2u);
  EXPECT_EQ(r.dromak.GetDromakDataDict(8).Count(), 0u);
  EXPECT_FALSE(r.dromak.ContainsData(8));
}

// District 3 is written before district 1, so picking the latest created holder would give the
// wrong record. District 5 has the highest index but does not hold the character and must be
// passed over.
TEST(DistrictDromakRecordsTest, AnyDistrictMeansTheHighestIndexHoldingTheCharacter) {
  engine::LogCapture log;
  DistrictsDromakStorage storage;
  storage.SetDromakData(3, 12, DromakData(3, 0, 0, 0));
  storage.SetDromakData(1, 12, DromakData(1, 0, 0, 0));
  storage.CreateData(5);
  EXPECT_EQ(storage.GetDromakDataAtAnyDistrict(12), DromakData(3, 0, 0, 0));
  EXPECT_EQ(storage.GetDromakDataAtAnyDistrict(40), DromakData());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dromak data not found for dromakID 40 in all districts"));
  // The failed search logs an error but leaves no empty entry behind.
  EXPECT_FALSE(storage.GetDromakDataDict(5).ContainsKey(40));
}

TEST(DistrictCompletedRecordsTest, TheQuestTotalIsCachedUntilTheNextQuestOrAReplacedModel) {
  Records r;
  r.completed.SubscribeOnEvents(0);
  Raise<PlayEvent_QuestComplete>([](auto& e) { e.questID = "Q1"; });
  r.completed.UnSubscribeFromEvents(0);
  r.completed.SubscribeOnEvents(1);
  Raise<PlayEvent_QuestComplete>([](auto& e) { e.questID = "Q2"; });

  // Held by reference, so that the next check can compare addresses: the same object shows that
  // the list was not built again.
  const std::vector<std::string>& first = r.completed.GetCompletedQuestsSum();
  EXPECT_EQ(first, (std::vector<std::string>{"Q1", "Q2"}));
  EXPECT_EQ(&r.completed.GetCompletedQuestsSum(), &first);

  // An achievement keeps the cache; a quest drops it, and a repeated quest is listed twice.
  Raise<PlayEvent_AchievementComplete>([](auto& e) { e.achievementID = "A1"; });
  // Written straight to the storage, past the controller's quest handler, so the cached total
  // stays at two quests and does not show Q9 yet.
  r.completedStorage->AddCompletedQuest(0, "Q9");
  EXPECT_EQ(r.completed.GetCompletedQuestsSum().size(), 2u);
  Raise<PlayEvent_QuestComplete>([](auto& e) { e.questID = "Q2"; });
  // The rebuilt list goes district by district: Q1 and Q9 from district 0, then Q2 twice from
  // district 1.
  EXPECT_EQ(r.completed.GetCompletedQuestsSum(), (std::vector<std::string>{"Q1", "Q9", "Q2", "Q2"}));
  EXPECT_EQ(r.completed.GetCompletedAchievementsSum(), (std::vector<std::string>{"A1"}));

  // A restored model drops it too.
  auto restored = std::make_shared<DistrictsCompletedModel>();
  // The record has one quest and an empty achievement list.
  restored->DistrictsData.Set(4, {{"R1"}, {}});
  r.completedStorage->SetData(ModelObject::Of(restored));
  EXPECT_EQ(r.completed.GetCompletedQuestsSum(), (std::vector<std::string>{"R1"}));

  // An unknown district answers an empty list and gets no record.
  EXPECT_TRUE(r.completed.GetCompletedQuests(-1).empty());
  EXPECT_FALSE(r.completed.ContainsData(-1));
}

}  // namespace district_records_tests
