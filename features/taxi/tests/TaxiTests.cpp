/*
 * Tests the taxi's target tiles, its availability, its rides and their recovery, and its tip. The
 * fakes below keep their state in public fields that a test changes directly, while the data
 * provider, storage, availability provider and ride controller are the real classes. The fixture
 * joins them over one board, one set of countdowns and a clock that moves when a test sets it, so
 * hours of recovery take no waiting. Energy goes through a real Economy object.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/numeric/Value.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "features/taxi/TaxiAvailabilityProvider.h"
#include "features/taxi/TaxiCameraController.h"
#include "features/taxi/TaxiDataProvider.h"
#include "features/taxi/TaxiStorage.h"
#include "features/taxi/TaxiUiController.h"
#include "goals/quests/QuestInfoData.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/PlayerStatsStorageStub.h"

namespace taxi_tests {

using engine::DateTime;
using engine::TimeSpan;
using Strings = std::vector<std::string>;

// Both districts hold 3 rides and give one back per 3600 seconds. They differ in price, 5 against
// 8, and in the share of quests needed, 20 against 10.
const char* const kRows = R"([
  {"DistrictId": 0, "UnlockQuestsPercent": 20, "CostValue": 5, "Limit": 3, "RidesRestore": 1, "TimeRestore": 3600},
  {"DistrictId": 1, "UnlockQuestsPercent": 10, "CostValue": 8, "Limit": 3, "RidesRestore": 1, "TimeRestore": 3600}
])";

// Answers for the unlock condition key alone. Resetting `condition` makes that key missing, which
// differs from a condition that is set but not satisfied.
class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override {
    // Points into the optional itself, so the pointer is good until `condition` is reset or
    // replaced.
    return type == EMiscType::TaxiUnlockConditionId && condition ? &*condition : nullptr;
  }
  bool HasValue(EMiscType type) const override { return type == EMiscType::TaxiUnlockConditionId && condition; }
  std::optional<engine::Value> condition = engine::Value(std::string("taxi_unlock"));
};

class Conditions final : public IUniversalConditionsController {
 public:
  // Checks the id too, so a provider that asked for a wrong condition would be told no even while
  // `satisfied` is true.
  bool IsConditionSatisfied(std::string_view id) override { return id == "taxi_unlock" && satisfied; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return satisfied; }
  bool satisfied = true;
};

// Starts at 1 of 5 quests, which is 20 % and just meets what district 0 asks for.
class Progress final : public IMapQuestProgressProvider {
 public:
  MapQuestProgressData GetCurrent() override { return {"map", completed, total}; }
  int completed = 1;
  int total = 5;
};

class Quests final : public IQuestsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  const std::vector<QuestDataPtr>* QuestsData() const override { return &records; }
  engine::rx::Observable<QuestDataPtr> OnChanged() const override { return {}; }
  void SaveSerializedQuestData(const Quest&) override {}
  void AddQuestData(QuestDataPtr quest) override { records.push_back(std::move(quest)); }
  void RemoveQuestData(const QuestDataPtr&) override {}
  void Clear() override { records.clear(); }
  // Returns the first record with the id. As Put appends without replacing, a test must call Clear
  // before it gives the same quest another state.
  QuestDataPtr Get(std::string_view id) const override {
    for (const auto& record : records)
      if (record->Id == id) return record;
    return nullptr;
  }
  void Put(const std::string& id, const std::string& state) {
    auto record = std::make_shared<QuestsModel::QuestData>();
    record->Id = id;
    record->SerializedState = state;
    records.push_back(record);
  }
  engine::Event<> updated;
  std::vector<QuestDataPtr> records;
};

// Put replaces the goal of an id, unlike the quest store above, and fills just the lookup by id;
// the list from QuestInfos stays empty.
class QuestRows final : public IQuestDataProvider {
 public:
  QuestInfoPtr GetQuestInfo(std::string_view id) const override {
    const auto found = infos.find(std::string(id));
    return found == infos.end() ? nullptr : found->second;
  }
  const std::vector<QuestInfoPtr>& QuestInfos() const override { return all; }
  void Put(const std::string& id, EEventTrackerType kind, const std::string& item, int value) {
    EventTrackerInfo goal;
    goal.type = kind;
    goal.item = item;
    goal.value = value;
    // The quest's goal is the one tracker that carries data; the other tracker stays at its
    // defaults.
    infos[id] = std::make_shared<QuestInfoData>(id, "0", EventTrackerInfo{}, goal, "", "", EQuestShortDescType{}, "",
                                                "", std::nullopt, "");
  }
  std::map<std::string, QuestInfoPtr> infos;
  std::vector<QuestInfoPtr> all;
};

struct Tile {
  ETileType type;
  std::string id;
  ETileState state = ETileState::Neutral;
  int level = 0;
  std::string goods;
};

// A board of tiles in order, its hero on `heroTile`; the camera and hero moves are noted.
class Board final : public IGameBoard, public ITaxiBoard {
 public:
  bool HasBoard() const override { return true; }
  void VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const override {
    // Visits in the order of `tiles`, which is what lets the tests compare target lists exactly.
    for (const Tile& tile : tiles)
      if (tile.type == type) visit({tile.id, tile.state, tile.level, tile.goods, tile.goods});
  }
  void StopHero() override {}
  IInteriorManager* GetInteriorManager(EInteriorType) const override { return nullptr; }

  std::string HeroTileId() const override { return heroTile; }
  bool IsHeroIdle() const override { return idle; }
  bool FocusCameraAtTile(const std::string& id) override {
    log.push_back("camera " + id);
    return true;
  }
  // The hero arrives at once and `heroTile` follows, so a later target search leaves out the tile
  // just reached.
  bool MoveHeroTo(const std::string& id) override {
    log.push_back("hero " + id);
    heroTile = id;
    return true;
  }
  void OpenNotEnoughEnergy(std::int32_t price) override { log.push_back("not enough " + std::to_string(price)); }

  // The three trade tiles cover the three states and the levels 2, 1 and 0, so that each kiosk
  // goal can pick a different subset. The hero starts on C1, which is no kiosk.
  std::vector<Tile> tiles{{ETileType::Trade, "K1", ETileState::Acquired, 2, "fish"},
                          {ETileType::Trade, "K2", ETileState::Captured, 1, "fish"},
                          {ETileType::Trade, "K3", ETileState::Neutral, 0, "bread"},
                          {ETileType::Business, "B1", ETileState::Acquired, 1, ""},
                          {ETileType::Chance, "C1", ETileState::Neutral, 0, ""}};
  std::string heroTile = "C1";
  bool idle = true;
  Strings log;
};

class Jail final : public IJailController {
 public:
  bool IsPlayerInJailWithoutEscape() override { return jailed; }
  void OnDoubleDiceRelease(std::int32_t) override {}
  Currency ReleaseByPay() override { return {}; }
  bool jailed = false;
};

// Countdowns on the game clock, kept as start and length; an expired one is replaced by a start.
class Timers final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string& key, DateTime start, TimeSpan duration) override {
    const auto found = events.find(key);
    // A running countdown keeps its start. The controller relies on this kind of answer only after
    // its own check, as it starts one when the old one is missing or expired.
    if (found != events.end() && TimeManager::UtcNow() < found->second.first + found->second.second) return;
    events[key] = {start, duration};
  }
  bool TryLoadEvent(const std::string& key, bool& isExpired) override {
    const auto found = events.find(key);
    // The lookup result guards IsExpired, because GetEndTime answers now for an unknown key and
    // that would read as expired.
    isExpired = found != events.end() && IsExpired(key);
    return found != events.end();
  }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  // The exact end counts as expired, in step with the controller, which waits only while now is
  // before the end.
  bool IsExpired(const std::string& key) const override { return TimeManager::UtcNow() >= GetEndTime(key); }
  DateTime GetEndTime(const std::string& key) const override {
    const auto found = events.find(key);
    return found == events.end() ? TimeManager::UtcNow() : found->second.first + found->second.second;
  }
  std::string FormatTimerString(TimeSpan) const override { return ""; }
  std::string FormatTimerString(float) const override { return ""; }
  std::map<std::string, std::pair<DateTime, TimeSpan>> events;
};

// Answers zero for the stats read here and drops what is written, so no test depends on player
// statistics.
class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  DateTime GetStat(EPlayerStatDateTime) const override { return DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, DateTime) override {}
  TimeSpan TotalTimeInGame() const override { return TimeSpan::Zero(); }
};

// Notes whether it is open and for which quest, without any scene object behind it.
class Popup final : public ITaxiChooseTilePopup {
 public:
  void ShowPopup(const std::string& questId) override {
    open = true;
    shown = questId;
  }
  void HidePopup() override { open = false; }
  bool IsOpen() const override { return open; }
  bool open = false;
  std::string shown;
};

// The taxi over a small board on the virtual clock, with a live economy for the energy.
class TaxiTest : public ::testing::Test {
 protected:
  // The default rows give TEST_F the constructor without arguments that it needs, while a derived
  // fixture can pass its own table.
  explicit TaxiTest(const std::string& rows = kRows)
      : harness(1.0), configs(std::make_shared<OneTableConfigs>(ERemoteConfigs::Taxi, rows)) {
    // The time manager's state is static, so it is reset here and again in the destructor to keep
    // one test's clock out of the next.
    TimeManager::ResetForTests();
    harness.Boot();
    // Set after the boot and before the services are used, so that countdowns start from a known
    // noon.
    harness.clock().SetUtcNow(kStart);
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<Stats>());
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    // The table is read before the availability provider starts, since that one works from its
    // rows.
    data->InitializeConfig();
    availability->Initialize();
    // With no view provider passed, this is the only popup the controller can have.
    controller->SetPopup(&popup);
    // Enough for ten rides at 5 energy, so a test runs short only when it asks for that.
    SetEnergy(50);
  }
  ~TaxiTest() override {
    availability->Dispose();
    // The Economy object was made by hand in the constructor, so it is destroyed by hand as well.
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
    TimeManager::ResetForTests();
  }

  void SetEnergy(int amount) { container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::Energy, amount}); }
  static int Energy() { return Economy::Get(EItemType::Energy).amount; }
  // Reads the storage directly and so credits nothing; controller->RidesLeft() would first apply
  // the recovery that is due.
  int Rides() const { return storage->GetRidesLeft(districts->index); }
  // Takes the time since kStart, not since the previous call: At(150 minutes) is 14:30 whatever
  // was set before.
  void At(TimeSpan sinceStart) { harness.clock().SetUtcNow(kStart + sinceStart); }

  const DateTime kStart{2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  testing_support::Harness harness;
  engine::di::Container container;
  Economy* economy = nullptr;
  // From here on the order of the members matters: they are built top to bottom, and each later
  // one takes earlier ones in its constructor.
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  std::shared_ptr<TaxiDataProvider> data = std::make_shared<TaxiDataProvider>(configs, districts);
  std::shared_ptr<TaxiStorage> storage = std::make_shared<TaxiStorage>(districts, data);
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Progress> progress = std::make_shared<Progress>();
  std::shared_ptr<Quests> quests = std::make_shared<Quests>();
  std::shared_ptr<QuestRows> questRows = std::make_shared<QuestRows>();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  std::shared_ptr<Jail> jail = std::make_shared<Jail>();
  std::shared_ptr<Timers> timers = std::make_shared<Timers>();
  // The same board goes in twice, once as the game board with the tiles and once as the taxi's
  // board with the hero.
  std::shared_ptr<TaxiAvailabilityProvider> availability = std::make_shared<TaxiAvailabilityProvider>(
      data, districts, misc, conditions, progress, quests, questRows, board, board);
  // Localization and views are left out, both being optional: a refusal then uses its key as the
  // text, and no popup can be loaded.
  std::shared_ptr<TaxiUiController> controller = std::make_shared<TaxiUiController>(
      data, storage, districts, timers, board, std::make_shared<TaxiCameraController>(board), jail, nullptr, nullptr);
  Popup popup;
};

// The targets of each served kind, in board order and never the hero's tile; a kind rides do not serve,
// or a quest that is not Active, has none.
TEST_F(TaxiTest, EachServedKindFindsItsTargetTilesButNeverTheHerosTile) {
  struct Case {
    EEventTrackerType kind;
    const char* item;
    int value;
    Strings targets;
  };
  // The hero is on C1, so "C1, K3" leaves K3, the space after the comma not mattering. An upgrade
  // goal takes tiles below its value: K1 is at level 2, so it is a target for 3 but not for 2, and
  // a total of 1 leaves only K3 at level 0. An empty purchase goal takes K2 and K3, as K1 is
  // already acquired, and a reclaim takes the captured K2.
  const Case cases[] = {
      {EEventTrackerType::ReachTile, "C1, K3", 0, {"K3"}},
      {EEventTrackerType::PassTile, "", 0, {}},
      {EEventTrackerType::BuyKiosk, "K3", 0, {"K3"}},
      {EEventTrackerType::BuyKiosk, "", 0, {"K2", "K3"}},
      {EEventTrackerType::GetKiosk, "K1", 0, {}},
      {EEventTrackerType::UpgradeKiosk, "K1,K3", 3, {"K1", "K3"}},
      {EEventTrackerType::UpgradeKiosk, "K1", 2, {}},
      {EEventTrackerType::UpgradeKioskTotal, "", 1, {"K3"}},
      {EEventTrackerType::UpgradeBusinessTotal, "", 2, {"B1"}},
      {EEventTrackerType::ReclaimKiosk, "", 0, {"K2"}},
      {EEventTrackerType::UpgradeKioskbyGoodsID, "fish", 2, {"K2"}},
      {EEventTrackerType::Win, "", 0, {}},
  };
  for (const Case& c : cases) {
    // Names the kind and the item in a failure, since the cases share one expectation.
    SCOPED_TRACE(engine::Enum::ToString(c.kind) + std::string(" ") + c.item);
    quests->Clear();
    quests->Put("q", "Active");
    questRows->Put("q", c.kind, c.item, c.value);
    EXPECT_EQ(availability->GetTargetTiles("q"), c.targets);
  }
  // K3 was a target of the open purchase goal in the table; with the hero on it, K2 alone remains.
  board->heroTile = "K3";
  questRows->Put("q", EEventTrackerType::BuyKiosk, "", 0);
  EXPECT_EQ(availability->GetTargetTiles("q"), (Strings{"K2"}));
  quests->Clear();
  // The goal still fits K2, so the empty result comes from the quest's state alone.
  quests->Put("q", "\"Completed\"");
  EXPECT_TRUE(availability->GetTargetTiles("q").empty());
}

// A ride is offered only with the district's row, the unlock condition, the main line's share, an Active
// quest of a served kind and a target; a missing Misc key is no condition, and 0 of 0 quests is 0 %.
TEST_F(TaxiTest, ARideIsOfferedOnlyWhenEveryGateHolds) {
  quests->Put("q", "Active");
  questRows->Put("q", EEventTrackerType::BuyKiosk, "K3", 0);
  // The base case, with each gate just open: 1 of 5 quests is exactly the 20 % needed. The steps
  // below then close them one at a time.
  EXPECT_TRUE(availability->IsTaxiAvailableForQuest("q"));

  conditions->satisfied = false;
  EXPECT_FALSE(availability->IsFeatureAvailable());
  // The condition is still unsatisfied here, so the feature opens because nothing asks for it any
  // more.
  misc->condition.reset();
  EXPECT_TRUE(availability->IsFeatureAvailable()) << "no unlock condition configured";
  progress->completed = 0;
  EXPECT_FALSE(availability->IsTaxiAvailableForQuest("q")) << "0 % of 20";
  // An empty main line must not divide by zero or count as complete.
  progress->total = 0;
  EXPECT_FALSE(availability->IsTaxiAvailableForQuest("q")) << "0 of 0";
  // Both fields become 5, which makes 100 % and lifts the share out of the way of the checks that
  // follow.
  progress->completed = progress->total = 5;
  EXPECT_TRUE(availability->IsTaxiAvailableForQuest("q"));
  EXPECT_FALSE(availability->IsTaxiAvailableForQuest("unknown"));
  board->heroTile = "K3";
  EXPECT_FALSE(availability->IsTaxiAvailableForQuest("q")) << "no target but the hero's tile";

  // District 7 has no row in the table, while district 1 has one, so the feature closes and opens
  // again.
  districts->SetDistrictIndex(7);
  EXPECT_FALSE(availability->IsFeatureAvailable()) << "the row is read again for the new district";
  districts->SetDistrictIndex(1);
  EXPECT_TRUE(availability->IsFeatureAvailable());
}

// A refused ride spends nothing; a ride spends its energy and one ride, hides the popup, points the camera
// and takes the hero to the tile.
TEST_F(TaxiTest, RefusedRidesSpendNothingAndARideSpendsEnergyAndARide) {
  // `set` puts one obstacle in place, and `log` is what the board must have noted by the end of
  // the attempt.
  struct Refusal {
    const char* why;
    std::function<void()> set;
    Strings log;
  };
  // Only the lack of energy reaches the board, with the price of 5 against the 4 held. The other
  // refusals leave its log empty, which also shows that neither camera nor hero moved.
  const Refusal refusals[] = {
      {"jail", [&] { jail->jailed = true; }, {}},
      {"moving", [&] { board->idle = false; }, {}},
      {"no rides", [&] { storage->SetRidesLeft(0, 0); }, {}},
      {"no energy", [&] { SetEnergy(4); }, {"not enough 5"}},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.why);
    // Each round starts from a state in which a ride would succeed, so the refusal can come from
    // nothing but its own obstacle.
    jail->jailed = false;
    board->idle = true;
    storage->SetRidesLeft(0, 3);
    SetEnergy(50);
    board->log.clear();
    r.set();
    // Read after the obstacle is set, because two of the obstacles change these very numbers.
    const int energy = Energy();
    const int rides = Rides();
    EXPECT_FALSE(controller->TryRide("K3"));
    EXPECT_EQ(Energy(), energy);
    EXPECT_EQ(Rides(), rides);
    EXPECT_EQ(board->log, r.log);
  }

  storage->SetRidesLeft(0, 3);
  SetEnergy(50);
  board->log.clear();
  // Opened by hand, as the controller hides a popup only when it is open.
  popup.open = true;
  EXPECT_TRUE(controller->TryRide("K3"));
  EXPECT_EQ(Energy(), 45);
  EXPECT_EQ(Rides(), 2);
  EXPECT_FALSE(popup.open);
  // The camera is pointed before the hero sets off, and the comparison fixes that order.
  EXPECT_EQ(board->log, (Strings{"camera K3", "hero K3"}));
  // Looks for the prefix at position 0 alone; the number behind it is random and cannot be
  // compared.
  EXPECT_EQ(storage->GetRecoveryKey(0).rfind(TaxiUiController::RecoveryKeyPrefix, 0), 0u) << storage->GetRecoveryKey(0);
}

// Rides come back one an hour, the time away included, up to the limit, on one saved key; a saved key
// whose countdown is gone starts a new one.
TEST_F(TaxiTest, RidesRecoverOverWholePeriodsUpToTheLimitOnOneKey) {
  // The first ride starts the countdown from 12:00 to 13:00, and the other two leave it running.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(controller->TryRide("K3"));
  EXPECT_EQ(Rides(), 0);
  const std::string key = storage->GetRecoveryKey(0);

  // 14:30 is 90 minutes past the end at 13:00, so 1 + 1 periods are due. The countdown goes on
  // from 14:00 to 15:00.
  At(TimeSpan::FromMinutes(150));
  controller->Initialize();
  EXPECT_EQ(Rides(), 2) << "two whole hours";
  EXPECT_EQ(storage->GetRecoveryKey(0), key);
  // One minute before 15:00 nothing more is due. Had the countdown started anew at 14:30, the next
  // checks would still pass, but the ride would come late.
  At(TimeSpan::FromMinutes(179));
  EXPECT_EQ(controller->RidesLeft(), 2);
  // By 17:00 three more periods have passed, yet 2 + 3 is cut to 3 and no countdown is started.
  At(TimeSpan::FromHours(5));
  EXPECT_EQ(controller->RidesLeft(), 3) << "capped at the limit";

  ASSERT_TRUE(controller->TryRide("K3"));
  // Drops the countdown but not the key, which lives in the save, and so leaves the case of a key
  // with no countdown.
  timers->events.clear();
  controller->ApplyRecovery(0);
  ASSERT_TRUE(timers->events.contains(key)) << "the saved key starts a new countdown";
  // The new countdown ran from 17:00 to 18:00, and now is exactly its end, which already counts as
  // one period.
  At(TimeSpan::FromHours(6));
  EXPECT_EQ(controller->RidesLeft(), 3);
  EXPECT_EQ(storage->GetRecoveryKey(0), key);
}

// The tip reads the current district's entry and makes it with the full rides; hiding the popup with none
// open does nothing.
TEST_F(TaxiTest, TheTipIsPerDistrictAndHidingWithoutAPopupDoesNothing) {
  EXPECT_FALSE(storage->IsTaxiTipShowed()) << "no entry";
  storage->MarkTipShowed();
  EXPECT_TRUE(storage->IsTaxiTipShowed());
  // The tip made the entry before any ride was taken, so its count comes from the row and not from
  // the struct's default of 0.
  EXPECT_EQ(storage->GetRidesLeft(0), 3) << "the entry the tip made holds the row's limit";
  // Moving to another district is enough to hide the tip's mark, as the storage asks for the index
  // on each call.
  districts->index = 1;
  EXPECT_FALSE(storage->IsTaxiTipShowed());
  // Leaves the controller with neither a given nor a loaded popup, so the call below must cope
  // with null.
  controller->SetPopup(nullptr);
  controller->HideTaxiPopup();
  TaxiData row;
  // The overload without an index reads the current district, and 5 has no row.
  districts->index = 5;
  EXPECT_FALSE(data->TryGetTaxiData(row));
}

// Runs the same fixture over a single row whose price, limit and period are all out of range.
class TaxiBadRowsTest : public TaxiTest {
 protected:
  TaxiBadRowsTest()
      : TaxiTest(R"([{"DistrictId": 0, "UnlockQuestsPercent": 0, "CostValue": -3, "Limit": 0, "RidesRestore": 1,
                      "TimeRestore": 0}])") {}
};

// A row with no limit gives no rides and one with no period no recovery; a negative price counts 0.
TEST_F(TaxiBadRowsTest, BadRowsGiveNoRidesOrRecoveryWithAnErrorNamingTheDistrict) {
  // The fixture has already read the table once, before this capture began, so it is read again
  // for the messages to be caught.
  engine::LogCapture log;
  data->InitializeConfig();
  for (const char* line : {"[TaxiDataProvider] District 0: Limit 0 gives no rides.",
                           "[TaxiDataProvider] District 0: TimeRestore 0 gives no recovery.",
                           "[TaxiDataProvider] District 0: CostValue -3 counts 0."})
    EXPECT_TRUE(log.Contains(line)) << line << log.Dump();
  TaxiData row;
  ASSERT_TRUE(data->TryGetTaxiData(row));
  EXPECT_EQ(row.CostValue, 0);
  // The limit of 0 is what refuses the ride: with no entry saved the count is that limit, and the
  // price of 0 would not stand in the way.
  EXPECT_FALSE(controller->TryRide("K3"));
  EXPECT_EQ(controller->RidesLeft(), 0);
}

}  // namespace taxi_tests
