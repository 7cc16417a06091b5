/*
 * Drives four SDK state controllers against fake SDKs and compares the journal each fake keeps
 * with the operations expected of it. The tests hand over consent, ids and attributions before or
 * after InitializeSDK, because what a controller keeps, sends or loses depends on that order.
 * Callbacks fired on a fake travel through the controller and end as strings in the recorders'
 * seen lists. The fixture owns the harness, settings, recorders and consent store, while each test
 * builds its own controllers and fakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/MainThread.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "platform/AttributionStateController.h"
#include "platform/GameStatsStateController.h"
#include "platform/IAnalyticsBuildConfig.h"
#include "platform/IAttributionIdController.h"
#include "platform/IExternalAttributionReporter.h"
#include "platform/UserSettingsStorage.h"
#include "platform/MetricsStateController.h"
#include "platform/TrackerStateController.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/Harness.h"

namespace analytics_sdk_state_controllers_tests {

using Strings = std::vector<std::string>;

// Flattens both kinds of report into one list of prefixed strings, so one comparison shows which
// kind arrived, with what content and in what order.
class RecordingReporter : public IExternalAttributionReporter {
 public:
  void ReportAttributionConversion(const std::string& json) override { seen.push_back("conversion " + json); }
  void ReportTrackerAttribution(const TrackerAttributionData& a) override {
    // An absent network is recorded as the text null, so the report still leaves an entry in the
    // list.
    seen.push_back("tracker " + a.Network.value_or("null"));
  }
  Strings seen;
};

class RecordingIds : public IAttributionIdController {
 public:
  void SetAttributionId(const std::string& source, const std::string& id) override { seen.push_back(source + "=" + id); }
  Strings seen;
};

// Answers every build question with a constant. The metrics test expects the 42 to come back as
// appBuildNumber.
class FixedBuild : public IAnalyticsBuildConfig {
 public:
  bool IsDebug() const override { return true; }
  std::int32_t BundleCode() const override { return 42; }
  bool IsProdEnvironment() const override { return false; }
  bool IsBrasswickVariant() const override { return false; }
  bool IsRuStore() const override { return false; }
  std::int32_t SessionTimeout() const override { return 1800; }
  bool IsNewInstall() const override { return true; }
};

class StateControllersTest : public ::testing::Test {
 protected:
  // The body runs after the member initializers, so the settings are already parsed and the
  // recorders exist when the harness boots.
  StateControllersTest() { h.Boot(); }
  // Reads the result only after the task has completed. A task that is still pending counts as not
  // started; nothing here waits for it.
  static bool Started(engine::Task<bool> task) { return task.IsCompleted() && task.Result(); }

  testing_support::Harness h;
  // Covers the first three SDKs only. The game analytics test passes its keys to the controller
  // directly.
  std::shared_ptr<const sdk::SdkSettings> settings = sdk::SdkSettings::FromJson(engine::Json::parse(
      R"({"analytics":{"attribution1":{"devKey":"DEVKEY0123456789abcdef"},
          "attribution2":{"appToken":"apptoken0123","socialAppId":"1234567890123456"},
          "metrics":{"apiKey":"00000000-1111-2222-3333-444444444444"}}})"));
  std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
  std::shared_ptr<RecordingIds> ids = std::make_shared<RecordingIds>();
  std::shared_ptr<UserSettingsStorage> consent = std::make_shared<UserSettingsStorage>();
  // The receiver objects made from the installer's template.
  std::vector<std::shared_ptr<AttributionCallbackReceiver>> receiversMade;
  // The lambda captures the fixture through this and fills receiversMade, so it may only be called
  // while the fixture is alive.
  std::shared_ptr<AttributionCallbackReceiverTemplate> receiverTemplate =
      std::make_shared<AttributionCallbackReceiverTemplate>(AttributionCallbackReceiverTemplate{[this] {
        // The list shares ownership, so a receiver from an earlier pass stays alive and a later
        // one cannot turn up at the same address. That keeps the pointer comparisons in the tests
        // meaningful.
        receiversMade.push_back(std::make_shared<AttributionCallbackReceiver>());
        return receiversMade.back();
      }});
};

TEST_F(StateControllersTest, TheFirstAttributionSdkStartsOnceWithTheStoredConsentAndPassesItsConversionOn) {
  for (const bool given : {false, true}) {
    SCOPED_TRACE(given);
    // Stored before the start, because the controller sends consent between init and start and
    // this test never updates it afterwards.
    consent->SetConsentGiven(given);
    // A new fake and controller for each pass, so the journal holds the operations of one
    // controller only.
    auto sdk = std::make_shared<sdk::analytics::FakeFirstAttributionSdk>();
    AttributionStateController controller({reporter}, sdk, consent, receiverTemplate, settings);
    ASSERT_TRUE(Started(controller.InitializeSDK(true)));
    const auto receiver = controller.Receiver();
    // The repeated call passes a different flag and still reports success. The four operations
    // checked below show that it sent nothing more.
    ASSERT_TRUE(Started(controller.InitializeSDK(false)));
    EXPECT_EQ(controller.Receiver(), receiver) << "a second start makes no second receiver";
    ASSERT_FALSE(receiversMade.empty());
    EXPECT_EQ(receiver, receiversMade.back()) << "made from the bound template";
    // receiversMade belongs to the fixture and grows over the passes: one receiver after the pass
    // without consent, two after the pass with it.
    EXPECT_EQ(receiversMade.size(), given ? 2u : 1u);
    EXPECT_EQ(sdk->Journal().Ops(), (Strings{"attribution1.debug_log", "attribution1.init", "attribution1.consent",
                                             "attribution1.start"}));
    // Lines run parallel to the operations above, so index 1 is the init and index 2 the consent.
    const auto lines = sdk->Journal().Lines();
    EXPECT_EQ(lines[1]["devKey"], sdk->ReceivedDevKey());
    EXPECT_EQ(lines[1]["devKey"].get<std::string>().find("DEVKEY"), std::string::npos) << "the key is never written";
    // This flag is true for both answers; only the three fields after it follow the stored
    // consent.
    EXPECT_EQ(lines[2]["isSubjectToGdpr"], true);
    EXPECT_EQ(lines[2]["dataUsage"], given);
    EXPECT_EQ(lines[2]["adsPersonalization"], given);
    EXPECT_EQ(lines[2]["adStorage"], given);
    // Both passes share the reporter, so it is emptied to leave only the conversion fired in this
    // pass.
    reporter->seen.clear();
    sdk->FireConversionData(R"({"status":"organic"})");
    EXPECT_EQ(reporter->seen, (Strings{R"(conversion {"status":"organic"})"}));
    EXPECT_EQ(controller.GetAttributionDeviceId(), sdk->GetDeviceId());
  }
}

TEST_F(StateControllersTest, TheSecondAttributionSdkPassesItsIdAndAttributionOnTheMainThread) {
  sdk::analytics::FakeSecondAttributionSdk second;
  // The fake lives on the stack, so the shared pointer gets a deleter that does nothing. The fake
  // is declared before the controller and therefore outlives it.
  auto sdk = std::shared_ptr<sdk::analytics::ISecondAttributionSdk>(&second, [](auto*) {});
  TrackerStateController controller({ids}, {reporter}, sdk, consent, settings);
  // Both calls come before the start and journal nothing, but they differ later: the id is kept
  // and is found among the globals at the end of the test.
  controller.SetupConsents();
  controller.SetupCustomerId("early");
  EXPECT_TRUE(second.journal.Lines().empty()) << "consent before the start sends nothing";
  ASSERT_TRUE(Started(controller.InitializeSDK(true)));
  ASSERT_TRUE(Started(controller.InitializeSDK(true)));
  EXPECT_EQ(second.journal.Ops(), (Strings{"attribution2.init"})) << "one start";
  EXPECT_EQ(second.journal.Lines()[0]["environment"], "Sandbox");
  EXPECT_EQ(second.journal.Lines()[0]["appToken"].get<std::string>().find("apptoken"), std::string::npos);

  // Fires both callbacks from a second thread to show that the controller defers them instead of
  // calling the recorders there.
  std::thread worker([&] {
    second.FireDeviceId("device-7");
    second.FireAttributionChanged({.network = "Organic"});
  });
  // Joining first guarantees that both callbacks have been fired, so the empty list checked next
  // means deferred and not merely late.
  worker.join();
  EXPECT_TRUE(ids->seen.empty()) << "nothing is passed on off the main thread";
  // Running frames on the main thread is what delivers the deferred callbacks.
  h.RunFrames(2);
  EXPECT_EQ(ids->seen, (Strings{"attribution2_id=device-7"}));
  EXPECT_EQ(reporter->seen, (Strings{"tracker Organic"}));
  // The result of this further start is not needed, so its task is let go explicitly.
  controller.InitializeSDK(true).Forget();
  second.FireDeviceId("");
  h.RunFrames(2);
  // The one entry is still device-7 from before.
  EXPECT_EQ(ids->seen.size(), 1u) << "an empty id reaches nobody";

  for (const bool given : {false, true}) {
    consent->SetConsentGiven(given);
    controller.SetupConsents();
    // After the start each SetupConsents call adds a line, so the last line belongs to this pass.
    const engine::Json sharing = second.journal.Lines().back();
    EXPECT_EQ(sharing["enabled"], given);
    // Searches for text that must be absent. With consent given, no option may be "0"; with
    // consent refused, ad_user_data may not be paired with "1".
    EXPECT_EQ(sharing["options"].dump().find(given ? "\"0\"" : "\"ad_user_data\",\"1\""), std::string::npos)
        << sharing.dump();
  }
  EXPECT_EQ(second.globals["customer_id"], "early");
  controller.SetupCustomerId("");
  EXPECT_EQ(second.globals["customer_id"], "early") << "an empty id is ignored";
  controller.SetupCustomerId("player-1");
  EXPECT_EQ(second.globals["customer_id"], "player-1");
}

TEST_F(StateControllersTest, TheMobileAnalyticsKeepsTheUserIdAndAttributionsUntilItsActivation) {
  auto sdk = std::make_shared<sdk::analytics::FakeMobileAnalytics>();
  MetricsStateController controller(std::make_shared<FixedBuild>(), sdk, settings);
  // Ids overwrite each other while they wait, but attributions pile up. The four calls before the
  // start therefore become three operations: the id travels inside the activation, and each
  // attribution follows as its own entry.
  controller.SetupCustomerId("first");
  controller.SetupCustomerId("player-1");
  controller.ReportAttributionConversion("{\"a\":1}");
  controller.ReportTrackerAttribution({.Network = "Organic"});
  EXPECT_TRUE(sdk->Journal().Lines().empty());
  ASSERT_TRUE(Started(controller.InitializeSDK(false)));
  const auto lines = sdk->Journal().Lines();
  // A fatal check, because the lines are read by index up to 2 below.
  ASSERT_EQ(sdk->Journal().Ops(),
            (Strings{"metrics.activate", "metrics.external_attribution", "metrics.external_attribution"}));
  EXPECT_EQ(lines[0]["userProfileId"], "player-1") << "the last id before the start wins";
  EXPECT_EQ(lines[0]["appBuildNumber"], 42);
  EXPECT_EQ(lines[0]["logs"], true);
  EXPECT_EQ(lines[0]["firstActivationAsUpdate"], false);
  EXPECT_EQ(lines[0]["apiKey"].get<std::string>().find("0000"), std::string::npos);
  EXPECT_EQ(lines[1]["source"], "attribution1");
  EXPECT_EQ(lines[2]["source"], "attribution2");
  controller.SetupCustomerId("later");
  controller.ReportAttributionConversion("{}");
  ASSERT_TRUE(Started(controller.InitializeSDK(false)));
  // Three operations from the start, plus one for the new id and one for the new conversion. The
  // repeated start adds none.
  EXPECT_EQ(sdk->Journal().Ops().size(), 5u) << "after the start they go at once, and the start runs once";
  EXPECT_EQ(sdk->Journal().Lines()[3]["id"], "later");
}

TEST_F(StateControllersTest, TheGameAnalyticsStartsOnlyWithBothKeysOfItsPlatform) {
  // Each case pairs a key set with whether the SDK may start. The controller runs as platform
  // Test, so complete keys listed under Other do not count.
  struct Case {
    const char* name;
    sdk::analytics::GameAnalyticsSettings keys;
    bool starts;
  } cases[] = {{"both keys", {{{"Test", "g", "s"}}}, true},
               {"no secret", {{{"Test", "g", ""}}}, false},
               {"other platform", {{{"Other", "g", "s"}}}, false},
               {"none", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created anew for each case, so a warning from an earlier case cannot satisfy the check
    // below.
    engine::LogCapture log;
    auto sdk = std::make_shared<sdk::analytics::FakeGameAnalytics>(c.keys, "Test");
    GameStatsStateController controller(sdk, c.keys, "Test");
    // This id never reaches the SDK, even when the start succeeds. The tracker and metrics
    // controllers differ here, as they keep an early id.
    controller.SetupCustomerId("before");
    EXPECT_EQ(Started(controller.InitializeSDK(false)), c.starts);
    // The warning has to appear exactly when the start is refused, so a successful start must also
    // stay free of it.
    EXPECT_EQ(log.Contains(engine::LogType::Warning,
                           "[GameStatsStateController]: Game key or secret key is not set for platform Test, the SDK "
                           "is not started"),
              !c.starts)
        << log.Dump();
    controller.SetupCustomerId("after");
    // Collects only the user id entries, so other operations in the journal do not affect the
    // comparison.
    Strings userIds;
    for (const auto& line : sdk->Journal().Lines())
      if (line["op"] == "external_user_id") userIds.push_back(line["id"]);
    EXPECT_EQ(userIds, c.starts ? Strings{"after"} : Strings{}) << "an id before the start is lost";
  }
}

}  // namespace analytics_sdk_state_controllers_tests
