/*
 * Checks the analytics and attribution providers, the journal they write to and the shared
 * preferences that hold the consent flag. Providers append JSON lines to one journal, so most
 * tests make calls and then read the lines back to check order, content and that keys are not
 * written in full. State that must outlive a run, such as device ids and preferences, is tested by
 * building a second instance over the same data folder. Tests that wait for callbacks boot the
 * harness first and run frames, while the others work without booting it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/MainThread.h"
#include "engine/fs/Directory.h"
#include "engine/json/JsonLibrary.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/analytics/PlatformSharedPrefs.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/core/LocalStore.h"
#include "tests/support/Harness.h"

namespace analytics_tests {

using namespace sdk::analytics;

// A broken line makes parse throw and so fails the test instead of being skipped. A file that
// cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  // Declared before the harness so that the data folder exists first and is destroyed last.
  engine::TestDataFolder data;
  testing_support::Harness h;
};

TEST_F(AnalyticsTest, CloudEventsAreAppendedToTheJournalFileInCallOrderWithParametersAsGiven) {
  auto journal = std::make_shared<FileAnalyticsJournal>(FileAnalyticsJournal::DefaultPath());
  EXPECT_EQ(journal->Path(), data.Path() + "/analytics.jsonl");
  LocalCloudAnalytics cloud(journal);
  LocalFirstAttributionSdk attribution(journal);

  // The key "level" is passed twice with different types. Parameters are written as an array of
  // pairs, not as an object, so both entries and their order survive.
  cloud.LogEvent("level_start",
                 {{"level", std::int64_t{3}}, {"level", std::string("again")}, {"ratio", 0.5}});
  attribution.LogEvent("af_purchase", {{"af_revenue", "0.99"}});
  cloud.LogEvent("no_params");
  cloud.SetConsent({{ConsentType::AdStorage, ConsentStatus::Denied},
                    {ConsentType::AnalyticsStorage, ConsentStatus::Granted}});

  // A second writer over the same file appends; nothing already there is lost.
  LocalCloudAnalytics later(std::make_shared<FileAnalyticsJournal>(journal->Path()));
  later.SetUserProperty("is_tester", "true");

  // The writers are still alive here, so each call must have put its line in the file without
  // waiting for a destructor.
  auto lines = ReadLines(journal->Path());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["sdk"], "cloud");
  EXPECT_EQ(lines[0]["op"], "event");
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"([["level",3],["level","again"],["ratio",0.5]])"));
  EXPECT_TRUE(lines[0]["t"].is_number_integer());
  EXPECT_EQ(lines[1]["sdk"], "attribution1");
  EXPECT_EQ(lines[1]["values"]["af_revenue"], "0.99");
  EXPECT_EQ(lines[2]["params"], nlohmann::json::array());
  EXPECT_EQ(lines[3]["consent"],
            nlohmann::json::parse(R"({"AnalyticsStorage":"Granted","AdStorage":"Denied"})"));
  EXPECT_EQ(lines[4]["op"], "user_property");
  EXPECT_EQ(lines[4]["value"], "true");
  EXPECT_EQ(cloud.Consent().at(ConsentType::AdStorage), ConsentStatus::Denied);
}

TEST_F(AnalyticsTest, JournalKeepsEveryLineWhenProvidersWriteFromSeveralThreads) {
  auto journal = std::make_shared<FileAnalyticsJournal>(FileAnalyticsJournal::DefaultPath());
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      // Thread t writes t * 100 to t * 100 + 49, so thread 3 covers 300 to 349 and no two threads
      // share a number. With 200 lines and 200 distinct numbers, nothing was lost or written
      // twice.
      for (int i = 0; i < 50; ++i) journal->Append("cloud", "event", {{"n", t * 100 + i}});
    });
  for (auto& t : threads) t.join();
  auto lines = ReadLines(journal->Path());
  ASSERT_EQ(lines.size(), 200u);
  std::set<int> seen;
  for (const auto& l : lines) seen.insert(l["n"].get<int>());
  EXPECT_EQ(seen.size(), 200u);
}

// Records each callback as a prefix and its payload. Both SDK instances in the next test share one
// receiver, so its list runs on across the simulated restart.
class Receiver final : public IAttributionCallbackReceiver {
 public:
  void OnConversionDataSuccess(const std::string& json) override { calls.push_back("data " + json); }
  void OnConversionDataFail(const std::string& e) override { calls.push_back("fail " + e); }
  void OnAppOpenAttribution(const std::string& json) override { calls.push_back("open " + json); }
  void OnAppOpenAttributionFailure(const std::string& e) override { calls.push_back("openfail " + e); }
  std::vector<std::string> calls;
};

TEST_F(AnalyticsTest, FirstAttributionReportsAFirstLaunchOnceAndKeepsItsDeviceIdAcrossRuns) {
  h.Boot();
  auto receiver = std::make_shared<Receiver>();
  // Kept outside the block because the first SDK is destroyed at the block's end, which plays the
  // part of the app closing.
  std::string deviceId;
  {
    FakeFirstAttributionSdk sdk;
    sdk.Init("0123456789abcdefghijkl", "", receiver);
    EXPECT_EQ(sdk.ReceivedDevKey().find("0123"), std::string::npos) << "the key must not be kept readable";
    sdk.Start();
    EXPECT_TRUE(receiver->calls.empty()) << "conversion data comes on the next frame, not inside Start";
    h.RunFrames(1);
    deviceId = sdk.GetDeviceId();
    EXPECT_EQ(sdk.Journal().Lines()[0].dump().find("0123456789"), std::string::npos);
  }
  ASSERT_EQ(receiver->calls,
            (std::vector<std::string>{R"(data {"status":"organic","is_first_launch":true})"}));

  // A new instance over the same data folder acts as the next launch: it must find the stored id
  // and know that this is no longer the first launch.
  FakeFirstAttributionSdk second;
  second.Init("k", "", receiver);
  second.Start();
  h.RunFrames(1);
  EXPECT_EQ(receiver->calls.back(), R"(data {"is_first_launch":false})");
  EXPECT_EQ(second.GetDeviceId(), deviceId);
  EXPECT_EQ(deviceId.size(), 32u);
}

TEST_F(AnalyticsTest, SharedPrefsKeepEachValuesTypeAndOnlyAnIntegerCountsAsTheConsentFlag) {
  {
    LocalPlatformSharedPrefs prefs;
    prefs.Seed(kGdprAppliesKey, PrefValue{std::string("1")});
    EXPECT_FALSE(ReadGdprApplies(prefs).has_value()) << "a String flag is ignored";
    // Until Commit the seeded string stays in force, so the flag still reads as missing.
    prefs.PutInt(kGdprAppliesKey, 1);
    EXPECT_FALSE(ReadGdprApplies(prefs).has_value()) << "a put is staged until Commit";
    ASSERT_TRUE(prefs.Commit());
    // Seeded after the Commit and with no further one, yet the reloaded instance below must find
    // both values.
    prefs.Seed("small", PrefValue{std::int16_t{7}});
    prefs.Seed("ratio", PrefValue{0.25f});
  }
  // Reads everything back through a fresh instance, so the types must have been stored along with
  // the values: a 16-bit 7 comes back as a Short, not widened to an Integer.
  LocalPlatformSharedPrefs reloaded;
  auto all = reloaded.GetAll();
  EXPECT_EQ(all.at(kGdprAppliesKey).ClassName(), "java.lang.Integer");
  EXPECT_EQ(all.at("small"), PrefValue{std::int16_t{7}});
  EXPECT_EQ(all.at("small").ClassName(), "java.lang.Short");
  EXPECT_EQ(all.at("ratio").ClassName(), "java.lang.Float");
  EXPECT_EQ(ReadGdprApplies(reloaded), 1);

  FakePlatformSharedPrefs fake;
  fake.commitFails = true;
  fake.PutInt("x", 1);
  EXPECT_FALSE(fake.Commit());
  // In the fake a failed commit applies nothing, unlike LocalPlatformSharedPrefs, which keeps the
  // value in memory even when the write fails.
  EXPECT_TRUE(fake.GetAll().empty());
}

TEST_F(AnalyticsTest, ASharedPrefsCommitThatCannotBeWrittenAnswersFalse) {
  LocalPlatformSharedPrefs prefs;
  // A folder where the prefs file belongs makes the write fail.
  engine::fs::CreateDirectory(sdk::LocalStore("shared_prefs").Path());
  prefs.PutInt(kGdprAppliesKey, 1);
  EXPECT_FALSE(prefs.Commit());
  EXPECT_EQ(ReadGdprApplies(prefs), 1) << "the value still applies in memory";
}

TEST_F(AnalyticsTest, AllProvidersShareOneJournalInCallOrderAndNoKeyIsWrittenInFull) {
  auto journal = std::make_shared<FileAnalyticsJournal>(FileAnalyticsJournal::DefaultPath());
  LocalCloudAnalytics cloud(journal);
  LocalFirstAttributionSdk first(journal);
  LocalSecondAttributionSdk second(journal);
  LocalMobileAnalytics metrics(journal);
  LocalGameAnalytics gamestats(journal, {{{"LinuxPlayer", "gamekey-0123456789", "secret-0123456789"}}},
                               "LinuxPlayer");

  // The calls switch back and forth between providers on purpose: lines grouped by provider would
  // not match the expected list.
  cloud.LogEvent("purchase");
  first.LogEvent("af_purchase", {});
  second.TrackEvent({"abc123", 0.99, "USD", {{"k", "v"}}, "", "", "gems"});
  metrics.Activate({"11111111-2222-3333-4444-555555555555", "1.0", false, "", false, 7, false, false, false});
  metrics.ReportEvent("purchase", "{}");
  gamestats.Initialize();
  gamestats.BusinessEvent("USD", 99, "gems", "gems_small", "shop");
  metrics.SendEventsBuffer();
  second.TrackThirdPartySharing(true, {{"google_dma", "eea", "1"}});

  std::vector<std::string> ops;
  std::string all;
  for (const auto& l : ReadLines(journal->Path())) {
    ops.push_back(l["sdk"].get<std::string>() + "." + l["op"].get<std::string>());
    all += l.dump();
  }
  EXPECT_EQ(ops, (std::vector<std::string>{"cloud.event", "attribution1.event", "attribution2.event",
                                           "metrics.activate", "metrics.event", "gamestats.initialize",
                                           "gamestats.business", "metrics.send_buffer",
                                           "attribution2.third_party_sharing"}));
  // This digit run is part of both the game key and its secret, so one search covers the two; the
  // next search looks for part of the metrics key.
  EXPECT_EQ(all.find("0123456789"), std::string::npos);
  EXPECT_EQ(all.find("55555555"), std::string::npos);
  EXPECT_TRUE(metrics.IsActivated());
  EXPECT_TRUE(gamestats.IsInitializeCalled());
}

TEST_F(AnalyticsTest, GameAnalyticsRefusesToStartWithoutTheCurrentPlatformsKeys) {
  engine::LogCapture capture;
  FakeGameAnalytics other({{{"Android", "g", "s"}}}, "LinuxPlayer");
  other.Initialize();
  other.Initialize();
  FakeGameAnalytics noSecret({{{"LinuxPlayer", "g", ""}}}, "LinuxPlayer");
  noSecret.Initialize();
  EXPECT_FALSE(other.IsInitializeCalled());
  EXPECT_FALSE(noSecret.IsInitializeCalled());
  EXPECT_TRUE(other.Journal().Lines().empty());
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 2u) << "one warning per instance: " << capture.Dump();
}

TEST_F(AnalyticsTest, SecondAttributionCallsBackFromAWorkerAfterOneLatencyAndSendsTheAttributionOnce) {
  h.Boot();
  auto journal = std::make_shared<MemoryAnalyticsJournal>();
  std::mutex m;
  std::vector<std::string> got;
  std::atomic<int> onMain{0};
  // Called from worker threads, hence the atomic counter and the lock around the list.
  auto record = [&](std::string what) {
    if (engine::MainThread::IsMainThread()) ++onMain;
    std::lock_guard lock(m);
    got.push_back(std::move(what));
  };
  // Takes the lock itself, so neither count nor waitFor may be called while m is held: std::mutex
  // is not recursive.
  auto count = [&] {
    std::lock_guard lock(m);
    return got.size();
  };
  // Gives up quietly after about 2 seconds; the size check that follows reports missing callbacks.
  auto waitFor = [&](std::size_t n) {
    for (int i = 0; i < 400 && count() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  std::string deviceId;
  {
    LocalSecondAttributionSdk sdk(journal, 0.1);
    SecondAttributionConfig config;
    config.appToken = "abcdefghijkl";
    config.attributionChanged = [&](const AttributionRecord& r) {
      record("attribution " + r.network + "/" + r.trackerName);
    };
    sdk.InitSdk(config);
    sdk.GetDeviceIdAsync([&](const std::string& id) { record("id " + id); });
    // A single frame is shorter than the 0.1 second latency, so nothing may have arrived yet.
    h.RunFrames(1);
    EXPECT_EQ(count(), 0u) << "nothing before the latency";
    h.RunFor(0.2);
    waitFor(2);
    deviceId = sdk.GetDeviceIdForTests();
  }
  {
    // The block frees the lock before the second run, whose callbacks need it to record anything.
    std::lock_guard lock(m);
    EXPECT_EQ(got.size(), 2u);
    // The two callbacks may come in either order, so each is searched for instead of being
    // compared by position.
    EXPECT_NE(std::find(got.begin(), got.end(), "attribution Organic/Organic"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "id " + deviceId), got.end());
  }
  EXPECT_EQ(onMain, 0);
  // Looks for just the first four characters, so even a short readable prefix of the token in the
  // init line fails the test.
  EXPECT_EQ(journal->Lines()[0]["appToken"].get<std::string>().find("abcd"), std::string::npos);

  // Uses the same data folder as the first instance, so it must reuse the stored id and not report
  // the attribution again.
  LocalSecondAttributionSdk again(journal, 0.1);
  SecondAttributionConfig config;
  config.attributionChanged = [&](const AttributionRecord&) { record("attribution again"); };
  again.InitSdk(config);
  again.GetDeviceIdAsync([&](const std::string& id) { record("id " + id); });
  h.RunFor(0.2);
  waitFor(3);
  // The third entry has already ended the wait; these 20 ms give an unwanted second attribution
  // time to show up before the count is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::lock_guard lock(m);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(got.back(), "id " + deviceId) << "same id on the next run, no second attribution";
}

}  // namespace analytics_tests
