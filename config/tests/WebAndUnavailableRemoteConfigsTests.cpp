/*
 * Runs the web config source against a fake HTTP client, and checks the source for builds without
 * remote configs and the choice between sources. The fixture registers an answer per table, starts
 * a fetch and records its start and done events as strings; the harness then runs frames until the
 * newest event is a done. Tables are read only after that, because the downloads finish during
 * those frames. The unavailable source needs no frames, as its whole result is there when the call
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/CloudRemoteConfigs.h"
#include "config/ConfigAsset.h"
#include "config/EmbeddedRemoteConfigs.h"
#include "config/MiscInfoData.h"
#include "config/RemoteConfigsProvider.h"
#include "config/RemoteConfigsSettings.h"
#include "config/UnavailableRemoteConfigs.h"
#include "config/WebGLRemoteConfigs.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "goals/quests/QuestDataRaw.h"
#include "goals/quests/QuestDialogueData.h"
#include "sdk/http/FakeHttpClient.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace web_and_unavailable_remote_configs_tests {

using MiscRows = std::vector<MiscInfoData>;
using sdk::http::FakeAnswer;
using sdk::http::Method;

// The source under test and the fake's routes are both built on this base, so the requested URLs
// match the registered ones.
constexpr const char* kBase = "https://storage.example/v0/b/game-bucket/o";

// Eight tables are two more than the six downloads allowed at once, which lets the first test see
// the limit. The settings and the routes both come from this list, so each requested table has an
// answer.
const std::vector<ERemoteConfigs> kEight = {ERemoteConfigs::Misc,   ERemoteConfigs::Fight, ERemoteConfigs::Boss,
                                            ERemoteConfigs::Hero,   ERemoteConfigs::Goods, ERemoteConfigs::Jail,
                                            ERemoteConfigs::Quests, ERemoteConfigs::Shop};

// Builds the routes with the function under test; the exact text of a URL is pinned separately by
// TheObjectPathIsEscapedAsOneComponent.
std::string UrlOf(ERemoteConfigs config) {
  return WebGLRemoteConfigs::BuildConfigUrl(kBase, "1.4.0", engine::Enum::ToString(config));
}

class WebGLRemoteConfigsTest : public testing::Test {
 protected:
  // Subscribes before any fetch, because the started event is raised inside the FetchRemoteConfigs
  // call and a later subscriber would miss it.
  WebGLRemoteConfigsTest() {
    configs_.OnFetchStarted().Subscribe([this] { events_.push_back("started"); });
    configs_.OnFetchDone().Subscribe([this](bool ok, std::int32_t) { events_.push_back(ok ? "done true" : "done false"); });
  }
  // Every table answers a small JSON list, after `delay` seconds; `answers` replace some.
  void Serve(double delay, std::vector<std::pair<ERemoteConfigs, FakeAnswer>> answers = {}) {
    // Replacements go in before the defaults: the loop below adds a route for the same URL too,
    // and the replacement has to be the one that answers. They keep their own timing, as `delay`
    // is applied only to the defaults.
    for (auto& [config, answer] : answers) http_->On(Method::Get, UrlOf(config), answer);
    for (ERemoteConfigs config : kEight) {
      // Misc gets a row that fits MiscInfoData; the other tables get one row whose Id is the
      // table's name, so Quests answers [{"Id": "Quests"}] and a test can tell which table it
      // read.
      const std::string body = config == ERemoteConfigs::Misc
                                   ? R"([{"Name": "TurnCooldownTime", "Value": 125}])"
                                   : R"([{"Id": ")" + engine::Enum::ToString(config) + R"("}])";
      http_->On(Method::Get, UrlOf(config), FakeAnswer::Status(200, body).After(delay));
    }
  }
  // The default settings are built anew for each call. The fixture keeps its own reference before
  // the argument is moved into the source.
  void Fetch(std::shared_ptr<RemoteConfigsSettings> settings = config_test::MakeSettings(kEight)) {
    settings_ = settings;
    configs_.FetchRemoteConfigs(std::move(settings), "1.4.0");
  }
  // Looks at the newest event only, so a second fetch makes this false again: after "started",
  // "done true", "started" it waits for another done.
  bool Done() const { return !events_.empty() && events_.back().starts_with("done"); }

  // Member order matters: the harness is built first and destroyed last, and http_ must stand
  // above configs_, which takes it in its initializer.
  testing_support::Harness harness_;
  std::shared_ptr<sdk::http::FakeHttpClient> http_ = std::make_shared<sdk::http::FakeHttpClient>();
  WebGLRemoteConfigs configs_{http_, kBase};
  std::shared_ptr<RemoteConfigsSettings> settings_;
  std::vector<std::string> events_;
};

// The slashes inside the object name become %2F, so configs/1.4.0/Misc.json travels as a single
// path component after the base, while the dots stay as they are.
TEST(WebGLRemoteConfigsUrlTest, TheObjectPathIsEscapedAsOneComponent) {
  EXPECT_EQ(WebGLRemoteConfigs::BuildConfigUrl(kBase, "1.4.0", "Misc"),
            std::string(kBase) + "/configs%2F1.4.0%2FMisc.json?alt=media");
}

TEST_F(WebGLRemoteConfigsTest, AllTablesDownloadSixAtATimeAndReadOncePerType) {
  Serve(1.0);
  Fetch();
  EXPECT_EQ(events_, std::vector<std::string>{"started"}) << "started before the fetch returns";
  // The delayed answers are still pending after two frames, so the count shows only the downloads
  // that were started together.
  harness_.RunFrames(2);
  EXPECT_EQ(http_->Count(), 6u) << "at most six downloads in flight";
  ASSERT_TRUE(harness_.RunUntil([&] { return Done(); }, 600));
  EXPECT_EQ(events_.back(), "done true");
  // Six first requests plus two that waited for a free place make eight, so no table was requested
  // twice.
  EXPECT_EQ(http_->Count(), 8u);

  const auto misc = configs_.GetData<MiscRows>(ERemoteConfigs::Misc);
  ASSERT_TRUE(misc && misc->size() == 1u);
  EXPECT_EQ(misc->front().Name, "TurnCooldownTime");
  // This compares the pointers and not the rows: a second read must return the cached object
  // instead of parsing the text again.
  EXPECT_EQ(configs_.GetData<MiscRows>(ERemoteConfigs::Misc), misc) << "the same object for the same type";
  const auto quests = configs_.GetData<std::vector<QuestDataRaw>>(ERemoteConfigs::Quests);
  const auto steps = configs_.GetData<std::vector<QuestDialogueData>>(ERemoteConfigs::Quests);
  ASSERT_TRUE(quests && steps);
  // The pointers have unrelated types, so they are compared as plain addresses. Both objects are
  // still held here, so one cannot have reused the other's memory.
  EXPECT_NE(static_cast<const void*>(quests.get()), static_cast<const void*>(steps.get()))
      << "another type reads the table again";
  EXPECT_EQ(quests->front().Id, "Quests");
}

// Only Hero gets a bad answer: an error status, a success without a body, or JSON that is cut off.
// Each case must end the fetch with false and its own message, yet leave the other seven tables
// usable.
TEST_F(WebGLRemoteConfigsTest, AFailedOrEmptyOrUnreadableTableFailsTheFetchAndTheOthersStayReadable) {
  struct Case {
    const char* name;
    FakeAnswer answer;
    std::string message;
  } cases[] = {
      {"not found", FakeAnswer::Status(404),
       "WebGLRemoteConfigs: Failed to load config Hero. Url: " + UrlOf(ERemoteConfigs::Hero) +
           ", Error: HTTP/1.1 404 Not Found"},
      {"empty", FakeAnswer::Status(200, ""),
       "WebGLRemoteConfigs: Config Hero is empty. Url: " + UrlOf(ERemoteConfigs::Hero)},
      {"unreadable", FakeAnswer::Status(200, "[{\"Id\": "),
       "WebGLRemoteConfigs: Config Hero is not readable JSON. Url: " + UrlOf(ERemoteConfigs::Hero)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one client and one source, so the previous Hero answer has to go before the
    // next one is registered.
    http_->ClearRoutes();
    events_.clear();
    // A capture for each case keeps the messages of an earlier case from satisfying the checks of
    // a later one.
    engine::LogCapture log;
    Serve(0, {{ERemoteConfigs::Hero, c.answer}});
    Fetch();
    ASSERT_TRUE(harness_.RunUntil([&] { return Done(); }, 600));
    EXPECT_EQ(events_.back(), "done false");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "WebGLRemoteConfigs: Error occurred while downloading configs: " + c.message))
        << log.Dump();
    EXPECT_TRUE(log.Contains("WebGLRemoteConfigs: Fetch configs done. Result: False"));
    EXPECT_EQ(configs_.LastFetchFailure(), c.message);
    int readable = 0;
    // The loop asks for Hero as well. That read returns an empty text, giving 8 - 1 = 7, and it
    // also logs the "Not found" error checked below.
    for (ERemoteConfigs config : kEight)
      if (!configs_.GetRawConfig(config).empty()) ++readable;
    EXPECT_EQ(readable, 7);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error. Not found config for: Hero"));
    EXPECT_FALSE(configs_.GetData<std::vector<QuestDataRaw>>(ERemoteConfigs::Hero));
    EXPECT_TRUE(configs_.GetData<MiscRows>(ERemoteConfigs::Misc));
  }
}

TEST_F(WebGLRemoteConfigsTest, AnOverrideWinsAndAfterTheReleaseOnlyOverridesAnswer) {
  Serve(0);
  auto settings = config_test::MakeSettings(kEight);
  // The override's row name differs from the served "TurnCooldownTime", so the name that is read
  // back shows which of the two answered.
  settings->_overrideConfigs.push_back(
      {ERemoteConfigs::Misc, ConfigAsset::FromText("Misc", R"([{"Name": "Overridden", "Value": 1}])")});
  Fetch(settings);
  ASSERT_TRUE(harness_.RunUntil([&] { return Done(); }, 600));
  // Capturing starts after the fetch, so the error count below covers only the reads.
  engine::LogCapture log;
  const auto misc = configs_.GetData<MiscRows>(ERemoteConfigs::Misc);
  ASSERT_TRUE(misc);
  EXPECT_EQ(misc->front().Name, "Overridden");
  EXPECT_TRUE(log.Contains("Use override config for: Misc"));

  configs_.ReleaseStartupCaches();
  // The raw read of Fight and the typed read of Quests each log one error, which makes the two
  // counted below. Misc still answers after the release because its text comes from the settings'
  // override and not from a download.
  EXPECT_TRUE(configs_.GetRawConfig(ERemoteConfigs::Fight).empty());
  EXPECT_FALSE(configs_.GetData<std::vector<QuestDataRaw>>(ERemoteConfigs::Quests));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error. Not found config for: Fight"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error. Not found config for: Quests"));
  EXPECT_EQ(configs_.GetRawConfig(ERemoteConfigs::Misc), R"([{"Name": "Overridden", "Value": 1}])");
}

// The second fetch begins while the first still has downloads open. The first must then stay
// silent, so two starts are followed by a single done.
TEST_F(WebGLRemoteConfigsTest, ANewFetchStartsFromNoTablesAndTheOldOneReportsNothing) {
  Serve(1.0);
  Fetch();
  harness_.RunFrames(2);
  Fetch();
  ASSERT_TRUE(harness_.RunUntil([&] { return Done(); }, 600));
  // Runs on after the done event, so that a late report from the abandoned fetch would still land
  // in events_ and fail the comparison.
  harness_.RunFor(3);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "started", "done true"}));
  EXPECT_EQ(configs_.GetRawConfig(ERemoteConfigs::Misc), R"([{"Name": "TurnCooldownTime", "Value": 125}])");
}

// No harness drives this test, so both events must be raised within the FetchRemoteConfigs call
// itself, with a duration of 0.
TEST(UnavailableRemoteConfigsTest, AFetchStartsAndFailsAtOnceAndNoTableExists) {
  engine::LogCapture log;
  UnavailableRemoteConfigs configs;
  std::vector<std::string> events;
  configs.OnFetchStarted().Subscribe([&] { events.push_back("started"); });
  configs.OnFetchDone().Subscribe([&](bool ok, std::int32_t ms) {
    events.push_back(std::string("done ") + (ok ? "true " : "false ") + std::to_string(ms));
  });
  configs.FetchRemoteConfigs(config_test::MakeSettings(kEight), "1.4.0");
  EXPECT_EQ(events, (std::vector<std::string>{"started", "done false 0"}));
  EXPECT_TRUE(log.ContainsPart("[UnavailableRemoteConfigs]: Remote configs are not configured for this build"));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  engine::Task<bool> local = configs.TryActivateFromLocal(config_test::MakeSettings(kEight), "1.4.0");
  // Completion is asserted before the result is read, since nothing here would move a pending task
  // forward.
  ASSERT_TRUE(local.IsCompleted());
  EXPECT_FALSE(local.Result());
  EXPECT_FALSE(configs.GetData<MiscRows>(ERemoteConfigs::Misc));
  EXPECT_TRUE(configs.GetRawConfig(ERemoteConfigs::Misc).empty());
}

// With fetching switched off, the embedded source is expected for both stores tried. With it on,
// the store decides: the web source for YandexGames, the unavailable one for NotDefined and the
// cloud for the other two.
TEST(RemoteConfigsSourceChoiceTest, TheWebAndNoStoreProfilesGetTheirOwnSourcesAndTheOthersKeepTheirs) {
  testing_support::Harness harness;
  struct Case {
    EStore store;
    bool fetch;
    const char* source;
  } cases[] = {
      {EStore::YandexGames, true, "web"},         {EStore::NotDefined, true, "unavailable"},
      {EStore::GooglePlay, true, "cloud"},        {EStore::RuStore, true, "cloud"},
      {EStore::YandexGames, false, "embedded"},   {EStore::NotDefined, false, "embedded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << engine::Enum::ToString(c.store) << " fetch " << c.fetch);
    auto profile = std::make_shared<BuildProfileBakedConfigSO>();
    profile->_store = c.store;
    // The profile is set through a static call and not on the config object, so it must be in
    // place before the provider is built and is reset after the loop to keep it from reaching
    // other tests.
    GameConfigSO::Testing::SetBuildProfile(profile);
    auto config = std::make_shared<GameConfigSO>();
    config->FetchRemoteConfigs = c.fetch;
    engine::LogCapture log;
    RemoteConfigsProvider provider(config_test::MakeEncryption(), nullptr, {}, config, nullptr, nullptr,
                                   std::make_shared<sdk::http::FakeHttpClient>());
    IRemoteConfigs* source = &provider.Implementation();
    // Turns the concrete type into a word, so a failed case prints both names; "other" matches no
    // expected value and therefore fails.
    const char* found = dynamic_cast<WebGLRemoteConfigs*>(source)         ? "web"
                        : dynamic_cast<UnavailableRemoteConfigs*>(source) ? "unavailable"
                        : dynamic_cast<CloudRemoteConfigs*>(source)       ? "cloud"
                        : dynamic_cast<EmbeddedRemoteConfigs*>(source)    ? "embedded"
                                                                          : "other";
    EXPECT_STREQ(found, c.source);
  }
  GameConfigSO::Testing::ResetBuildProfile();
}

}  // namespace web_and_unavailable_remote_configs_tests
