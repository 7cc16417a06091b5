/*
 * Checks how the server time settings are read, defaulted and raised to their minimums, how the
 * stored device offset and tolerance are parsed, how the retry delay grows, and what the analytics
 * send. Settings are tried through a file, through default construction and through fields set by
 * hand before the check. The analytics test collects events in a recording dispatcher, turns each
 * into one line of text and compares the whole list, so a change in a name, a parameter, a bucket
 * or the order fails it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/MetaProfileBackoff.h"
#include "backend/PlayerPrefsServerTimeStore.h"
#include "backend/ServerTimeAnalytics.h"
#include "backend/ServerTimeSettings.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/fs/File.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/NullAnalyticsDispatcher.h"
#include "tests/support/SourceTree.h"

namespace server_time_settings_tests {

using engine::TimeSpan;

// Records every event the analytics send.
class RecordingDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  // Copies the name and the list, so the events can still be read after the caller's parameters
  // are gone, in the order they arrived.
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    events.push_back({eventName, parameters});
  }
  struct Sent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  std::vector<Sent> events;
};

// The lambda holds its own shared pointer, so the dispatcher lives at least as long as the lambda,
// while the test keeps a second pointer to the same object to read what it recorded.
ServerTimeAnalytics AnalyticsOver(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher) {
  return ServerTimeAnalytics(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>(
      [dispatcher] { return engine::di::Optional<IAnalyticsEventDispatcher>(dispatcher); }));
}

TEST(ServerTimeSettingsTest, TheShippedFileHoldsTheDefaultsAndEachEnvironmentHasItsOwnBaseUrl) {
  const ServerTimeSettings shipped =
      ServerTimeSettings::LoadFrom(testing_support::ShippedDataFolder() + "/settings/server_time.json");
  const ServerTimeSettings defaults;
  // The same expectations run over the file's values and the built-in ones, so a default changed
  // in only one of the two places fails here.
  for (const ServerTimeSettings* s : {&shipped, &defaults}) {
    EXPECT_TRUE(s->Enabled());
    EXPECT_EQ(s->ResyncIntervalSeconds(), 300);
    EXPECT_EQ(s->BootWaitMs(), 3000);
    EXPECT_EQ(s->CorrectionEventThresholdMs(), 1000);
    EXPECT_EQ(s->RequestTimeoutSeconds(), 5);
    EXPECT_EQ(s->MaxRttMs(), 10000);
    EXPECT_FLOAT_EQ(s->RetryBaseSeconds(), 2.0f);
    EXPECT_FLOAT_EQ(s->RetryMaxSeconds(), 60.0f);
  }
  // No meta server ships: every environment's entry is empty.
  const auto sdk = sdk::SdkSettings::LoadFrom(testing_support::ShippedDataFolder() + "/settings");
  for (const auto env : {EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod}) {
    EXPECT_EQ(ServerTimeSettings::BaseUrlFor(*sdk, env), "");
  }
  // A Prod build never takes the development server.
  const auto onlyDev = sdk::SdkSettings::FromJson(engine::json::Parse(
      R"({"backend":{"metaBaseUrl":{"Dev":" https://meta.dev.example ","Stage":"","Prod":""}}})"));
  // The configured text has a space at each end and the result has none, so a base URL padded by
  // hand in the settings still works.
  EXPECT_EQ(ServerTimeSettings::BaseUrlFor(*onlyDev, EBuildEnvironment::Dev), "https://meta.dev.example");
  EXPECT_EQ(ServerTimeSettings::BaseUrlFor(*onlyDev, EBuildEnvironment::Prod), "");
}

TEST(ServerTimeSettingsTest, ABrokenFileGivesTheDefaultsWithAnErrorNamingItAndLowValuesAreRaised) {
  engine::TestDataFolder folder;
  const std::string path = folder.Path() + "/server_time.json";
  {
    engine::fs::WriteAllText(path, "{ not json");
    // The capture starts before the load, so it sees the error the load logs, and the block ends
    // it before the second load below.
    engine::LogCapture log;
    const ServerTimeSettings read = ServerTimeSettings::LoadFrom(path);
    EXPECT_EQ(read.BootWaitMs(), 3000);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(path)) << log.Dump();
  }
  // Each number lies under its minimum: 3 becomes 10, -5 becomes 0, 7 becomes 100, and a timeout
  // of 0 becomes 1. A value that is too low is replaced on its own and does not throw away the
  // rest of the file, as `Enabled` still reads false.
  engine::fs::WriteAllText(path, R"({"ResyncIntervalSeconds":3,"BootWaitMs":-5,"MaxRttMs":7,
      "RetryBaseSeconds":0,"RetryMaxSeconds":0.05,"RequestTimeoutSeconds":0,"Enabled":false})");
  const ServerTimeSettings raised = ServerTimeSettings::LoadFrom(path);
  EXPECT_FALSE(raised.Enabled());
  EXPECT_EQ(raised.ResyncIntervalSeconds(), 10);
  EXPECT_EQ(raised.BootWaitMs(), 0);
  EXPECT_EQ(raised.MaxRttMs(), 100);
  EXPECT_EQ(raised.RequestTimeoutSeconds(), 1);
  // The base of 0 rises to 0.1, so a doubling delay has something to grow from. The maximum of
  // 0.05 ends at 0.1 too, so it is not below the base.
  EXPECT_FLOAT_EQ(raised.RetryBaseSeconds(), 0.1f);
  EXPECT_FLOAT_EQ(raised.RetryMaxSeconds(), 0.1f);
}

// An empty base URL is a valid state and is not reported, while a text with a scheme mark but no
// scheme gives an error that quotes it.
TEST(ServerTimeSettingsTest, TheCheckRaisesLowValuesAndNamesABaseUrlThatGivesNoRequestUrl) {
  struct Case {
    const char* baseUrl;
    bool reported;
  };
  for (const Case c : {Case{"https://meta.example", false}, Case{"", false}, Case{"://nohost", true}}) {
    engine::LogCapture log;
    ServerTimeSettings settings;
    // The fields are set directly, without a file, so whatever changes below is the work of
    // `Validate` alone.
    settings._baseUrl = c.baseUrl;
    settings._retryBaseSeconds = 0;
    settings._retryMaxSeconds = 0.05f;
    settings.Validate();
    EXPECT_FLOAT_EQ(settings.RetryBaseSeconds(), 0.1f);
    EXPECT_FLOAT_EQ(settings.RetryMaxSeconds(), 0.1f);
    // The check reports a bad URL but leaves the text as it was; only the numbers are changed.
    EXPECT_EQ(settings.BaseUrl(), c.baseUrl);
    EXPECT_EQ(log.Contains(engine::LogType::Error,
                           std::string("[ServerTimeSettings] Некорректный BaseUrl: '") + c.baseUrl + "'"),
              c.reported)
        << c.baseUrl << log.Dump();
  }
}

TEST(PlayerPrefsServerTimeStoreTest, StoredTextsReadAsIntegersOnly) {
  engine::TestDataFolder folder;
  PlayerPrefsServerTimeStore store;
  EXPECT_EQ(store.LoadDeviceOffsetMs(), std::nullopt) << "nothing stored";
  EXPECT_EQ(store.LoadToleranceSeconds(), std::nullopt);
  // Spaces around the number and a leading plus are accepted. A fraction, an exponent or an empty
  // text reads as nothing stored, not as zero or as the digits before the odd character. The last
  // row is the largest 64-bit value, which must still fit.
  const struct {
    const char* text;
    std::optional<std::int64_t> read;
  } offsets[] = {{" -1500 ", -1500},    {"+42", 42},        {"1.5", std::nullopt},
                 {"1e3", std::nullopt}, {"", std::nullopt}, {"9223372036854775807", INT64_MAX}};
  for (const auto& c : offsets) {
    engine::Prefs::SetString(PlayerPrefsServerTimeStore::DeviceOffsetKey, c.text);
    EXPECT_EQ(store.LoadDeviceOffsetMs(), c.read) << '"' << c.text << '"';
  }
  // A tolerance of zero or less reads the same as a missing one, so callers get either a positive
  // number or nothing.
  for (const int tolerance : {0, -3}) {
    engine::Prefs::SetInt(PlayerPrefsServerTimeStore::ToleranceKey, tolerance);
    EXPECT_EQ(store.LoadToleranceSeconds(), std::nullopt) << tolerance;
  }
  // The offset is too large for 32 bits, so a narrowing anywhere between saving and loading would
  // change it.
  store.Save(-123456789012, 45);
  EXPECT_FALSE(engine::Prefs::HasUnsavedChanges()) << "written to storage at once";
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsServerTimeStore::DeviceOffsetKey), "-123456789012");
  EXPECT_EQ(store.LoadDeviceOffsetMs(), -123456789012);
  EXPECT_EQ(store.LoadToleranceSeconds(), 45);
}

TEST(MetaProfileBackoffTest, TheDelayDoublesFromTheBaseUpToTheMaximum) {
  // The delay is the base times two to the power of the attempt, cut at the maximum: attempt 4
  // gives 2 * 16 = 32, and attempt 5 would give 64 but is held at 60. A negative attempt counts as
  // 0.
  const struct {
    int attempt;
    float seconds;
  } cases[] = {{-3, 2}, {0, 2}, {1, 4}, {2, 8}, {3, 16}, {4, 32}, {5, 60}, {6, 60}, {40, 60}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(MetaProfileBackoff::GetDelaySeconds(c.attempt, 2.0f, 60.0f), c.seconds) << c.attempt;
  }
  // The exponent stops at 16, so a tiny base stays below a large maximum.
  EXPECT_FLOAT_EQ(MetaProfileBackoff::GetDelaySeconds(40, 0.001f, 1e9f), 65.536f);
}

TEST(ServerTimeAnalyticsTest, EventsCarryTheirParametersInOrderWithBucketsAndACutReason) {
  // A bound belongs to the bucket above it: exactly 5 minutes is already "5m_1h", while one tick
  // less is still "lt_5m". The same pair is tried at 30 days.
  const struct {
    TimeSpan span;
    const char* bucket;
  } buckets[] = {{TimeSpan::FromMinutes(5) - TimeSpan::FromTicks(1), "lt_5m"},
                 {TimeSpan::FromMinutes(5), "5m_1h"},
                 {TimeSpan::FromHours(1), "1h_1d"},
                 {TimeSpan::FromDays(1), "1d_7d"},
                 {TimeSpan::FromDays(7), "7d_30d"},
                 {TimeSpan::FromDays(30) - TimeSpan::FromTicks(1), "7d_30d"},
                 {TimeSpan::FromDays(30), "gte_30d"}};
  for (const auto& c : buckets) EXPECT_EQ(ServerTimeAnalytics::Bucket(c.span), c.bucket) << c.span.ToString();

  auto dispatcher = std::make_shared<RecordingDispatcher>();
  ServerTimeAnalytics analytics = AnalyticsOver(dispatcher);
  // 121 UTF-16 units of two bytes each: the cut counts units, not bytes.
  std::string reason;
  for (int i = 0; i < 121; ++i) reason += "я";
  std::string cut;
  for (int i = 0; i < 120; ++i) cut += "я";
  // One unit over the limit, so exactly the last letter must go: 242 bytes in, 240 bytes out.
  analytics.SyncFailed(0, 2, reason);
  // A missing reason still sends the parameter, with an empty text, so the event has the same set
  // of parameters either way.
  analytics.SyncFailed(503, 1, std::nullopt);
  // The sign picks the direction and the size picks the bucket: -90 minutes is "device_ahead" in
  // "1h_1d", and +61 seconds is "device_behind" in "lt_5m".
  analytics.Drift(TimeSpan::FromMinutes(-90));
  analytics.Drift(TimeSpan::FromSeconds(61));
  analytics.Disabled404();
  analytics.Sanitized("dailies", 2, TimeSpan::FromDays(3));
  analytics.OfflineAhead(TimeSpan::FromDays(40));

  std::vector<std::string> sent;
  for (const auto& e : dispatcher->events) {
    std::string line = e.name;
    // Values are written with the invariant culture, so the expected lines do not depend on the
    // machine's locale.
    for (const auto& p : e.parameters)
      line += " " + p.Key + "=" + p.Value.ToString(engine::CultureInfo::Invariant());
    sent.push_back(line);
  }
  const std::vector<std::string> expected = {
      "ServerTimeSyncFailed Code=0 Attempt=2 Reason=" + cut,
      "ServerTimeSyncFailed Code=503 Attempt=1 Reason=",
      "ServerTimeDrift Bucket=1h_1d Direction=device_ahead",
      "ServerTimeDrift Bucket=lt_5m Direction=device_behind",
      "ServerTimeDisabled404",
      "ServerTimeSanitized Source=dailies Count=2 Bucket=1d_7d",
      "ServerTimeOfflineAhead Bucket=gte_30d",
  };
  EXPECT_EQ(sent, expected);

  // Without a dispatcher nothing is sent and nothing throws.
  ServerTimeAnalytics alone(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>(
      [] { return engine::di::Optional<IAnalyticsEventDispatcher>(); }));
  EXPECT_NO_THROW(alone.SyncFailed(0, 1, std::string("x")));
  EXPECT_NO_THROW(alone.Disabled404());
}

}  // namespace server_time_settings_tests
