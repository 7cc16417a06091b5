/*
 * Tests a controller that holds events back until a dependency check is answered, and also the
 * value conversion and the log text of sends. HeldCheck leaves its answer open until a test gives
 * one, so events gather in the controller and are then sent, dropped or kept. MakeReady walks
 * through that once for tests that need a ready SDK. The logger and payment switches are static
 * and shared between tests, which is why the fixture's destructor turns them off.
 */
#include "platform/CloudAnalyticsController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ICloudSdkInitializer.h"
#include "core/ERarity.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsMechanics.h"
#include "platform/AnalyticsSendLogger.h"
#include "platform/ICommonCachedDataProvider.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/CrashReporter.h"
#include "tests/support/Harness.h"

namespace cloud_analytics_controller_tests {

using Strings = std::vector<std::string>;

class RecordingCloudAnalytics : public sdk::analytics::ICloudAnalytics {
 public:
  // Events without parameters add a name only, so all can be shorter than names and last can stem
  // from an earlier event.
  void LogEvent(std::string_view name) override { names.emplace_back(name); }
  void LogEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>& parameters) override {
    // Throws before anything is recorded, so a refused event leaves no trace in the lists.
    if (name == throwOn) throw std::runtime_error("sdk refused " + std::string(name));
    names.emplace_back(name);
    last = parameters;
    all.push_back(parameters);
  }
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetConsent(const std::map<sdk::analytics::ConsentType, sdk::analytics::ConsentStatus>&) override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
  Strings names;
  std::vector<sdk::analytics::Parameter> last;
  std::vector<std::vector<sdk::analytics::Parameter>> all;
  std::string throwOn;
};

// The dependency check, answered by the test.
class HeldCheck : public ICloudSdkInitializer {
 public:
  engine::Task<bool> EnsureDependenciesAsync() override {
    ++calls;
    // Each call gets a fresh source, so a check made after a failed one can be given its own
    // answer. An answer set before the call would be lost, because the source is replaced here.
    answer = engine::TaskCompletionSource<bool>();
    return answer.Task();
  }
  int calls = 0;
  engine::TaskCompletionSource<bool> answer;
};

// The level of 7 comes back as the first parameter of an ad impression. The subscription is left
// unset, which the same test expects as the text NULL.
class FixedCommonData : public ICommonCachedDataProvider {
 public:
  AnalyticCommonData GetAnalyticCommonData() override {
    AnalyticCommonData data;
    data.PlayerLevel = 7;
    data.AreaNum = 2;
    data.LapNum = 3;
    return data;
  }
  engine::Event<>& CachedLevelChanged() override { return changed; }
  engine::DateTime GetUserCreationDate() override { return {}; }
  engine::Event<> changed;
};

class CloudAnalyticsControllerTest : public ::testing::Test {
 protected:
  CloudAnalyticsControllerTest() { h.Boot(); }
  // Both switches are static and would leak into later tests. Resetting them here also covers a
  // test that stops early at a fatal assertion.
  ~CloudAnalyticsControllerTest() override {
    AnalyticsSendLogger::IsEnabled = false;
    AnalyticsCheats::Testing::SetPaymentAnalyticsEnabled(false);
  }
  // A provider whose SDK is ready.
  void MakeReady() {
    // Logging an event is what makes the controller ask for the check. It has to come before the
    // answer, since asking replaces the source being answered.
    provider.LogEvent("warm-up");
    check->answer.TrySetResult(true);
    // The warm-up event has gone out by now, so its name is removed and tests can compare the
    // names from an empty list.
    cloud->names.clear();
  }
  // Keeps order and repeated names, both of which the tests compare.
  static Strings Keys(const std::vector<sdk::analytics::Parameter>& parameters) {
    Strings keys;
    for (const auto& p : parameters) keys.push_back(p.Name);
    return keys;
  }

  testing_support::Harness h;
  std::shared_ptr<RecordingCloudAnalytics> cloud = std::make_shared<RecordingCloudAnalytics>();
  std::shared_ptr<HeldCheck> check = std::make_shared<HeldCheck>();
  std::shared_ptr<sdk::cloud::FakeCrashReporter> crashes = std::make_shared<sdk::cloud::FakeCrashReporter>();
  // Declared last because its initializer reads check, cloud and crashes, and members are
  // constructed in the order of declaration.
  CloudAnalyticsController provider{check, std::make_shared<FixedCommonData>(), cloud, crashes};
};

