/*
 * Drives the controller that passes player and build state to the cloud SDKs: user properties and
 * consent to analytics, the user id and logged exceptions to the crash reporter. Fakes stand on
 * both sides, with settable consent, device id and SDK availability as input and records of what
 * the SDKs received as output. The fixture builds the controller on first use from whatever its
 * members hold at that time, so a test that replaces a member has to drop the old controller
 * before it calls Controller() again.
 */
#include "platform/CloudStateController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ICloudSdkInitializer.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "platform/IAttributionStateController.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace cloud_state_controller_tests {

using sdk::analytics::ConsentStatus;
using sdk::analytics::ConsentType;
using Strings = std::vector<std::string>;

// The task is already completed on return, so InitializeSDK can finish without stepping a frame
// and the tests read its result at once.
class FixedInitializer final : public ICloudSdkInitializer {
 public:
  engine::Task<bool> EnsureDependenciesAsync() override { return engine::Task<bool>::FromResult(available); }
  bool available = true;
};

// Consent is the one setting that can change; the others are fixed, and their setters ignore the
// value.
class ConsentSettings final : public IUserSettingsStorage {
 public:
  bool consent = true;
  engine::Event<> updated;
  engine::Event<>& OnModelUpdated() override { return updated; }
  bool IsSoundEnabled() const override { return true; }
  bool IsMusicEnabled() const override { return true; }
  bool IsVibrationEnabled() const override { return true; }
  float SoundVolume() const override { return 1; }
  float MusicVolume() const override { return 1; }
  float FightSpeed() const override { return 1; }
  bool IsConsentGiven() const override { return consent; }
  std::int32_t Locale() const override { return 0; }
  engine::rx::Observable<bool> OnSoundEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnMusicEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnVibrationEnabledChanged() const override { return {}; }
  engine::rx::Observable<float> OnSoundVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnMusicVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnFightSpeedChanged() const override { return {}; }
  engine::rx::Observable<bool> OnConsentGivenChanged() const override { return {}; }
  engine::rx::Observable<std::int32_t> OnLocaleChanged() const override { return {}; }
  void SetIsSoundEnabled(bool) override {}
  void SetMusicEnabled(bool) override {}
  void SetVibrationEnabled(bool) override {}
  void SetSoundVolume(float) override {}
  void SetMusicVolume(float) override {}
  void SetFightSpeed(float) override {}
  void SetConsentGiven(bool value) override { consent = value; }
  void SetLocale(std::int32_t) override {}
  void SetNotificationPermissionState(::ENotificationPermissionState) override {}
};

class DeviceIdState final : public IAttributionStateController {
 public:
  engine::Event<const std::string&>& OnIdfaResponse() override { return event; }
  std::string GetAttributionDeviceId() override { return deviceId; }
  engine::Event<const std::string&> event;
  std::string deviceId;
};

class CloudStateControllerTest : public ::testing::Test {
 protected:
  CloudStateControllerTest() { h.Boot(); }

  // withConfig counts only on the call that builds the controller. Later calls return the existing
  // one and ignore it, so a test that needs the other variant has to reset the controller first.
  CloudStateController& Controller(bool withConfig = true) {
    if (!controller) {
      std::shared_ptr<GameConfigSO> config;
      if (withConfig) {
        config = std::make_shared<GameConfigSO>();
        config->BundleCode = 412;
      }
      controller = std::make_unique<CloudStateController>(attribution, initializer, analytics, crash, auth, settings,
                                                          config);
    }
    return *controller;
  }
  // "name=value" of every user property set, in order.
  Strings Properties() {
    Strings found;
    // The journal can hold other operations too, so only the user_property lines are kept. A
    // property set twice shows up twice, which lets the tests see repeats and order.
    for (const auto& line : analytics->Journal().Lines())
      if (line["op"] == "user_property") found.push_back(line["name"].get<std::string>() + "=" + line["value"].get<std::string>());
    return found;
  }

  testing_support::Harness h;
  std::shared_ptr<DeviceIdState> attribution = std::make_shared<DeviceIdState>();
  std::shared_ptr<FixedInitializer> initializer = std::make_shared<FixedInitializer>();
  std::shared_ptr<sdk::analytics::FakeCloudAnalytics> analytics = std::make_shared<sdk::analytics::FakeCloudAnalytics>();
  std::shared_ptr<sdk::cloud::FakeCrashReporter> crash = std::make_shared<sdk::cloud::FakeCrashReporter>();
  std::shared_ptr<sdk::cloud::FakeAuth> auth = std::make_shared<sdk::cloud::FakeAuth>();
  std::shared_ptr<ConsentSettings> settings = std::make_shared<ConsentSettings>();
  std::unique_ptr<CloudStateController> controller;
};

