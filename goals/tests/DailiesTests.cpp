/*
 * Follows daily tasks from table rows to payout: rows become definitions, old saves pass through
 * the migrations, and a manager draws, completes, claims and resets tasks. The early tests call
 * the index, the provider, the migrations and the sanitizer directly. The manager tests run
 * DailyManager with its three handlers over a DailyStorage, with fakes for definitions, pass
 * settings, seasons and rewards. Start builds new handlers each time it is called, so a test
 * changes the storage, limits or season first and then starts again, as a later session would.
 * Time moves through harness frames or the TimeManager offset, which must be put back to zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/passes/dromakpass/DromakPassData.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"
#include "goals/dailies/DailyHandlers.h"
#include "goals/dailies/DailyManager.h"
#include "goals/dailies/DailyMigrations.h"
#include "goals/dailies/DailyStorage.h"
#include "goals/dailies/DailyTimestampSanitizer.h"
#include "goals/dailies/DailysDataProvider.h"
#include "goals/tests/QuestWorld.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "playerdata/IJsonStorageDataProvider.h"
#include "playerdata/SaveJsonSettings.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace dailies_tests {

// No other model's document: the daily migrations read none.
class NoModels final : public IJsonStorageDataProvider {
 public:
  bool ContainsModel(const ModelType&) const override { return false; }
  std::optional<engine::Json> GetJsonDataCopy(const ModelType&) const override { return std::nullopt; }
  engine::Version GetModelVersion(const ModelType&) const override { return engine::Version(0, 0, 0); }
  void UpdateModels(ModelsData) override {}
  void ApplyTo(ModelsData&) const override {}
};

using quest_world::FakeLootboxes;
using quest_world::FakeRewards;

// The event id is derived from the group, so group "g2" gives "ev_g2". That lets a test look up
// the same row by event or by group.
DromakPassQuestDataRaw Row(const std::string& id, const std::string& type, const std::string& goal = "PassTile",
                           const std::string& rewards = "", const std::string& group = "g1",
                           const std::string& item = "") {
  DromakPassQuestDataRaw row;
  row.EventID = "ev_" + group;
  row.QuestsGroupID = group;
  row.Id = id;
  row.Type = type;
  row.Goal = goal;
  row.GoalItem = item;
  row.GoalValue = 3;
  row.Rewards = rewards;
  return row;
}

std::vector<std::string> Ids(const std::vector<DailyInfoData>& infos) {
  std::vector<std::string> ids;
  for (const auto& info : infos) ids.push_back(info.DailyID);
  return ids;
}

std::vector<std::string> RewardIds(const DailyInfoData& info) {
  std::vector<std::string> ids;
  for (const auto& reward : info.Rewards) ids.push_back(reward.Id);
  return ids;
}

// The season can be swapped or emptied between calls, and HasActiveSeason follows it at once.
class FakeSeasons final : public IDromakPassSeasonDataProvider {
 public:
  std::optional<DromakPassSeasonData> season;
  void InitializeConfig() override {}
  std::optional<DromakPassSeasonData> GetCurrentSeason() const override { return season; }
  bool HasActiveSeason() const override { return season.has_value(); }
};

// Unlike in Row, the event id and the group are set independently, so a test can make them
// disagree.
DromakPassSeasonData Season(const std::string& eventId, const std::string& group) {
  DromakPassSeasonData season;
  season.EventID = eventId;
  season.QuestsGroupID = group;
  return season;
}

// The pass settings the handlers read: the three limits and the two durations.
class FakePass final : public IDromakPassDataProvider {
 public:
  // A day is 86400 seconds and a week 604800. Seasonal tasks have a limit but no duration, since
  // they change with the season and not with a timer.
  int daily = 3, weekly = 5, seasonal = 2, dailySeconds = 86400, weeklySeconds = 604800;
  std::int32_t GetPaylableBPexp() const override { return 0; }
  std::int32_t GetDailyQuestLimit() const override { return daily; }
  std::int32_t GetDailyDuration() const override { return dailySeconds; }
  std::int32_t GetWeeklyQuestLimit() const override { return weekly; }
  std::int32_t GetWeeklyDuration() const override { return weeklySeconds; }
  std::int32_t GetSeasonalQuestLimit() const override { return seasonal; }
  std::int32_t GetUnlockCondition() const override { return 0; }
  float GetPassPlusExpBoost() const override { return 0; }
  std::int32_t GetPassPlusExpBonus() const override { return 0; }
  ShopData GetPremiumShopData() const override { return {}; }
  ShopData GetPassPlusShopData() const override { return {}; }
  ShopData GetUpgradeShopData() const override { return {}; }
  std::int32_t GetBonusBPexp() override { return 0; }
  std::string GetBonusReward() override { return {}; }
  std::optional<DromakPassLevelData> GetLevelData(std::int32_t) override { return std::nullopt; }
  std::int32_t GetMaxLevel() override { return 0; }
  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override { return {}; }
  std::vector<ShopData> GetAllShopProducts() override { return {}; }
  void InitializeConfig() override {}
};

// ---- definitions

TEST(DailyDefinitions, RowsBecomeDefinitionsAndBadRowsAreLoggedAndLeftOut) {
  FakeLootboxes lootboxes;
  lootboxes.ids = {"BPexp_S", "RUB_S"};
  engine::LogCapture log;
  // Seven rows go in and four come out: "d" fails on its type, "e" on its goal, and the second "a"
  // on its repeated id. Types and goals are matched whatever their case, or by number.
  const auto index = DailysDataProvider::Index(
      {Row("a", "daily", "passtile", " RUB_S , BPexp_S ", "g1", " T1_01, T1_02 "), Row("b", "WEEKLY", "Win"),
       Row("c", "SeasoNal", "24"), Row("d", "Monthly"), Row("e", "Daily", "Fly"), Row("a", "Weekly"),
       Row("f", "2", "Collect", "")},
      &lootboxes);

  EXPECT_EQ(Ids(index), (std::vector<std::string>{"a", "b", "c", "f"}));
  EXPECT_EQ(index[0].DailyType, EDailyType::Common);
  EXPECT_EQ(index[0].Goal.type, EEventTrackerType::PassTile);
  // Spaces around the commas and at the ends are removed, so " T1_01, T1_02 " is stored as
  // "T1_01,T1_02". The reward list is trimmed in the same way and keeps its written order.
  EXPECT_EQ(index[0].Goal.item, "T1_01,T1_02");
  EXPECT_EQ(index[0].Goal.progressCheck, "");
  EXPECT_EQ(index[0].Goal.Id, "a");
  EXPECT_EQ(RewardIds(index[0]), (std::vector<std::string>{"RUB_S", "BPexp_S"}));
  EXPECT_EQ(index[1].DailyType, EDailyType::Weekly);
  EXPECT_EQ(index[2].DailyType, EDailyType::Seasonal);
  // The goal was written as the number "24", which is read as the enum's value.
  EXPECT_EQ(index[2].Goal.type, EEventTrackerType::Win);
  // The type "2" is read by number too. This row follows the repeated id, so its presence shows
  // that the indexing went on.
  EXPECT_EQ(index[3].DailyType, EDailyType::Seasonal);
  // An empty reward cell gives no rewards, not one reward with a blank id.
  EXPECT_TRUE(index[3].Rewards.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DailysDataProvider] Couldn't parse daily type 'Monthly' for daily d!"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DailysDataProvider] Couldn't parse quest goal 'Fly' for quest e!"));
  // A repeated id is skipped and the rows after it are still indexed.
  EXPECT_TRUE(log.ContainsPart("Duplicate daily id a"));
}

TEST(DailyDefinitions, OnlyTheCurrentSeasonsGroupIsAvailableInTableOrder) {
  testing_support::Harness harness;
  auto lootboxes = std::make_shared<FakeLootboxes>();
  // The provider is started before the catalogue is ready, so that the waiting itself can be
  // checked.
  lootboxes->ready = false;
  auto seasons = std::make_shared<FakeSeasons>();
  auto rows = std::make_shared<const std::vector<DromakPassQuestDataRaw>>(std::vector<DromakPassQuestDataRaw>{
      Row("d1", "Daily"), Row("x1", "Daily", "PassTile", "", "g2"), Row("w1", "Weekly"), Row("d2", "Daily")});
  DailysDataProvider provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::DromakPassQuests, rows),
                              engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>>(
                                  [lootboxes] { return engine::di::Optional<ILootboxDataProvider>(lootboxes); }),
                              engine::di::Lazy<engine::di::Optional<IDromakPassSeasonDataProvider>>(
                                  [seasons] { return engine::di::Optional<IDromakPassSeasonDataProvider>(seasons); }));
  // The season's event belongs to the rows of "g2" but its group is "g1". The available tasks are
  // d1, d2 and w1, so the group decides; x1 is reached only by asking for its event id.
  seasons->season = Season("ev_g2", "g1");
  provider.Initialize();
  harness.RunFrames(2);
  EXPECT_TRUE(provider.GetAvailableDailyInfos().empty()) << "nothing is indexed before the catalogue is ready";
  // No second Initialize is made: the provider notices the ready catalogue while frames run and
  // builds its index then.
  lootboxes->ready = true;
  harness.RunFrames(2);

  EXPECT_EQ(Ids(provider.GetAvailableDailyInfos()), (std::vector<std::string>{"d1", "d2"}));
  EXPECT_EQ(Ids(provider.GetAvailableWeeklyInfos()), (std::vector<std::string>{"w1"}));
  EXPECT_EQ(Ids(provider.GetInfosByEventIdAndType("ev_g2", EDailyType::Common)),
            (std::vector<std::string>{"x1"}));
  // No season, a season with an empty group, and a group that no row has each leave nothing
  // available. The season is looked up at each call, since the provider is not started again
  // between them.
  for (const auto& season : {std::optional<DromakPassSeasonData>(), std::optional(Season("ev", "")),
                             std::optional(Season("ev", "none"))}) {
    seasons->season = season;
    EXPECT_TRUE(provider.GetAvailableInfos(EDailyType::Common).empty());
  }
  engine::LogCapture log;
  EXPECT_FALSE(provider.GetDailyInfo("nope"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find DailyInfoData for id nope"));
}

// ---- saves

TEST(DailySave, ANewModelWaitsForItsFirstDrawOfEveryPeriod) {
  const DailyModel model;
  EXPECT_EQ(model.Version, "1.38.0");
  EXPECT_TRUE(model.DailiesData.empty() && model.WeekliesData.empty() && model.SeasonalsData.empty());
  // The earliest possible time stands for "not drawn yet": whatever the period's duration, it has
  // long passed, so the first start is due for a reset.
  EXPECT_EQ(model.LastResetTime.Ticks(), engine::DateTime::MinValue().Ticks());
  EXPECT_EQ(model.LastWeeklyResetTime.Ticks(), engine::DateTime::MinValue().Ticks());
  // Empty, so a season whose event id is "1" is drawn as well.
  EXPECT_EQ(model.CurrentEventId, "");
}

TEST(DailySave, TheNewVersionEmptiesCommonAndWeeklyAndKeepsTheSeason) {
  DailyMigration_1_38_0 migration;
  NoModels none;
  // Runs with and without a saved event id. A saved one is kept, and an absent one becomes "1".
  for (const bool withId : {true, false}) {
    engine::Json data = engine::json::Parse(R"({"Version": "1.36.0", "DailiesData": [{"DailyID": "D01"}],
      "WeekliesData": [{"DailyID": "W"}], "SeasonalsData": [{"DailyID": "S"}], "BonusRewardPackIndex": 2,
      "dailies": [], "LastResetTime": "2025-01-01T00:00:00Z"})");
    if (withId) data["CurrentEventId"] = "season_7";
    const engine::Json out = migration.Migrate(data, none);
    EXPECT_TRUE(out["DailiesData"].empty() && out["WeekliesData"].empty());
    EXPECT_EQ(out["SeasonalsData"].size(), 1u);
    EXPECT_EQ(out["CurrentEventId"], withId ? "season_7" : "1");
    // Keys that the new model does not have are removed, not carried along.
    EXPECT_FALSE(out.contains("BonusRewardPackIndex") || out.contains("dailies"));
    const auto model = engine::serialization::FromJson<DailyModel>(out, SaveJsonSettings());
    // The saved reset time is discarded together with the tasks. Were it kept, the emptied lists
    // could stay empty until the next reset fell due.
    EXPECT_EQ(model.LastResetTime.Ticks(), engine::DateTime::MinValue().Ticks());
  }
}

TEST(DailySave, LegacyTasksBecomeTypedRecordsAndUnknownIdsAreDropped) {
  // The old dailies object is saved as text, its goals as text or inline.
  const engine::Json old = engine::json::Parse(R"({"lastDailiesGenerated": "2024-03-05 10:00:00", "dailies": [
      {"dailyID": "D04", "state": 2, "goal": "{\"fights\": {\"Attack\": 7}, \"colour\": 1}"},
      {"dailyID": "D31", "state": 1, "goal": {}},
      {"dailyID": "D13", "state": "Active", "goal": {"tiles": {"": 4}}}]})");
  engine::Json legacy = engine::json::Parse(R"({"IsDailiesOpenedFirst": true})");
  // The old object goes in as a string inside the legacy document, so the migration has to parse
  // twice, and once more for D04, whose goal is itself text.
  legacy["dailiesData"] = engine::json::Write(old);
  const engine::Json out = DailyMigration_1_36_0().Migrate(engine::json::Parse("{}"), legacy);
  // Three tasks go in and two come out: D31 has no place in the new records, while D04 and D13
  // keep their order.
  ASSERT_EQ(out["DailiesData"].size(), 2u);
  const engine::Json& win = out["DailiesData"][0];
  EXPECT_EQ(win["DailyID"], "D04");
  EXPECT_EQ(win["State"], 2);
  // The legacy goal also held "colour", which is dropped; "fights" stays with its count of 7, next
  // to the type name that the reader needs.
  EXPECT_EQ(win["GoalData"].size(), 2u) << "only \"$type\" and the legacy progress key";
  EXPECT_EQ(win["GoalData"]["fights"]["Attack"], 7);
  EXPECT_EQ(out["IsDailiesOpenedFirst"], true);

  // The records read back as the trackers' own progress types.
  NoModels none;
  engine::Json model = out;
  model = DailyMigration_1_38_0().Migrate(model, none);
  // The newer migration has just emptied this list. The converted records are put back so that
  // reading them can be tested against the current model.
  model["DailiesData"] = out["DailiesData"];
  const auto read = engine::serialization::FromJson<DailyModel>(model, SaveJsonSettings());
  ASSERT_EQ(read.DailiesData.size(), 2u);
  // The pointer type shows that "$type" led the reader to the right tracker's data: Win for D04
  // and PassTile for D13, whose state was saved as a word and not a number.
  EXPECT_TRUE(dynamic_cast<EventTracker_Win::Data*>(read.DailiesData[0].GoalData.get()));
  EXPECT_EQ(read.DailiesData[0].State, EDailyState::Completed);
  EXPECT_TRUE(dynamic_cast<EventTracker_PassTile::Data*>(read.DailiesData[1].GoalData.get()));

  // Without the old dailies object the import still finishes with the defaults.
  const engine::Json bare = DailyMigration_1_36_0().Migrate(engine::json::Parse("{}"), engine::json::Parse("{}"));
  EXPECT_FALSE(bare.contains("DailiesData"));
}

TEST(DailySave, TheSanitizerPullsBothResetTimesBackToTheServerTime) {
  auto storage = std::make_shared<DailyStorage>();
  const engine::DateTime now = TimeManager::UtcNow();
  // One time is five hours ahead and the other one second, against a tolerance of ten seconds.
  storage->SetLastResetTime(now + engine::TimeSpan::FromHours(5));
  storage->SetLastWeeklyResetTime(now + engine::TimeSpan::FromSeconds(1));
  DailyTimestampSanitizer sanitizer(storage);
  const auto report = sanitizer.Sanitize(now, engine::TimeSpan::FromSeconds(10));
  EXPECT_EQ(report.Source, "dailies");
  // Just the time beyond the tolerance is counted and set to now. The weekly one, a second ahead,
  // passes as clock drift and keeps its value, as the last check shows.
  EXPECT_EQ(report.Count, 1);
  EXPECT_EQ(report.MaxAhead, engine::TimeSpan::FromHours(5));
  EXPECT_EQ(storage->LastResetTime(), now);
  EXPECT_EQ(storage->LastWeeklyResetTime(), now + engine::TimeSpan::FromSeconds(1));
}

// ---- manager

// Definitions of every period, answered as the provider would for the current season.
class FakeDefinitions final : public IDailyDataProvider {
 public:
  std::map<EDailyType, std::vector<DailyInfoData>> infos;

  std::vector<DailyInfoData> GetAvailableDailyInfos() const override { return GetAvailableInfos(EDailyType::Common); }
  std::vector<DailyInfoData> GetAvailableWeeklyInfos() const override { return GetAvailableInfos(EDailyType::Weekly); }
  std::vector<DailyInfoData> GetAvailableSeasonalInfos() const override {
    return GetAvailableInfos(EDailyType::Seasonal);
  }
  // A period that was never filled gives an empty list, and the lookup adds no entry to the map.
  std::vector<DailyInfoData> GetAvailableInfos(EDailyType type) const override {
    const auto found = infos.find(type);
    return found == infos.end() ? std::vector<DailyInfoData>() : found->second;
  }
  std::vector<DailyInfoData> GetInfosByEventId(const std::string&) const override { return {}; }
  std::vector<DailyInfoData> GetInfosByEventIdAndType(const std::string&, EDailyType) const override { return {}; }
  std::optional<DailyInfoData> GetDailyInfo(const std::string& id) const override {
    for (const auto& [type, list] : infos)
      for (const auto& info : list)
        if (info.DailyID == id) return info;
    return std::nullopt;
  }

  // Appends, so a second call with the same type and prefix would repeat the ids "d0", "d1" and so
  // on. Each task carries the same reward twice, which lets a claim show that equal rewards are
  // not merged.
  void Make(EDailyType type, int count, const std::string& prefix, int goal = 2) {
    for (int i = 0; i < count; ++i) {
      DailyInfoData info;
      info.DailyID = prefix + std::to_string(i);
      info.DailyType = type;
      info.Goal.type = EEventTrackerType::PassTile;
      info.Goal.Id = info.DailyID;
      info.Goal.value = goal;
      RewardContainer reward;
      reward.Id = "BPexp_S";
      info.Rewards = {reward, reward};
      infos[type].push_back(info);
    }
  }
};

class DailyManagerTest : public ::testing::Test {
 protected:
  DailyManagerTest() {
    MEvent::ClearAll();
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    // A season is set from the start because the seasonal handler is built in every test, even in
    // those that look at daily tasks alone.
    seasons->season = Season("season_a", "g1");
  }
  ~DailyManagerTest() override { GameConfigSO::inUse.reset(); }

  // The object and component are made once and kept, while the handlers are new at each call and
  // take whatever storage, definitions and pass the fixture holds at that moment. A second call
  // over the same storage therefore stands for the next session.
  DailyManager& Start() {
    if (!object) object = &engine::GameObject::Create("DailyManager");
    if (!manager) manager = &object->AddComponent<DailyManager>();
    manager->Construct(engine::di::Optional<IRewardController>(rewards), engine::di::Optional<IDailyStorage>(storage),
                       engine::di::List<IDailyHandler>{
                           std::make_shared<CommonDailyHandler>(storage, definitions, pass, nullptr),
                           std::make_shared<WeeklyDailyHandler>(storage, definitions, pass),
                           std::make_shared<SeasonalDailyHandler>(storage, definitions, pass, seasons)});
    manager->Init();
    return *manager;
  }
  // The ids run from T1_00 to T1_08 and start over, so the last part stays a single digit however
  // many tiles are passed.
  void PassTiles(int n) {
    for (int i = 0; i < n; ++i) {
      PlayEvent_PassTile passed;
      passed.tileID = "T1_0" + std::to_string(i % 9);
      MEvent::Trigger(passed);
    }
  }
  // Needs Start to have run, because manager is null before it.
  std::vector<std::string> Drawn(EDailyType type) const {
    std::vector<std::string> ids;
    for (const auto& d : manager->GetDailies(type)) ids.push_back(d->info.DailyID);
    return ids;
  }

  // Declared first, so it is destroyed last, after the services and the storage.
  testing_support::Harness harness;
  std::shared_ptr<DailyStorage> storage = std::make_shared<DailyStorage>();
  std::shared_ptr<FakeDefinitions> definitions = std::make_shared<FakeDefinitions>();
  std::shared_ptr<FakePass> pass = std::make_shared<FakePass>();
  std::shared_ptr<FakeSeasons> seasons = std::make_shared<FakeSeasons>();
  std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
  engine::GameObject* object = nullptr;
  DailyManager* manager = nullptr;
};

TEST_F(DailyManagerTest, EachPeriodDrawsItsLimitOfDistinctTasksAndSavesThem) {
  struct Case {
    int limit, available;
    std::size_t drawn;
  };
  // The number drawn is the smaller of limit and supply: 3 of 5 gives 3, a limit of 5 over 2 tasks
  // gives 2, and a limit of 0 draws none.
  for (const Case c : {Case{3, 5, 3}, Case{5, 2, 2}, Case{0, 4, 0}}) {
    SCOPED_TRACE(c.limit);
    // New storage per case, or the reset time saved by the case before would mean that no draw is
    // due. New definitions too, since Make would otherwise add "d0" a second time.
    storage = std::make_shared<DailyStorage>();
    definitions = std::make_shared<FakeDefinitions>();
    definitions->Make(EDailyType::Common, c.available, "d");
    pass->daily = c.limit;
    Start();
    const auto drawn = Drawn(EDailyType::Common);
    EXPECT_EQ(drawn.size(), c.drawn);
    // A set drops repeats, so equal sizes mean that no task was drawn twice.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), c.drawn);
    EXPECT_EQ(storage->Dailies().size(), c.drawn);
    // This holds for the limit of 0 as well: a draw that yields nothing still counts as done and
    // is not tried again at once.
    EXPECT_NE(storage->LastResetTime(), engine::DateTime::MinValue()) << "the draw is a reset and is saved";
    for (const auto& d : manager->GetDailies(EDailyType::Common)) EXPECT_EQ(d->state, EDailyState::Active);
  }
}

TEST_F(DailyManagerTest, ATaskCompletesOnceAtItsGoalAndPaysOnlyOnceClaimed) {
  definitions->Make(EDailyType::Common, 1, "d", 2);
  Start();
  std::vector<std::string> completed;
  // Subscribed under the fixture's address, which is the key that Unsubscribe takes at the end.
  MEvent::Subscribe<PlayEvent_DailyComplete>(this, [&](const PlayEvent_DailyComplete& e) { completed.push_back(e.dailyID); });
  std::vector<std::string> order;
  manager->OnDailyDetailsChanged.Subscribe([&](const Analytics::Data::DailyDetails& d) { order.push_back(*d.Status); });
  manager->OnDailiesUpdated.Subscribe([&] { order.push_back("updated"); });
  const DailyRef task = manager->GetDailies(EDailyType::Common).front();

  engine::LogCapture log;
  // The claim comes before any tile is passed: it pays nothing and logs a line naming the task.
  manager->ClaimRewards(task);
  EXPECT_TRUE(rewards->claims.empty()) << "an active task pays nothing";
  EXPECT_TRUE(log.ContainsPart("d0"));

  // The goal is 2, so the second tile completes the task and the other two must neither complete
  // it again nor send a second event.
  PassTiles(4);
  EXPECT_EQ(task->state, EDailyState::Completed) << "past the goal it stays completed";
  EXPECT_EQ(completed, (std::vector<std::string>{"d0"}));
  EXPECT_TRUE(manager->HasUnclaimedDailies());
  // The test asks for no save, so the manager must have stored the new state itself when the task
  // completed.
  EXPECT_EQ(storage->Dailies().front().State, EDailyState::Completed);

  // Forgets what completing the task reported, so that the list below holds the claim's notices
  // alone.
  order.clear();
  manager->ClaimRewards(task);
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].ids, (std::vector<std::string>{"BPexp_S", "BPexp_S"}));
  EXPECT_FALSE(rewards->claims[0].silent);
  // There is one context per reward, each naming the task that paid it.
  for (const CurrencyOpArgs& args : rewards->claims[0].contexts) {
    EXPECT_EQ(args.MechanicName, EMechanicName::Quest);
    EXPECT_EQ(args.MechanicDetail, EMechanicDetail::Daily);
    EXPECT_EQ(args.ObjectName, "d0");
  }
  // The status change is reported before the list update, so a listener to the update comes after
  // the claim has been recorded.
  EXPECT_EQ(order, (std::vector<std::string>{"collect", "updated"}));
  EXPECT_FALSE(manager->HasUnclaimedDailies());
  manager->ClaimRewards(task);
  EXPECT_EQ(rewards->claims.size(), 1u) << "a claimed task pays once";
  // The handler refers to a local vector, so it has to be gone before this function returns.
  MEvent::Unsubscribe(this);
}

TEST_F(DailyManagerTest, AResetDrawsAnewAndKeepsAnUnclaimedCompletedTaskUntilItsClaim) {
  // Six tasks with a limit of 2 leave enough undrawn ones for a full second draw beside the one
  // carried over.
  definitions->Make(EDailyType::Common, 6, "d", 1);
  pass->daily = 2;
  Start();
  const DailyRef done = manager->GetDailies(EDailyType::Common).front();
  // The flag stands in for the missing progress: no tile is passed, and UpdateDaily then completes
  // the task. The tester flag is set before that call.
  done->IsCompletedByCheat = true;
  GameConfigSO::inUse->IAmTester = true;
  manager->UpdateDaily(done);
  ASSERT_EQ(done->state, EDailyState::Completed);

  // A day later the next start resets: two new tasks, and the completed one stays, outside the limit.
  TimeManager::SetDebugOffset(engine::TimeSpan::FromSeconds(86400));
  Start();
  // The offset is global and would shift the time in later tests if it stayed.
  TimeManager::SetDebugOffset(engine::TimeSpan::Zero());
  const auto tasks = manager->GetDailies(EDailyType::Common);
  // Two newly drawn tasks plus the completed one that was carried over.
  ASSERT_EQ(tasks.size(), 3u);
  // Searched by id because the second start built its handlers anew, so the list may hold another
  // object than the one in done. The claim below uses the task found here.
  const auto carried = std::find_if(tasks.begin(), tasks.end(), [&](const DailyRef& d) { return d->info.DailyID == done->info.DailyID; });
  ASSERT_NE(carried, tasks.end());
  EXPECT_EQ((*carried)->state, EDailyState::Completed);
  EXPECT_TRUE(manager->HasUnclaimedDailies());

  manager->ClaimRewards(*carried);
  EXPECT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(manager->GetDailies(EDailyType::Common).size(), 2u) << "the carried task leaves with its claim";
  // The claimed task has left the save too, so it cannot come back at the next start.
  EXPECT_EQ(storage->Dailies().size(), 2u);
}

TEST_F(DailyManagerTest, TheTimersRunOnFramesAndTheTesterOperationsNeedTheTesterFlag) {
  definitions->Make(EDailyType::Common, 4, "d");
  definitions->Make(EDailyType::Seasonal, 2, "s");
  Start();
  // Seasonal tasks have no countdown, so their time left is zero and not a sign that a reset is
  // due.
  EXPECT_EQ(manager->GetTimeRemaining(EDailyType::Seasonal), engine::TimeSpan::Zero());
  // A full day is 86400 seconds; the 400 seconds of slack cover the time that passes while the
  // test runs.
  EXPECT_GT(manager->GetTimeRemaining(EDailyType::Common), engine::TimeSpan::FromSeconds(86000));
  int updates = 0;
  manager->OnDailiesUpdated.Subscribe([&] { ++updates; });

  // Six seconds are more than both the three-second wait and the five-second check, so an accepted
  // call would have shown by then.
  manager->ForceResetIn(EDailyType::Common, engine::TimeSpan::FromSeconds(3));
  manager->ForceReset(EDailyType::Seasonal);
  harness.RunFor(6);
  EXPECT_EQ(updates, 0) << "nothing happens without the tester flag";

  GameConfigSO::inUse->IAmTester = true;
  const auto before = storage->LastResetTime();
  manager->ForceResetIn(EDailyType::Common, engine::TimeSpan::FromSeconds(3));
  // At 4.5 seconds the three-second wait is over, but no check has come yet. One second more makes
  // 5.5, past the check at five, and gives one update.
  harness.RunFor(4.5);
  EXPECT_EQ(updates, 0) << "the first check comes five seconds after the call";
  harness.RunFor(1);
  EXPECT_EQ(updates, 1);
  EXPECT_NE(storage->LastResetTime(), before);
}

TEST_F(DailyManagerTest, SeasonalTasksAreDrawnOncePerSeasonEventId) {
  definitions->Make(EDailyType::Seasonal, 3, "s");
  struct Case {
    const char* stored;
    bool withTasks;
    const char* current;
    bool draws;
  };
  // A draw is due when the event id has changed, or when it is the same but no tasks are stored,
  // as with "1" and "1". An empty current id draws nothing and leaves the stored tasks alone.
  for (const Case c : {Case{"", false, "1", true}, Case{"1", false, "1", true}, Case{"season_a", true, "season_a", false},
                       Case{"season_a", true, "season_b", true}, Case{"season_a", true, "", false}}) {
    SCOPED_TRACE(std::string(c.stored) + " -> " + c.current);
    storage = std::make_shared<DailyStorage>();
    storage->SetCurrentEventId(c.stored);
    if (c.withTasks) {
      DailyData kept;
      kept.DailyID = "s2";
      kept.DailyType = EDailyType::Seasonal;
      // The stored progress has to be of the type that the definition's goal uses, which is
      // PassTile for all that Make creates.
      kept.GoalData = std::make_shared<EventTracker_PassTile::Data>();
      kept.State = EDailyState::Active;
      storage->SetSeasonalsData({kept});
    }
    // Set before Start, because the handlers compare the stored event id with the season while
    // they start.
    seasons->season = Season(c.current, "g1");
    Start();
    const auto ids = Drawn(EDailyType::Seasonal);
    if (c.draws) {
      // Two is the seasonal limit, from three definitions. The new event id is stored with the
      // draw, so the next start with that season finds it unchanged.
      EXPECT_EQ(ids.size(), 2u);
      EXPECT_EQ(storage->CurrentEventId(), c.current);
    } else {
      // The kept list holds one task, under the limit of 2, so a season that goes on is not topped
      // up.
      EXPECT_EQ(ids, (std::vector<std::string>{"s2"}));
    }
  }
}

}  // namespace dailies_tests