TEST_F(CloudAnalyticsControllerTest, EventsBeforeTheSdkIsReadyWaitForOneCheckThenGoOutInOrder) {
  // True means the event was accepted, not that it was sent: the SDK has received nothing at this
  // point.
  EXPECT_TRUE(provider.LogEvent("one"));
  EXPECT_TRUE(provider.LogEvent("two", {{"n", 2}}));
  EXPECT_TRUE(provider.LogEvent("three"));
  EXPECT_EQ(check->calls, 1) << "the first deferred send starts the one wait";
  EXPECT_TRUE(cloud->names.empty());
  EXPECT_EQ(provider.PendingCount(), 3u);

  // The waiting events go out within this call; no frame has to run before the names are compared.
  check->answer.TrySetResult(true);
  EXPECT_EQ(cloud->names, (Strings{"one", "two", "three"}));
  EXPECT_TRUE(provider.LogEvent("four"));
  EXPECT_EQ(cloud->names, (Strings{"one", "two", "three", "four"})) << "a ready SDK gets an event at once";
  EXPECT_EQ(check->calls, 1);
}

TEST_F(CloudAnalyticsControllerTest, AnUnavailableSdkDropsTheWaitingEventsAndRefusesLaterOnes) {
  engine::LogCapture log;
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(provider.LogEvent(name));
  // A false answer is final. The waiting events are dropped, later ones are refused, and no new
  // check is made, so the call count stays at one.
  check->answer.TrySetResult(false);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[CloudAnalyticsController] Cloud Analytics unavailable, dropping 3 deferred events"))
      << log.Dump();
  EXPECT_FALSE(provider.LogEvent("later"));
  EXPECT_FALSE(provider.LogCrashEvent("boom"));
  EXPECT_TRUE(cloud->names.empty());
  EXPECT_EQ(check->calls, 1);
}

TEST_F(CloudAnalyticsControllerTest, ACheckThatThrowsKeepsTheEventsAndTheNextEventWaitsAgain) {
  engine::LogCapture log;
  provider.LogEvent("a");
  provider.LogEvent("b");
  // Unlike a false answer, an exception leaves the question open: the events stay queued and the
  // next event starts a second check.
  check->answer.TrySetException(std::runtime_error("services missing"));
  EXPECT_TRUE(log.Contains(
      engine::LogType::Warning,
      "[CloudAnalyticsController] Dependencies check failed, keeping 2 deferred events: services missing"))
      << log.Dump();
  EXPECT_EQ(provider.PendingCount(), 2u);
  EXPECT_TRUE(provider.LogEvent("c"));
  EXPECT_EQ(check->calls, 2);
  // This answers the second check, whose source replaced the failed one. The two kept events go
  // out ahead of the new one.
  check->answer.TrySetResult(true);
  EXPECT_EQ(cloud->names, (Strings{"a", "b", "c"}));
}

