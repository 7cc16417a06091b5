/*
 * Checks how many rewarded-ad views a player may use, and when spent views come back. The fixture
 * runs the controller over the real storage and settings provider, while the test drives the time,
 * the day rollover and the game's readiness. A test usually sets the time with At, calls Start so
 * the targets are filled, then uses or checks views and reads the record back from storage.
 * Records are written as views left, views shown, and the anchor time from which recovery is
 * counted. Separate tests cover the recovery arithmetic, the reading of the settings table and the
 * migration of old budgets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ERemoteConfigs.h"
#include "core/ITimeProvider.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/rx/Subject.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/ads/AdPermissionController.h"
#include "features/ads/AdRewardSettingsBinaryCodec.h"
#include "features/ads/AdRewardsMigration_1_36_0.h"
#include "features/ads/AdRewardsStorage.h"
#include "features/ads/RewardAdSettingsProvider.h"
#include "player/IGameReadiness.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace ad_permission_tests {

using engine::DateTime;

// Seconds default to zero because the scenarios mostly work in whole minutes; the kind is fixed to
// UTC, since the daily cap follows the UTC day.
DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
}

// The expected numbers below are worked out from these rows, so changing a row means recalculating
// the tests that use its target. MinigameReward regains a view every 600 seconds; GrannyTileReward
// has a daily limit below its maximum, so the cap can bite while views are left; the two rows with
// a RecoveryTime of 0 never refill with time.
constexpr const char* kTable = R"([
  {"Target": "MinigameReward", "MaxCount": 3, "RestoreStep": 1, "RecoveryTime": 600, "DailyLimit": 10, "RewardValue": 2},
  {"Target": "GrannyTileReward", "MaxCount": 3, "RestoreStep": 1, "RecoveryTime": 900, "DailyLimit": 2, "RewardValue": 1.5},
  {"Target": "Achievement", "MaxCount": 1, "RestoreStep": 1, "RecoveryTime": 0, "DailyLimit": 1, "RewardValue": 1},
  {"Target": "FightRestart", "MaxCount": 2, "RestoreStep": 1, "RecoveryTime": 0, "DailyLimit": 5, "RewardValue": 1}
])";

// Only the UTC-day rollover, fired by the test.
class DayClock final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, DateTime, engine::TimeSpan) override {}
  // The assignment does two jobs: it clears the out parameter and its value, false, is also the
  // answer.
  bool TryLoadEvent(const std::string&, bool& isExpired) override { return isExpired = false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  // Just the "UtcDay" key leads to the subject the test can fire; any other key gets a default
  // observable that is not connected to it.
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) override {
    return key == "UtcDay" ? day.AsObservable() : engine::rx::Observable<engine::rx::Unit>();
  }
  bool IsExpired(const std::string&) const override { return false; }
  DateTime GetEndTime(const std::string&) const override { return DateTime::MinValue(); }
  std::string FormatTimerString(engine::TimeSpan) const override { return {}; }
  std::string FormatTimerString(float) const override { return {}; }
  // Moving the harness clock past midnight does not fire this. A test that needs the rollover
  // while the game runs must call OnNext itself.
  engine::rx::Subject<engine::rx::Unit> day;
};

class Readiness final : public IGameReadiness {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

// Storage, clock and readiness exist before Start, so a test can seed records or hold the game
// back first. The provider and controller are built in Start and are null until then.
class PermissionTest : public ::testing::Test {
 protected:
  // Reads the table and starts the controller; it fills the targets on the next frame.
  void Start(const std::string& table = kTable) {
    configs = std::make_shared<OneTableConfigs>(ERemoteConfigs::AdRewardSettings, table);
    provider = std::make_shared<RewardAdSettingsProvider>(configs);
    provider->InitializeConfig();
    controller = std::make_shared<AdPermissionController>(provider, storage, clock, readiness);
    controller->Initialize();
    // The fill happens on a later frame, so without these frames a test would read storage before
    // the targets exist. If readiness is false, the controller is still waiting when Start
    // returns, and the test has to run more frames.
    harness.RunFrames(2);
  }
  // A missing record fails the test without stopping it, and the default data is then returned, so
  // a later mismatch may only be a consequence of that first failure.
  AdPermissionData Stored(EAdTarget target) {
    AdPermissionData data;
    EXPECT_TRUE(storage->TryGetPermission(target, data));
    return data;
  }
  void At(DateTime when) { harness.clock().SetUtcNow(when); }

  testing_support::Harness harness;
  std::shared_ptr<AdRewardsStorage> storage = std::make_shared<AdRewardsStorage>();
  std::shared_ptr<DayClock> clock = std::make_shared<DayClock>();
  std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<RewardAdSettingsProvider> provider;
  std::shared_ptr<AdPermissionController> controller;
};

// One view per whole period, up to the maximum; every elapsed period moves the anchor, the rest carries
// over; a clock gone back restarts the anchor; no recovery time, no refill.
TEST(AdPermissionRefill, RestoresWholePeriodsUpToTheMaximum) {
  const DateTime now = Utc(2026, 5, 1, 12, 0);
  // The recovery field is the period in seconds given to Refill, restored is the number of views
  // it should report, and after is the record it should leave behind.
  struct Case {
    const char* name;
    AdPermissionData before;
    std::int32_t recovery;
    std::int32_t restored;
    AdPermissionData after;
  };
  // With a period of 600 and a maximum of 3, 1300 seconds hold two whole periods: two views return
  // and the anchor moves 1200 seconds, leaving 100 to count towards the next. From 2 views, 6000
  // seconds are ten periods but just one view fits; the anchor still moves all ten, so no surplus
  // time is banked. A count of 5 is above the maximum and is neither raised nor cut down.
  const std::vector<Case> cases = {
      {"never with no recovery time", {0, 1, now - engine::TimeSpan::FromSeconds(99999)}, 0, 0,
       {0, 1, now - engine::TimeSpan::FromSeconds(99999)}},
      {"less than a period", {1, 0, now - engine::TimeSpan::FromSeconds(599)}, 600, 0,
       {1, 0, now - engine::TimeSpan::FromSeconds(599)}},
      {"two periods and a part", {0, 0, now - engine::TimeSpan::FromSeconds(1300)}, 600, 2,
       {2, 0, now - engine::TimeSpan::FromSeconds(100)}},
      {"capped at the maximum", {2, 0, now - engine::TimeSpan::FromSeconds(6000)}, 600, 1, {3, 0, now}},
      {"a full count 25 periods old", {3, 4, now - engine::TimeSpan::FromSeconds(25 * 600 + 30)}, 600, 0,
       {3, 4, now - engine::TimeSpan::FromSeconds(30)}},
      {"last show ahead of now", {1, 0, now + engine::TimeSpan::FromSeconds(5000)}, 600, 0, {1, 0, now}},
      {"above the maximum", {5, 0, now - engine::TimeSpan::FromSeconds(1200)}, 600, 0, {5, 0, now}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refill edits the record in place, so it works on a copy; both the returned number and the
    // changed record are checked.
    AdPermissionData data = c.before;
    EXPECT_EQ(AdPermissionController::Refill(data, now, c.recovery, 3), c.restored);
    EXPECT_EQ(data, c.after);
  }
}

// Three uses a minute apart: the last use restarts the clock, so 10:11 has no view and 10:12 one.
TEST_F(PermissionTest, EachUseRestartsTheRegenerationClock) {
  At(Utc(2026, 5, 1, 9, 0));
  Start();
  for (int minute : {0, 1, 2}) {
    // The uses fall at 10:00, 10:01 and 10:02 and take the count from 3 to 0. The check before
    // each one is an ASSERT, because the later times mean nothing if a use was refused.
    At(Utc(2026, 5, 1, 10, minute));
    ASSERT_TRUE(controller->HasPermission(EAdTarget::MinigameReward));
    controller->UsePermission(EAdTarget::MinigameReward);
  }
  // 10:11 is 540 seconds after the last use, short of the 600 needed, and 10:12 is exactly 600.
  // Had the clock kept running from the first use at 10:00, a view would already have been back at
  // 10:10.
  At(Utc(2026, 5, 1, 10, 11));
  EXPECT_FALSE(controller->HasPermission(EAdTarget::MinigameReward));
  At(Utc(2026, 5, 1, 10, 12));
  EXPECT_TRUE(controller->HasPermission(EAdTarget::MinigameReward));
  // The refill adds a view left but does not touch the views shown, which stay at 3 and go on
  // counting towards the daily limit. The anchor moves by one period, from 10:02 to 10:12.
  EXPECT_EQ(Stored(EAdTarget::MinigameReward), (AdPermissionData{1, 3, Utc(2026, 5, 1, 10, 12)}));

  // The status shows the stored count until a check refills it.
  At(Utc(2026, 5, 1, 14, 0));
  // 14:00 is 228 minutes after the anchor, so 22 whole periods are waiting, yet the status still
  // reports 1. A caller that needs the refilled number has to call HasPermission first.
  const AdPermitionStatus status = controller->GetPermissionStatus(EAdTarget::MinigameReward);
  EXPECT_EQ(status.availableAds, 3);
  EXPECT_EQ(status.currentAds, 1);

  // A use with nothing left is refused and stores nothing; a refund gives the view back within bounds.
  At(Utc(2026, 5, 1, 10, 12));
  // The time is back at the 10:12 anchor, so no period has elapsed and the use cannot regain a
  // view before it is refused.
  controller->SetAvailable(EAdTarget::MinigameReward, 0);
  engine::LogCapture log;
  controller->UsePermission(EAdTarget::MinigameReward);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[AdPermissionController] UsePermission(MinigameReward): Нет "
                                                   "доступных разрешений! Вызови HasPermission перед UsePermission."));
  EXPECT_EQ(Stored(EAdTarget::MinigameReward).CountShowed, 3);
  controller->RefundPermission(EAdTarget::MinigameReward);
  // The refund reverses both counters, 0 to 1 left and 3 to 2 shown, so a refunded view no longer
  // weighs on the daily limit. The anchor stays where it was.
  EXPECT_EQ(Stored(EAdTarget::MinigameReward), (AdPermissionData{1, 2, Utc(2026, 5, 1, 10, 12)}));
}

// The daily cap holds while views are left, until the UTC day rolls over; a target without recovery time
// gets nothing back by itself, even on a new day.
TEST_F(PermissionTest, TheDailyCapHoldsUntilTheDayRollsOver) {
  At(Utc(2026, 5, 1, 20, 0));
  Start();
  // Two uses leave GrannyTileReward with 1 of 3 views but at its daily limit of 2, and leave
  // FightRestart with none of its 2, far from its limit of 5. The two targets are then blocked for
  // different reasons.
  for (int i = 0; i < 2; ++i) controller->UsePermission(EAdTarget::GrannyTileReward);
  for (int i = 0; i < 2; ++i) controller->UsePermission(EAdTarget::FightRestart);
  At(Utc(2026, 5, 1, 23, 0));
  // Three hours hold twelve periods of 900 seconds, enough to fill the count. The check stores
  // that refill and still answers false because of the cap, which is why the record read next
  // shows 3.
  EXPECT_FALSE(controller->HasPermission(EAdTarget::GrannyTileReward)) << "two views today of two";
  EXPECT_EQ(Stored(EAdTarget::GrannyTileReward).CountLeft, 3) << "though the views came back";
  At(Utc(2026, 5, 2, 0, 0));
  // The rollover clears the views shown but gives no views back. That is enough for
  // GrannyTileReward, which has views left, and not for FightRestart, which has none.
  clock->day.OnNext();
  EXPECT_TRUE(controller->HasPermission(EAdTarget::GrannyTileReward));
  EXPECT_FALSE(controller->HasPermission(EAdTarget::FightRestart)) << "no recovery time: nothing comes back";
  // An explicit reset is what brings the views back for a target that has no recovery time.
  controller->ResetPermission(EAdTarget::FightRestart);
  EXPECT_TRUE(controller->HasPermission(EAdTarget::FightRestart));
}

// Always-permitted targets answer true and are never booked; the other operations still act on them.
// Raised above the maximum by hand, the count keeps its clock until back within it.
TEST_F(PermissionTest, AlwaysPermittedTargetsAndCountsAboveTheMaximum) {
  At(Utc(2026, 5, 1, 9, 0));
  Start();
  // The row allows one view and one a day, so two booked uses could not leave the record equal to
  // this snapshot.
  const AdPermissionData achievement = Stored(EAdTarget::Achievement);
  controller->UsePermission(EAdTarget::Achievement);
  controller->UsePermission(EAdTarget::Achievement);
  EXPECT_TRUE(controller->HasPermission(EAdTarget::Achievement));
  EXPECT_TRUE(controller->HasPermission(EAdTarget::DailyFinalReward)) << "even without a row";
  EXPECT_EQ(Stored(EAdTarget::Achievement), achievement);
  controller->SetWatched(EAdTarget::Achievement, 7);
  EXPECT_EQ(Stored(EAdTarget::Achievement).CountShowed, 7);

  // The count of 5 lies above the maximum of 3. At 9:35 three whole periods have passed since
  // 9:00, so the anchor goes to 9:30 and no view is added; the use then takes 5 to 4 and leaves
  // the anchor alone.
  controller->SetAvailable(EAdTarget::MinigameReward, 5);
  At(Utc(2026, 5, 1, 9, 35));
  controller->UsePermission(EAdTarget::MinigameReward);
  EXPECT_EQ(Stored(EAdTarget::MinigameReward), (AdPermissionData{4, 1, Utc(2026, 5, 1, 9, 30)}))
      << "the anchor moved by whole periods only";
  // Only six minutes have passed since 9:30, so no period is due. The use from 4 keeps the anchor,
  // while the next one starts from 3, which is within the maximum, and sets the anchor to the
  // present 9:36.
  At(Utc(2026, 5, 1, 9, 36));
  controller->UsePermission(EAdTarget::MinigameReward);
  EXPECT_EQ(Stored(EAdTarget::MinigameReward), (AdPermissionData{3, 2, Utc(2026, 5, 1, 9, 30)}));
  controller->UsePermission(EAdTarget::MinigameReward);
  EXPECT_EQ(Stored(EAdTarget::MinigameReward), (AdPermissionData{2, 3, Utc(2026, 5, 1, 9, 36)}))
      << "from 3 the use restarts the clock";
}

// A check changes the save only when it refills; a target without a row or record is refused with an error.
TEST_F(PermissionTest, ChecksStoreOnlyRefillsAndUnknownTargetsAreRefused) {
  At(Utc(2026, 5, 1, 9, 0));
  Start();
  int saves = 0;
  // Subscribed after Start, so the records written while the targets were filled are not counted.
  storage->OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  EXPECT_TRUE(controller->HasPermission(EAdTarget::MinigameReward));
  EXPECT_EQ(saves, 0);
  controller->UsePermission(EAdTarget::MinigameReward);
  EXPECT_EQ(saves, 1);
  // Fifteen minutes hold one whole period, which takes the count from 2 back to 3; that change is
  // the second save.
  At(Utc(2026, 5, 1, 9, 15));
  EXPECT_TRUE(controller->HasPermission(EAdTarget::MinigameReward));
  EXPECT_EQ(saves, 2) << "the refill is stored";

  // Neither target has a row in the table or a seeded record. The log is captured anew for each,
  // so a message about the first cannot satisfy the check for the second.
  for (EAdTarget target : {EAdTarget::QuestReward, EAdTarget::OfflineBonus}) {
    engine::LogCapture log;
    EXPECT_FALSE(controller->HasPermission(target));
    controller->UsePermission(target);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[AdPermissionController] HasPermission(" +
                                                         engine::Enum::ToString(target) + "): Нет данных для этой цели!"));
  }
  // Being refused must not create a record as a side effect.
  AdPermissionData none;
  EXPECT_FALSE(storage->TryGetPermission(EAdTarget::QuestReward, none));
}

// At start every configured target gets a full budget; a stored one is refilled, and views of a day whose
// midnight passed while the game was closed are cleared. Targets without a row keep their record.
TEST_F(PermissionTest, StartFillsNewTargetsAndClearsViewsOfAnEarlierDay) {
  // Seeded before Start, as records from an earlier session. By 00:10 the first has waited twenty
  // minutes, two periods, and was last used before midnight, so it becomes 2 left and 0 shown. The
  // second was used at 00:05 the same day and is short of its 900 seconds, so it stays unchanged.
  storage->SetPermission(EAdTarget::MinigameReward, AdPermissionData{0, 9, Utc(2026, 5, 1, 23, 50)});
  storage->SetPermission(EAdTarget::GrannyTileReward, AdPermissionData{1, 2, Utc(2026, 5, 2, 0, 5)});
  storage->SetPermission(EAdTarget::JailTile, AdPermissionData{1, 1, Utc(2026, 4, 1, 0, 0)});
  readiness->ready = false;
  At(Utc(2026, 5, 2, 0, 10));
  Start();
  EXPECT_FALSE(controller->IsReady()) << "waits for the game";
  // Start already ran its frames while the game was not ready, so new frames are needed for the
  // controller to notice the change.
  readiness->ready = true;
  harness.RunFrames(2);
  ASSERT_TRUE(controller->IsReady());
  EXPECT_EQ(Stored(EAdTarget::MinigameReward), (AdPermissionData{2, 0, Utc(2026, 5, 2, 0, 10)}));
  EXPECT_EQ(Stored(EAdTarget::GrannyTileReward), (AdPermissionData{1, 2, Utc(2026, 5, 2, 0, 5)}));
  // FightRestart was not seeded, so its record is new and takes its 2 views from MaxCount.
  const AdPermissionData created = Stored(EAdTarget::FightRestart);
  EXPECT_EQ(created.CountLeft, 2);
  EXPECT_EQ(created.CountShowed, 0);
  EXPECT_GE(created.LastShowTime, Utc(2026, 5, 2, 0, 10)) << "a new budget starts its clock at the start";
  EXPECT_LT(created.LastShowTime, Utc(2026, 5, 2, 0, 10, 1));
  EXPECT_EQ(Stored(EAdTarget::JailTile), (AdPermissionData{1, 1, Utc(2026, 4, 1, 0, 0)}));
}

// A table naming a target twice, or none at all, leaves the provider uninitialised with an error.
TEST(RewardAdSettingsProviderTest, RefusesDuplicateTargetsAndAMissingTable) {
  struct Case {
    const char* name;
    std::string payload;
    bool initialized;
  };
  const std::vector<Case> cases = {
      {"shipped shape", kTable, true},
      {"duplicate", R"([{"Target":"FightRestart","MaxCount":1},{"Target":"FightRestart","MaxCount":2}])", false},
      {"missing", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture and a fresh provider for each case keep the errors of one table from being
    // counted against the next.
    engine::LogCapture log;
    RewardAdSettingsProvider provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::AdRewardSettings, c.payload));
    provider.InitializeConfig();
    EXPECT_EQ(provider.IsInitialized(), c.initialized);
    EXPECT_EQ(log.Lines(engine::LogType::Error).empty(), c.initialized);
  }
  RewardAdSettingsProvider provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::AdRewardSettings, kTable));
  provider.InitializeConfig();
  EXPECT_EQ(provider.GetAllSettings().size(), 4u);
  EXPECT_EQ(provider.GetRewardValue(EAdTarget::GrannyTileReward), 1.5f);
  ASSERT_NE(provider.GetSettings(EAdTarget::MinigameReward), nullptr);
  EXPECT_EQ(provider.GetSettings(EAdTarget::MinigameReward)->RecoveryTime, 600);
  // A target without a row yields null rather than a default row, so callers must check before
  // reading fields.
  EXPECT_EQ(provider.GetSettings(EAdTarget::OfflineBonus), nullptr);

  RewardContainer coins;
  coins.ItemType = EItemType::RUB;
  RewardContainer card;
  card.ItemType = EItemType::ConcreteDromak;
  // A list can be multiplied only if every reward in it can: one card spoils the pair, while an
  // empty list passes because nothing in it objects.
  EXPECT_TRUE(provider.IsMultipliable(coins));
  EXPECT_FALSE(provider.IsMultipliable(card));
  EXPECT_TRUE(provider.IsMultipliable(std::vector<RewardContainer>{}));
  EXPECT_FALSE(provider.IsMultipliable(std::vector<RewardContainer>{coins, card}));
}

// The legacy budgets are taken as they stand; without them, or with no object, the model starts empty.
TEST(AdRewardsMigrationTest, TakesTheLegacyBudgetsOrStartsEmpty) {
  struct Case {
    const char* legacy;
    std::size_t targets;
  };
  // The second case has no AdPermissions key, and the third has a number where an object is
  // expected; both must give an empty model, not a failure.
  const std::vector<Case> cases = {
      {R"({"AdPermissions":{"FightRestart":{"CountLeft":1,"CountShowed":2,"LastShowTime":"2026-03-01T10:00:00Z"}}})", 1},
      {R"({"Other":1})", 0},
      {R"({"AdPermissions":7})", 0},
  };
  AdRewardsMigration_1_36_0 migration;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::LogCapture log;
    const engine::Json result =
        migration.Migrate(engine::json::Parse(R"({"Version":"1.36.0"})"), engine::json::Parse(c.legacy));
    // The migrated JSON is written to text and read back with the save settings, which shows that
    // the result can be loaded as a model and not merely that it has the right keys.
    auto model = engine::serialization::Deserialize<AdRewardsModel>(engine::json::Write(result), SaveJsonSettings());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->AdPermissions.size(), c.targets);
  }
  // The version the migration leads to must agree with the one a new model carries.
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<AdRewardsModel>());
  EXPECT_EQ(AdRewardsModel().Version, "1.36.0");
}

}  // namespace ad_permission_tests