TEST_F(CloudStateControllerTest, TheStartSetsTheTesterFlagAndBundleCodeOnlyWhenTheSdkIsUsable) {
  struct Case {
    const char* name;
    bool available;
    bool withConfig;
    bool debug;
    Strings properties;
  };
  const std::vector<Case> cases = {
      {"usable", true, true, true, {"is_tester=True", "bundle_code=412"}},
      {"usable, not a tester", true, true, false, {"is_tester=False", "bundle_code=412"}},
      {"no build configuration", true, false, false, {"is_tester=False"}},
      {"unusable", false, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Controller() would otherwise hand out the old controller again, still tied to the analytics
    // fake of the previous case, and the new fake would stay empty.
    controller.reset();
    analytics = std::make_shared<sdk::analytics::FakeCloudAnalytics>();
    initializer->available = c.available;
    const std::shared_ptr<GameConfigSO> previous = GameConfigSO::inUse;
    // The case without a configuration clears the shared static one as well as the constructor
    // argument.
    if (!c.withConfig) GameConfigSO::inUse = nullptr;
    engine::Task<bool> started = Controller(c.withConfig).InitializeSDK(c.debug);
    // Put back before the first check, since a failing ASSERT leaves the test at once and later
    // tests would then run without the shared configuration.
    GameConfigSO::inUse = previous;
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_EQ(started.Result(), c.available);
    EXPECT_EQ(Properties(), c.properties);
    // Consent goes out whatever the check said.
    Controller().SetupConsents();
    EXPECT_EQ(analytics->Consent().size(), 4u);
  }
}

TEST_F(CloudStateControllerTest, TheConsentsFollowThePlayersStoredChoice) {
  // Both rounds use one controller and one analytics fake, so the second round also shows that the
  // consent is read again at each call and that Denied overwrites Granted.
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given);
    settings->consent = given;
    Controller().SetupConsents();
    const ConsentStatus expected = given ? ConsentStatus::Granted : ConsentStatus::Denied;
    const std::map<ConsentType, ConsentStatus> all = {{ConsentType::AnalyticsStorage, expected},
                                                      {ConsentType::AdStorage, expected},
                                                      {ConsentType::AdUserData, expected},
                                                      {ConsentType::AdPersonalization, expected}};
    EXPECT_EQ(analytics->Consent(), all);
    EXPECT_EQ(analytics->CollectionEnabled(), given);
  }
}

TEST_F(CloudStateControllerTest, TheCustomerAndCrashUserAreSetAndAnEmptyDeviceIdOnlyWarns) {
  engine::LogCapture log;
  Controller().SetupCustomerId("uid-1");
  EXPECT_EQ(Properties(), Strings{"customer_id=uid-1"});
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.ContainsPart("attribution1_id")) << log.Dump();
  attribution->deviceId = "dev-9";
  // With a device id set, attribution1_id follows customer_id. An empty customer id is still sent,
  // as the entry "customer_id=" shows.
  Controller().SetupCustomerId("");
  EXPECT_EQ(Properties(), (Strings{"customer_id=uid-1", "customer_id=", "attribution1_id=dev-9"}));
  Controller().SetAttributionId("attribution_attribution1", "a-5");
  EXPECT_EQ(Properties().back(), "attribution_attribution1=a-5");

  // The handling of uncaught exceptions is switched on whether or not there is a user id.
  Controller().SetupCrashReporting("");
  EXPECT_TRUE(crash->UncaughtAsFatal());
  EXPECT_EQ(crash->UserId(), "") << "an empty id sets no crash user";
  Controller().SetupCrashReporting("uid-1");
  EXPECT_EQ(crash->UserId(), "uid-1");
}

TEST_F(CloudStateControllerTest, LoggedExceptionsReachTheCrashReporterCutToABoundAndErrorsDoNot) {
  // Called for its side effect: the controller must exist before the log lines are written, as it
  // forwards only what is logged during its lifetime.
  Controller();
  engine::Log::Write(engine::LogType::Error, "an error line");
  engine::Log::Write(engine::LogType::Exception, engine::LogOption::None, "InvalidOperation: broken", "at Frame()");
  // Longer than the bound, so the forwarded text is cut; the check below expects the whole message
  // to be exactly MaxForwardedExceptionBytes long.
  engine::Log::Write(engine::LogType::Exception, engine::LogOption::None, std::string(40'000, 'x'), "");
  const auto reports = crash->Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].message, "Exception caught: InvalidOperation: broken\nat Frame()");
  EXPECT_EQ(reports[1].message.size(), CloudStateController::MaxForwardedExceptionBytes);
  // Destroying the controller has to end its listening to the log; otherwise the next line could
  // call into a destroyed object.
  controller.reset();
  engine::Log::Write(engine::LogType::Exception, engine::LogOption::None, "after", "");
  EXPECT_EQ(crash->Reports().size(), 2u) << "a controller gone forwards nothing";
}

TEST_F(CloudStateControllerTest, TheAccountIsTheCloudsSignedInUser) {
  EXPECT_FALSE(Controller().HaveAccount());
  // Without a signed-in user the date is the zero value and not an error.
  EXPECT_EQ(Controller().GetUserRegistrationDate().Ticks(), 0);
  sdk::cloud::User user;
  user.UserId = "u";
  user.CreationTimestampMs = 1'700'000'000'000;
  auth->SetCurrentUser(user);
  EXPECT_TRUE(Controller().HaveAccount());
  EXPECT_EQ(Controller().GetUserRegistrationDate(), engine::DateTime::FromUnixMilliseconds(1'700'000'000'000));
}

}  // namespace cloud_state_controller_tests