TEST_F(CloudAnalyticsControllerTest, OneDeferredSendThatThrowsIsLoggedAndTheOthersStillGoInOrder) {
  engine::LogCapture log;
  cloud->throwOn = "bad";
  // The recorder throws only in its overload with parameters, so these events carry a list, if an
  // empty one.
  provider.LogEvent("first", {});
  provider.LogEvent("bad", {});
  provider.LogEvent("last", {});
  check->answer.TrySetResult(true);
  EXPECT_EQ(cloud->names, (Strings{"first", "last"}));
  // The position in the message counts from one, so the second of three events is reported as 2 of
  // 3.
  EXPECT_TRUE(log.ContainsPart("[CloudAnalyticsController] Deferred send 2 of 3 failed: ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("sdk refused bad"));
  // The failed event is not queued again, so nothing is left to retry.
  EXPECT_EQ(provider.PendingCount(), 0u);
}

TEST_F(CloudAnalyticsControllerTest, AdImpressionsSendTwoEventsTheSecondWithThePrecisionLast) {
  MakeReady();
  const Strings common = {"LevelProfile", "MapNum", "LapNum", "Subscription", "ad_platform", "ad_source",
                          "ad_unit_name", "ad_format", "value", "currency"};
  // A rewarded ad adds four keys after the ten common ones, which makes 14.
  Strings rewarded = common;
  for (const char* key : {"MechanicName", "MechanicDetail", "ObectName", "Type"}) rewarded.push_back(key);
  // The third case shows that the format alone is not enough: a rewarded ad without a reward id
  // sends just the common keys.
  struct Case {
    EAdFormat format;
    std::optional<std::string> rewardId;
    Strings first;
  } cases[] = {{EAdFormat::Rewarded, "reward_7", rewarded},
               {EAdFormat::Interstitial, std::nullopt, common},
               {EAdFormat::Rewarded, std::nullopt, common}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.size());
    // Emptied for each ad, so indexes 0 and 1 below are the two events of this case.
    cloud->all.clear();
    cloud->names.clear();
    Analytics::Shared::AdDetailsData ad;
    ad.AdPlatform = "max";
    ad.Value = 0.25;
    ad.Precision = "exact";
    ad.EAdFormat = c.format;
    ad.UserRewardId = c.rewardId;
    ad.MechanicName = EMechanicName::Shop;
    EXPECT_TRUE(provider.LogAdImpression(&ad));
    ASSERT_EQ(cloud->names, (Strings{"ad_impression", "ad_impression_revenue"}));
    EXPECT_EQ(Keys(cloud->all[0]), c.first);
    Strings second = c.first;
    second.push_back("precision");
    EXPECT_EQ(Keys(cloud->all[1]), second);
    // Index 0 is LevelProfile and index 3 is Subscription in the key list above. std::get throws
    // on another type, so the value's type is checked as well.
    EXPECT_EQ(std::get<std::int64_t>(cloud->all[0][0].Value), 7);
    EXPECT_EQ(std::get<std::string>(cloud->all[0][3].Value), "NULL") << "the common data has no subscription";
    // Only the 14-key list has an entry at index 10, where MechanicName follows the common keys at
    // 0 to 9.
    if (c.first.size() == 14) {
      EXPECT_EQ(std::get<std::string>(cloud->all[0][10].Value), "Shop");
    }
  }
  // A null ad is an error to the caller, not a refusal reported as false.
  EXPECT_THROW(provider.LogAdImpression(nullptr), std::invalid_argument);
}

TEST_F(CloudAnalyticsControllerTest, ParametersBecomeTheCloudSdksValues) {
  using V = sdk::analytics::ParameterValue;
  // Integers widen to 64 bits and floats to double, while booleans, enums, dates and spans become
  // text. Null becomes NULL, but kinds without a conversion, such as a JSON object or an unsigned
  // 64-bit number, become None.
  struct Case {
    const char* name;
    engine::Value value;
    V expected;
  } cases[] = {
      {"null", nullptr, std::string("NULL")},
      {"int", 4, std::int64_t{4}},
      {"long", std::int64_t{1} << 40, std::int64_t{1} << 40},
      {"real", 1.5, 1.5},
      {"float", 0.5f, 0.5},
      {"text", "Map", std::string("Map")},
      {"true", true, std::string("True")},
      {"false", false, std::string("False")},
      {"mechanic", EMechanicName::Regeneration, std::string("Regeneration")},
      {"detail", EMechanicDetail::QDS_own_RUB, std::string("QDS_own_RUB")},
      {"rarity", ERarity::Legendary, std::string("Legendary")},
      {"date", engine::DateTime(2024, 3, 5, 14, 7, 9), std::string("03/05/2024 14:07:09")},
      {"span", engine::TimeSpan::FromSeconds(3725), std::string("01:02:05")},
      {"json", engine::Value::FromJson(engine::Json::object()), std::string("None")},
      {"unsigned", std::uint64_t{5}, std::string("None")},
  };
  // For the span, 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05. The date is
  // written with the month first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sdk::analytics::Parameter converted = CloudAnalyticsExtensions::ToCloudParameter({c.name, c.value});
    EXPECT_EQ(converted.Name, c.name);
    EXPECT_EQ(converted.Value, c.expected);
  }
}

TEST_F(CloudAnalyticsControllerTest, OnlyItsChannelsAreSentAndRepeatedKeysStay) {
  MakeReady();
  Analytics::Data::PurchaseIAPDetails purchase;
  EXPECT_TRUE(provider.LogEvent("plain"));
  EXPECT_TRUE(provider.LogEvent("twice", {{"k", 1}, {"k", 2}}, true));
  // Both entries arrive under the same key; this path does not merge repeats the way ToEventData
  // does.
  EXPECT_EQ(Keys(cloud->last), (Strings{"k", "k"}));
  // False tells the caller that this channel is not handled here. The purchase below returns true
  // instead, although it adds no event either.
  EXPECT_FALSE(provider.LogPublisherEvent("p", {}, true));
  EXPECT_TRUE(provider.LogPurchase(purchase)) << "accepted, sent by the purchase event instead";
  EXPECT_TRUE(provider.LogCrashEvent("it broke"));
  EXPECT_EQ(cloud->names, (Strings{"plain", "twice"}));
  // The crash message goes to the crash reporter and not to the analytics, so the event names stay
  // at two.
  ASSERT_EQ(crashes->Reports().size(), 1u);
  EXPECT_EQ(crashes->Reports()[0].message, "it broke");
}

