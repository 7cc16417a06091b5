/*
 * Tests the debug console commands for ad views and for the mediation debugger by typing them as a
 * player would and reading the stored record, the answer or the log. The fixture builds a working
 * permission controller from a one-row config; the separate tests cover a missing controller, a
 * Prod build and a debugger asked for too early. Game time and the manager are shared global
 * state, so tests reset or rebuild them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ERemoteConfigs.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "features/ads/AdManager.h"
#include "features/ads/AdPermissionCheats.h"
#include "features/ads/AdPermissionController.h"
#include "features/ads/AdRewardsStorage.h"
#include "features/ads/MediationDebugCheats.h"
#include "features/ads/RewardAdSettingsProvider.h"
#include "features/ads/tests/AdsTestSupport.h"
#include "features/offers/IAdPermissionController.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace ad_permission_cheats_tests {

using ads_test_support::Config;
using engine::DateTime;

// A fixed start time makes the stored show times predictable.
const DateTime kNow(2026, 5, 2, 9, 30, 0, 0, engine::DateTimeKind::Utc);

// The offline bonus has three views; the controller is found through the locator as in the game.
class AdPermissionCheatsTest : public ::testing::Test {
 protected:
  // Sets the clock before the controller is built, because the first record takes its time from
  // it. The container must hold the controller before the locator is made over it, and the
  // commands look it up through that locator.
  AdPermissionCheatsTest() {
    TimeManager::ResetForTests();
    harness.clock().SetUtcNow(kNow);
    auto configs = std::make_shared<OneTableConfigs>(
        ERemoteConfigs::AdRewardSettings,
        R"([{"Target": "OfflineBonus", "MaxCount": 3, "RestoreStep": 1, "RecoveryTime": 600, "DailyLimit": 10, "RewardValue": 2}])");
    auto provider = std::make_shared<RewardAdSettingsProvider>(configs);
    provider->InitializeConfig();
    controller = std::make_shared<AdPermissionController>(provider, storage, nullptr, nullptr);
    controller->Initialize();
    harness.RunFrames(2);
    container.Bind<IAdPermissionController>().FromInstance(
        std::static_pointer_cast<IAdPermissionController>(controller));
    locator = std::make_unique<ServiceLocator>(container);
    // A local object that ends with the constructor; the commands it registers stay in the console
    // and are used by the tests.
    AdPermissionCheats registering(console, Config(EBuildEnvironment::Dev));
  }
  // The locator goes first, so nothing can look up the controller while it is being disposed. The
  // time reset keeps a debug offset from reaching the next test.
  ~AdPermissionCheatsTest() override {
    locator.reset();
    controller->Dispose();
    TimeManager::ResetForTests();
  }
  // Also fails the test if there is no record, instead of quietly returning an empty one.
  AdPermissionData Stored() {
    AdPermissionData data;
    EXPECT_TRUE(storage->TryGetPermission(EAdTarget::OfflineBonus, data));
    return data;
  }
  // Joins the answer lines with line breaks. A command that prints nothing gives an empty string,
  // which the tests read as success.
  std::string Run(const std::string& line) {
    std::string text;
    for (const std::string& answer : console->Execute(line).lines)
      text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  testing_support::Harness harness{1.0};
  std::shared_ptr<AdRewardsStorage> storage = std::make_shared<AdRewardsStorage>();
  std::shared_ptr<AdPermissionController> controller;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

// Views counted and views left are set as typed; "ad_cl" gives the offline bonus its full three views
// again, none counted, from the game's now.
TEST_F(AdPermissionCheatsTest, SetsTheCountsAndTheResetRestoresTheFullViews) {
  // The time is compared with itself, so only the counts matter here: three left, none shown.
  ASSERT_EQ(Stored(), (AdPermissionData{3, 0, Stored().LastShowTime}));
  // ad_av sets the views left and ad_w the views shown. Neither touches the other, as the 0 and 7
  // below prove.
  EXPECT_EQ(Run("ad_av OfflineBonus 0"), "");
  EXPECT_EQ(Run("ad_w OfflineBonus 7"), "");
  EXPECT_EQ(Stored().CountLeft, 0);
  EXPECT_EQ(Stored().CountShowed, 7);
  // With no views left the permission is gone, which gives the reset something to restore.
  EXPECT_FALSE(controller->HasPermission(EAdTarget::OfflineBonus));

  // Moves the game's time away from the harness clock, so a reset that ignored the offset would
  // store a time 3 minutes too early.
  TimeManager::SetDebugOffset(engine::TimeSpan::FromMinutes(3));
  EXPECT_EQ(Run("ad_cl OfflineBonus"), "");
  EXPECT_EQ(Stored(), (AdPermissionData{3, 0, TimeManager::UtcNow()})) << "the game's now, offset and all";
  EXPECT_GT(Stored().LastShowTime, kNow.AddMinutes(3));
  EXPECT_TRUE(controller->HasPermission(EAdTarget::OfflineBonus));
}

// Only the exact name of a target is one: another case, a number or an unknown text is the error line and
// the record stays; a wrong argument count or type is the console's error line.
TEST_F(AdPermissionCheatsTest, AnythingButTheExactTargetNameIsAnErrorAndChangesNothing) {
  // Leaves one view instead of the full three, so a reset wrongly carried out by a bad line would
  // change the record.
  Run("ad_av OfflineBonus 1");
  const AdPermissionData before = Stored();
  struct Case {
    const char* line;
    const char* answer;
  };
  for (const Case& c :
       {Case{"ad_cl offlinebonus", "Error: ArgumentException: Requested value 'offlinebonus' was not found."},
        Case{"ad_cl 11", "Error: ArgumentException: Requested value '11' was not found."},
        Case{"ad_w Offline 2", "Error: ArgumentException: Requested value 'Offline' was not found."},
        Case{"ad_av OfflineBonus many", "Error: "}, Case{"ad_w OfflineBonus", "Error: "},
        Case{"ad_cl", "Error: "}}) {
    SCOPED_TRACE(c.line);
    const std::string answer = Run(c.line);
    // Compares only the beginning of the answer. Cases that expect just "Error: " accept whatever
    // text the console adds after it.
    EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << answer;
    EXPECT_EQ(Stored(), before);
  }
}

// Without the permission controller each command names it; a Prod build has none of the commands.
TEST(AdPermissionCheatsUnbound, EachCommandNamesTheMissingControllerAndProdHasNone) {
  // The locator is installed but no permission controller is bound, so the commands exist and
  // their lookup finds nothing.
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  auto console = std::make_shared<engine::console::DebugConsole>();
  // Uses Stage where the fixture uses Dev: both builds get the commands.
  AdPermissionCheats registering(console, Config(EBuildEnvironment::Stage));
  for (const char* line : {"ad_w OfflineBonus 1", "ad_av OfflineBonus 1", "ad_cl OfflineBonus"}) {
    SCOPED_TRACE(line);
    engine::LogCapture log;
    // The console still reports the line as carried out; the missing controller shows only in the
    // error log.
    EXPECT_TRUE(console->Execute(line).ok);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "[AdPermissionCheats]: IAdPermissionController is not bound"));
  }
  container.Dispose();

  auto prod = std::make_shared<engine::console::DebugConsole>();
  // The console may have commands of its own, so the count is compared with this one and not with
  // zero.
  const std::size_t own = prod->Commands().size();
  AdPermissionCheats none(prod, Config(EBuildEnvironment::Prod));
  MediationDebugCheats noDebugger(prod, Config(EBuildEnvironment::Prod));
  EXPECT_EQ(prod->Commands().size(), own);
}

// The debugger opens on the running network only; before the manager or its network it warns.
TEST(MediationDebugCheatsTest, OpensTheRunningNetworksDebuggerOrWarnsBeforeIt) {
  testing_support::Harness harness;
  ads_test_support::AdsAllowed allowed;
  auto console = std::make_shared<engine::console::DebugConsole>();
  MediationDebugCheats registering(console, Config(EBuildEnvironment::Dev));
  // The same text is expected in two states: no manager at all, and a manager that has not run
  // Init.
  const char* warning = "[ad_debugger] AdManager ещё не готов — реклама не инициализирована.";
  {
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute("ad_debugger").ok);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << "no manager";
  }
  auto first = std::make_shared<sdk::ads::FakeFirstMediationSdk>();
  auto manager = std::make_unique<Monetization::Ads::AdManager>(
      nullptr, std::make_shared<ads_test_support::Premium>(), ads_test_support::MaxKeys(), first,
      std::make_shared<sdk::ads::FakeSecondMediationSdk>(), Config(EBuildEnvironment::Prod),
      std::make_shared<UserSettingsStorage>());
  {
    // A new capture, so the warning logged in the first block cannot satisfy this check.
    engine::LogCapture log;
    console->Execute("ad_debugger");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << "no network before Init";
  }
  manager->Init();
  manager->StartSdk();
  EXPECT_TRUE(console->Execute("ad_debugger").ok);
  // Exactly one: the two early attempts only warned and never reached the SDK.
  EXPECT_EQ(first->debuggerShows, 1);
}

}  // namespace ad_permission_cheats_tests
