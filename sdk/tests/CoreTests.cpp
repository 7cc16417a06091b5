/*
 * Checks the base pieces of the sdk: settings lookup with an overlay, redaction of logged text,
 * the error type, the failure and latency knobs, the JSON store and the helpers for fakes. Tests
 * on plain values call the code directly. Tests on files create a TestDataFolder, which decides
 * where a LocalStore reads and writes, and tests on waiting boot a Harness and step its virtual
 * clock with RunFor. A LogCapture is created right before the steps whose lines are checked, so
 * lines logged earlier stay out of the comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/random/Random.h"
#include "engine/task/Tasks.h"
#include "sdk/core/FakeRecorder.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/Redact.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkError.h"
#include "sdk/core/SdkLog.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/Harness.h"

namespace core_tests {

using nlohmann::json;
using sdk::SdkSettings;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing_support::Harness;

TEST(CoreSettings, OverlayMergesObjectsMemberByMemberAndReplacesTheRest) {
  // Both documents hold cloud and cloud.remoteConfig as objects, so the merge goes down into them:
  // folder survives from the first, and the empty url is replaced. An array is not an object, so
  // ids becomes [3], not [1,2,3]. The secrets branch is in the overlay alone and is added whole.
  const auto settings = SdkSettings::FromJson(
      json::parse(
          R"({"cloud":{"appId":"app-1","remoteConfig":{"folder":"cfg","url":""}},"ads":{"ids":[1,2]}})"),
      json::parse(
          R"({"cloud":{"remoteConfig":{"url":"https://rc"}},"ads":{"ids":[3]},"secrets":{"key":"k"}})"));
  EXPECT_EQ(settings->GetString("cloud.appId"), "app-1");
  EXPECT_EQ(settings->GetString("cloud.remoteConfig.folder"), "cfg");
  EXPECT_EQ(settings->GetString("cloud.remoteConfig.url"), "https://rc");
  EXPECT_EQ(settings->Find("ads.ids")->dump(), "[3]");
  EXPECT_EQ(settings->GetString("secrets.key"), "k");
}

TEST(CoreSettings, MissingNullAndEmptyKeysAreNotConfigured) {
  const auto settings = SdkSettings::FromJson(
      json::parse(R"({"a":{"empty":"","null":null,"text":"x","num":12,"flag":true,"obj":{}}})"));
  struct Case {
    const char* key;
    bool configured;
    const char* text;
  };
  // Not configured covers a missing key, an empty string, a null, an object, and a path that goes
  // on past a string, as a.text.deeper does. Numbers and booleans count as configured and read
  // back as text: 12 gives "12".
  const Case cases[] = {
      {"a.missing", false, ""},     {"a.empty", false, ""}, {"a.null", false, ""}, {"a.obj", false, ""},
      {"a.text.deeper", false, ""}, {"a.text", true, "x"},  {"a.num", true, "12"}, {"a.flag", true, "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(settings->IsConfigured(c.key), c.configured);
    EXPECT_EQ(settings->GetString(c.key, ""), c.text);
  }
  EXPECT_EQ(settings->GetInt("a.num", -1), 12);
  EXPECT_EQ(settings->GetInt("a.text", -1), -1);
  EXPECT_TRUE(settings->GetBool("a.flag", false));
  EXPECT_TRUE(settings->GetBool("a.missing", true));
}

TEST(CoreSettings, RequireWarnsOncePerKeyWithTheServicePrefix) {
  const auto settings = SdkSettings::FromJson(json::parse(R"({"ads":{"primary":{"sdkKey":""}}})"));
  const sdk::SdkLog log("Ads");
  engine::LogCapture capture;
  // The first key holds an empty string and the other one is absent; both get the same warning.
  // Repeating a key still answers false but adds no line, so three calls leave two lines.
  EXPECT_FALSE(settings->Require(log, "ads.primary.sdkKey"));
  EXPECT_FALSE(settings->Require(log, "ads.primary.sdkKey"));
  EXPECT_FALSE(settings->Require(log, "ads.secondary.appKey"));
  EXPECT_THAT(capture.Lines(engine::LogType::Warning),
              ElementsAre("[sdk.Ads] ads.primary.sdkKey is not configured",
                          "[sdk.Ads] ads.secondary.appKey is not configured"));
}

TEST(CoreSettings, LoadsTheShippedFileWithAnOptionalOverlay) {
  engine::TestDataFolder folder;
  const auto dir = folder.Path() + "/settings";
  engine::fs::CreateDirectory(dir);
  engine::fs::WriteAllText(dir + "/sdk.json", R"({"cloud":{"appId":"shipped","projectId":"p"}})");

  EXPECT_EQ(SdkSettings::LoadFrom(dir)->GetString("cloud.appId"), "shipped");

  engine::fs::WriteAllText(dir + "/secrets.local.json", R"({"cloud":{"appId":"local"}})");
  // The same folder is loaded again and the new overlay counts, so LoadFrom must not answer from
  // an earlier load. appId comes from the overlay, projectId still from sdk.json.
  const auto merged = SdkSettings::LoadFrom(dir);
  EXPECT_EQ(merged->GetString("cloud.appId"), "local");
  EXPECT_EQ(merged->GetString("cloud.projectId"), "p");

  // A broken overlay costs the secrets, not the game.
  engine::fs::WriteAllText(dir + "/secrets.local.json", "{ not json");
  engine::LogCapture capture;
  EXPECT_EQ(SdkSettings::LoadFrom(dir)->GetString("cloud.appId"), "shipped");
  EXPECT_TRUE(capture.ContainsPart("secrets.local.json could not be read"));
}

TEST(CoreSettings, TheCommittedFileParsesAndKeepsTheBuiltInDefaults) {
  // Reads the settings kept in the source tree, so changing one of these values there means
  // changing it here too.
  const auto settings = SdkSettings::LoadFrom(std::string(DROMAK_SOURCE_DIR) + "/data/settings");
  EXPECT_EQ(settings->GetString("cloud.functionsRegion"), "us-central1");
  EXPECT_EQ(settings->GetString("ads.secondary.appKey"), "Q7MTWD3FA9ZEC");
  // With a fallback of true, a false answer proves that the file holds the key.
  EXPECT_FALSE(settings->GetBool("http.offline", true));
}

TEST(CoreRedact, SecretsNeverShowInWhatIsLogged) {
  EXPECT_EQ(sdk::Redact("abcdef123456"), "<redacted 12 chars>");
  EXPECT_EQ(sdk::Redact(""), "<empty>");
  struct Case {
    const char* name;
    bool sensitive;
  };
  for (const auto& c :
       {Case{"Authorization", true}, Case{"X-Api-Key", true}, Case{"idToken", true}, Case{"devKey", true},
        Case{"client_secret", true}, Case{"Content-Type", false}, Case{"name", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sdk::IsSensitiveName(c.name), c.sensitive);
  }
  EXPECT_EQ(sdk::RedactIfSensitive("Authorization", "Bearer tok"), "<redacted 10 chars>");
  // Query parameters are judged one by one: token is hidden, while its neighbours, the
  // percent-encoded text and the fragment stay as they were.
  EXPECT_EQ(sdk::RedactUrl("https://h/p?name=a%2Fb&token=SECRET&x=1#frag"),
            "https://h/p?name=a%2Fb&token=<redacted 6 chars>&x=1#frag");
  EXPECT_EQ(sdk::RedactUrl("https://h/p"), "https://h/p");
  struct UrlCase {
    const char* url;
    const char* logged;
  };
  // User info is hidden up to the last @ before the path, so u:p@ss counts as 6 characters and the
  // host is h. An @ in the path or the query is ordinary text and hides nothing. A url without a
  // scheme, starting with two slashes, gets the same treatment.
  for (const auto& c : {
           UrlCase{"https://bob:hunter2@h:8080/p?token=T",
                   "https://<redacted 11 chars>@h:8080/p?token=<redacted 1 chars>"},
           UrlCase{"http://bob@h", "http://<redacted 3 chars>@h"},
           UrlCase{"ftp://u:p@ss@h/x", "ftp://<redacted 6 chars>@h/x"},
           UrlCase{"//u:p@h/x", "//<redacted 3 chars>@h/x"},
           UrlCase{"https://h/p?next=a@b", "https://h/p?next=a@b"},
           UrlCase{"https://h/a@b", "https://h/a@b"},
       }) {
    EXPECT_EQ(sdk::RedactUrl(c.url), c.logged) << c.url;
  }
}

TEST(CoreError, CarriesServiceAndCode) {
  const sdk::SdkError error("Storage", -13010, "Object not found");
  EXPECT_EQ(error.Service(), "Storage");
  EXPECT_EQ(error.Code(), -13010);
  EXPECT_EQ(error.FullText(), "SdkException: Object not found");
}

TEST(CoreKnobs, FailNextIsUsedUpBeforeTheRateIsDrawn) {
  // An empty script throws if anything draws: a rate of 0 must not move the game's random sequence.
  auto script = std::make_shared<engine::ScriptedRandomSource>();
  engine::Random::SetSource(script);
  sdk::LocalKnobs knobs;
  knobs.SetFailNext(2);
  // Two forced failures run out after two calls. The third call has a rate of 0 and an empty
  // script, so it passes just because nothing is drawn.
  EXPECT_TRUE(knobs.ShouldFail());
  EXPECT_TRUE(knobs.ShouldFail());
  EXPECT_FALSE(knobs.ShouldFail());

  knobs.SetFailureRate(0.5);
  // A draw below the rate fails: 0.2 is under 0.5, 0.7 is not. Nothing may remain in the script
  // afterwards, which shows that the two calls took both numbers.
  script->Push(0.2);
  script->Push(0.7);
  EXPECT_TRUE(knobs.ShouldFail());
  EXPECT_FALSE(knobs.ShouldFail());
  EXPECT_EQ(script->Remaining(), 0u);
  engine::Random::Seed(1);
}

TEST(CoreKnobs, ReadFromSettingsOverTheDefaults) {
  const auto settings = SdkSettings::FromJson(
      json::parse(R"({"cloud":{"storage":{"local":{"minLatencyMs":10,"maxLatencyMs":20,"failNext":3}}}})"));
  const auto read = sdk::LocalKnobs::FromSettings(*settings, "cloud.storage");
  // Settings give milliseconds and the knobs hold seconds: 10 becomes 0.01. The values sit in a
  // local object below the given prefix; failureRate is absent there and stays 0.
  EXPECT_DOUBLE_EQ(read.minLatencySeconds, 0.01);
  EXPECT_DOUBLE_EQ(read.maxLatencySeconds, 0.02);
  EXPECT_EQ(read.failNext, 3);
  EXPECT_EQ(read.failureRate, 0.0);
  const auto defaults = sdk::LocalKnobs::FromSettings(*settings, "ads");
  EXPECT_DOUBLE_EQ(defaults.minLatencySeconds, 0.05);
  EXPECT_DOUBLE_EQ(defaults.maxLatencySeconds, 0.3);
}

TEST(CoreKnobs, LatencyRunsOnTheVirtualClockAndCancels) {
  Harness h(0.05);
  h.Boot();
  sdk::LocalKnobs knobs;
  // Equal bounds fix the latency at 0.2 seconds, so no random draw decides the outcome: it is
  // pending at 0.15 and over by 0.25.
  knobs.SetLatency(0.2, 0.2);
  auto wait = knobs.Latency();
  h.RunFor(0.15);
  EXPECT_FALSE(wait.IsCompleted());
  h.RunFor(0.1);
  EXPECT_TRUE(wait.IsSucceeded());

  engine::CancellationTokenSource cts;
  auto cancelled = knobs.Latency(cts.Token());
  h.RunFrames(1);
  cts.Cancel();
  EXPECT_TRUE(cancelled.IsCancelled());
}

TEST(CoreStore, PersistsUnderTheDataFolderAndSurvivesACorruptFile) {
  engine::TestDataFolder folder;
  const sdk::LocalStore store("notifications");
  EXPECT_EQ(store.Path(), folder.Path() + "/sdk/notifications.json");
  EXPECT_FALSE(store.Load());

  store.Save(json{{"next", 100001}});
  EXPECT_EQ(sdk::LocalStore("notifications").Load()->at("next"), 100001);
  EXPECT_TRUE(engine::fs::FileExists(store.Path()));

  // An unreadable file counts like a missing one: Load comes back empty and leaves a log line
  // instead of throwing.
  engine::fs::WriteAllText(store.Path(), "{ half");
  engine::LogCapture capture;
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(capture.ContainsPart("[sdk.LocalStore] notifications.json could not be read"));
}

// A store kept from write to write writes into the data folder of the moment: a fresh one gets the next write.
TEST(CoreStore, AKeptStoreWritesIntoTheCurrentDataFolder) {
  const sdk::LocalStore store("notifications");
  engine::TestDataFolder first;
  store.SaveText(R"({"next": 1})");
  store.SaveText(R"({"next": 2})");
  {
    // While second lives it is the current data folder, so 3 goes there and first keeps 2. Once
    // the block ends, first is current again and takes 4. The store was made before either folder,
    // so it can't rely on a path fixed at its construction.
    engine::TestDataFolder second;
    store.SaveText(R"({"next": 3})");
    EXPECT_EQ(sdk::LocalStore("notifications").Load()->at("next"), 3);
  }
  EXPECT_EQ(sdk::LocalStore("notifications").Load()->at("next"), 2) << "the first folder kept its own";
  store.SaveText(R"({"next": 4})");
  EXPECT_EQ(engine::fs::ReadAllText(first.Path() + "/sdk/notifications.json"), R"({"next": 4})");
}

TEST(CoreStore, AFailedTrySaveAnswersFalseAndLogsUnderTheStoreOrTheGivenLogger) {
  engine::TestDataFolder folder;
  const sdk::LocalStore store("attribution2");
  EXPECT_TRUE(store.TrySave(json{{"deviceId", "d1"}}));
  // A folder where the state file belongs makes every write fail.
  engine::fs::DeleteFile(store.Path());
  // The file had to go first, since a folder can't be created under a name that a file holds.
  engine::fs::CreateDirectory(store.Path());
  engine::LogCapture capture;
  EXPECT_FALSE(store.TrySave(json{{"deviceId", "d2"}}));
  // With a logger given, the line carries its tag in place of the store's name. The checks compare
  // the prefix alone and leave the text after it open.
  EXPECT_FALSE(store.TrySave(json{{"deviceId", "d2"}}, sdk::SdkLog("Attribution2")));
  EXPECT_THAT(capture.Lines(engine::LogType::Error),
              ElementsAre(StartsWith("[sdk.attribution2] cannot save state: "),
                          StartsWith("[sdk.Attribution2] cannot save state: ")));
}

TEST(CoreFakes, RecorderKeepsCallsInOrderAcrossThreads) {
  sdk::FakeRecorder recorder;
  recorder.Record("Load", {{"unit", "u1"}});
  // The checks below follow without a join or a pump, so FireOn must not return before the worker
  // has run the callback, which also uses the local recorder by reference.
  sdk::FireOn(sdk::CallbackThread::Worker, [&] { recorder.Record("Show", {{"unit", "u1"}}); });
  recorder.Bump("refreshes");
  recorder.Bump("refreshes");
  EXPECT_THAT(recorder.Names(), ElementsAre("Load", "Show"));
  EXPECT_EQ(recorder.Calls("Show").at(0).args.at("unit"), "u1");
  EXPECT_EQ(recorder.Count("Load"), 1u);
  EXPECT_EQ(recorder.Counter("refreshes"), 2);
  EXPECT_EQ(recorder.Counter("never"), 0);
}

TEST(CoreFakes, ScriptedAnswersEndAsScripted) {
  Harness h(0.05);
  h.Boot();
  auto now = sdk::Play(sdk::Scripted<int>::Now(7));
  EXPECT_EQ(now.Result(), 7);

  auto later = sdk::Play(sdk::Scripted<int>::After(0.2, 8));
  h.RunFor(0.1);
  EXPECT_FALSE(later.IsCompleted());
  h.RunFor(0.15);
  EXPECT_EQ(later.Result(), 8);

  auto fault = sdk::Play(sdk::Scripted<>::Fault(sdk::SdkError("Auth", 17, "denied"), 0.1));
  h.RunFor(0.15);
  // ASSERT stops here when the fault has not arrived, so Result is not asked of an unfinished
  // task.
  ASSERT_TRUE(fault.IsFailed());
  EXPECT_THROW(fault.Result(), sdk::SdkError);

  engine::CancellationTokenSource cts;
  auto never = sdk::Play(sdk::Scripted<int>::Never(), cts.Token());
  h.RunFor(5);
  EXPECT_FALSE(never.IsCompleted());
  cts.Cancel();
  EXPECT_TRUE(never.IsCancelled());
}

}  // namespace core_tests