TEST_F(CloudAnalyticsControllerTest, ASandboxPurchaseEventIsOnlyLoggedWhilePaymentAnalyticsIsOff) {
  MakeReady();
  // The log is switched on because the line it writes is the only visible trace of an event that
  // is held back.
  AnalyticsSendLogger::IsEnabled = true;
  engine::LogCapture log;
  // The call still returns true, so the result alone does not tell a caller whether the event was
  // sent.
  EXPECT_TRUE(provider.LogEvent("purchase", {{"revenue", "4.99"}}, true));
  EXPECT_TRUE(cloud->names.empty());
  EXPECT_TRUE(log.Contains(" [NOT SENT - SANDBOX] [CloudAnalyticsController] event='purchase' params={revenue=4.99}"))
      << log.Dump();
  EXPECT_TRUE(provider.LogEvent("Purchase", {}, true)) << "only the exact name is held back";
  // With the switch on, the same call goes through and its log line no longer has the NOT SENT
  // marker.
  AnalyticsCheats::Testing::SetPaymentAnalyticsEnabled(true);
  EXPECT_TRUE(provider.LogEvent("purchase", {{"revenue", "4.99"}}, true));
  EXPECT_EQ(cloud->names, (Strings{"Purchase", "purchase"}));
  EXPECT_TRUE(log.Contains("[CloudAnalyticsController] event='purchase' params={revenue=4.99}"));
}

TEST(AnalyticsSendLoggerTest, NestedDictionariesAndListsAreCutWithAnEllipsis) {
  engine::Json big = engine::Json::object();
  // Thirty keys exceed the 25 written for a nested dictionary, so k0 to k24 appear, then the
  // ellipsis, and k25 never does. The list of 12 is likewise cut after its first 10 items.
  for (int i = 0; i < 30; ++i) big["k" + std::to_string(i)] = i;
  engine::Json list = engine::Json::array();
  for (int i = 0; i < 12; ++i) list.push_back(i);
  AnalyticsSendLogger::ObjectParams parameters;
  // The same number of entries at the top level is written in full, up to p29, since the limit
  // applies only to nested values.
  for (int i = 0; i < 30; ++i) parameters.Add("p" + std::to_string(i), i);
  parameters.Add("big", engine::Value::FromJson(big));
  parameters.Add("list", engine::Value::FromJson(list));
  // Levels a and b are written in the logger's own style. The value inside b is too deep and
  // appears as plain JSON text, {"c":1}.
  parameters.Add("deep", engine::Value::FromJson(engine::Json::parse(R"({"a":{"b":{"c":1}}})")));
  parameters.Add("none", nullptr);
  const std::string line = AnalyticsSendLogger::Line(nullptr, "P", "e", &parameters);
  EXPECT_EQ(line.rfind("[P] event='e' params={p0=0, p1=1, ", 0), 0u) << line;
  EXPECT_NE(line.find("p29=29, big={k0=0"), std::string::npos) << "the line's own dictionary is written whole";
  EXPECT_NE(line.find("k24=24, …}"), std::string::npos) << line;
  EXPECT_EQ(line.find("k25"), std::string::npos);
  EXPECT_NE(line.find("list=[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, …]"), std::string::npos) << line;
  EXPECT_NE(line.find(R"(deep={a={b={"c":1}}})"), std::string::npos) << "two levels down: its own text";
  EXPECT_NE(line.find("none=null}"), std::string::npos);
  // The cast picks the overload for string parameters, because a bare nullptr would fit either
  // parameter type. A null pointer is written as null, not as empty braces.
  EXPECT_EQ(AnalyticsSendLogger::Line(" X ", "P", "e", static_cast<const AnalyticsSendLogger::StringParams*>(nullptr)),
            " X [P] event='e' params=null");
  EXPECT_EQ(AnalyticsSendLogger::FormatValue(engine::Value::FromJson(engine::Json::object()), 0), "{}");
  // The inner dictionary has 26 entries, one over the limit, so it is cut after y24. The two
  // closing braces show that the outer one was closed normally after it.
  engine::Json one = engine::Json::object();
  one["x"] = engine::Json::object();
  for (int i = 0; i < 26; ++i) one["x"]["y" + std::to_string(i)] = i;
  EXPECT_NE(AnalyticsSendLogger::FormatValue(engine::Value::FromJson(one), 0).find("y24=24, …}}"), std::string::npos);
}

TEST(AnalyticsSendLoggerTest, NothingIsWrittenWhenTheLogIsOff) {
  engine::LogCapture log;
  // Set explicitly, because the switch is static and this test does not use the fixture that
  // resets it.
  AnalyticsSendLogger::IsEnabled = false;
  AnalyticsSendLogger::StringParams parameters{{"a", "1"}};
  AnalyticsSendLogger::LogSend("P", "e", &parameters);
  EXPECT_EQ(log.Count(engine::LogType::Log), 0u);
  AnalyticsSendLogger::IsEnabled = true;
  AnalyticsSendLogger::LogNotSentSandbox("P", "e", &parameters);
  // Switched off by hand for the same reason, before the check, so the setting does not reach
  // later tests.
  AnalyticsSendLogger::IsEnabled = false;
  EXPECT_TRUE(log.Contains(" [NOT SENT - SANDBOX] [P] event='e' params={a=1}")) << log.Dump();
}

}  // namespace cloud_analytics_controller_tests
