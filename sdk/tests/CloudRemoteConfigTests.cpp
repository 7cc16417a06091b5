/*
 * Checks the remote config cycle of defaults, fetch and activate against folder, HTTP and scripted
 * sources. A fetch only stores new values; reads keep returning the earlier activated value or the
 * default until ActivateAsync switches over and reports whether anything changed. Make builds a
 * service from JSON settings and the fixture's current client, so a test with a URL source sets
 * `client` first. Further tests cover when the source is reachable, when a fetch may be skipped
 * and how large an answer may be.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/http/FakeHttpClient.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/tests/CloudTestSupport.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/FakeRemoteConfigServer.h"

namespace cloud_remote_config_tests {

using engine::TimeSpan;
using sdk::cloud::LocalRemoteConfig;
using sdk::cloud::RemoteConfigException;

class CloudRemoteConfigTest : public sdk_cloud_tests::CloudTest {
 protected:
  // Passes on `client` as it is now, so assigning another client later has no effect on a config
  // already made. The second argument replaces the whole http section; left out, it switches
  // offline mode off.
  std::unique_ptr<LocalRemoteConfig> Make(nlohmann::json remoteConfig,
                                          nlohmann::json http = {{"offline", false}}) {
    auto settings =
        sdk::SdkSettings::FromJson({{"cloud", {{"remoteConfig", std::move(remoteConfig)}}}, {"http", http}});
    auto config = std::make_unique<LocalRemoteConfig>(settings, client);
    config->Knobs().SetLatency(0.01, 0.05);
    return config;
  }
  // Creates the folder before returning it, so tests can write source files there straight away.
  // It lies inside the test's data folder.
  std::string Folder() {
    const auto folder = data.Path() + "/rc-source";
    engine::fs::CreateDirectory(folder);
    return folder;
  }

  // Null unless a test assigns it. A URL source cannot be reached without it, while a folder
  // source does not need it.
  std::shared_ptr<sdk::http::IHttpClient> client;
};

TEST_F(CloudRemoteConfigTest, FetchedValuesShowOnlyOnceActivatedAndPersist) {
  const auto folder = Folder();
  // Covers three kinds of value: a string that itself holds JSON, an empty string, and a number,
  // which is read back below as the text "7".
  engine::fs::WriteAllText(folder + "/values.json", R"({"ShopConfig":"{\"v\":2}","Empty":"","Number":7})");
  {
    auto config = Make({{"folder", folder}});
    Await(config->SetDefaultsAsync({{"ShopConfig", "baked"}, {"Misc", "default-misc"}}));
    // A zero expiration means that no earlier fetch counts as recent, so the source is read.
    Await(config->FetchAsync(TimeSpan::Zero()));
    EXPECT_EQ(config->GetValue("ShopConfig"), "baked") << "fetched, not yet active";
    EXPECT_TRUE(Await(config->ActivateAsync()));
    EXPECT_FALSE(Await(config->ActivateAsync())) << "nothing new the second time";

    EXPECT_EQ(config->GetValue("ShopConfig"), R"({"v":2})");
    EXPECT_EQ(config->GetValue("Misc"), "default-misc");
    // The empty text is the fetched value itself, whereas "Unknown" below gives the same text
    // because it has neither a value nor a default.
    EXPECT_EQ(config->GetValue("Empty"), "");
    EXPECT_EQ(config->GetValue("Number"), "7");
    EXPECT_EQ(config->GetValue("Unknown"), "");
  }
  // Like the real service's cache, the activated values are there on the next run before any fetch.
  auto next = Make({{"folder", folder}});
  EXPECT_EQ(next->GetValue("ShopConfig"), R"({"v":2})");
}

TEST_F(CloudRemoteConfigTest, AFolderMayHoldOneFilePerKey) {
  const auto folder = Folder();
  // There is no values.json this time, so each file gives one value: its name without the
  // extension is the key and its whole text the value.
  engine::fs::WriteAllText(folder + "/BoardConfig.json", R"([{"id":1}])");
  engine::fs::WriteAllText(folder + "/Motd.txt", "hello");
  auto config = Make({{"folder", folder}});
  Await(config->FetchAsync(TimeSpan::Zero()));
  Await(config->ActivateAsync());
  EXPECT_EQ(config->GetValue("BoardConfig"), R"([{"id":1}])");
  EXPECT_EQ(config->GetValue("Motd"), "hello");
}

TEST_F(CloudRemoteConfigTest, FetchFailsAtOnceWithoutASourceOrOffline) {
  struct Case {
    const char* name;
    nlohmann::json remoteConfig;
    bool offline;
  };
  const auto folder = Folder();
  // The offline switch blocks even a folder that exists. The URL case relies on `client` still
  // being null, so this loop has to stay ahead of the assignment further down.
  for (const auto& c : {Case{"nothing configured", {{"folder", ""}, {"url", ""}}, false},
                        Case{"offline switch", {{"folder", folder}}, true},
                        Case{"url without a client", {{"url", "http://127.0.0.1:9/values.json"}}, false}}) {
    SCOPED_TRACE(c.name);
    auto config = Make(c.remoteConfig, {{"offline", c.offline}});
    EXPECT_FALSE(config->CanReachSource());
    auto fetch = config->FetchAsync(TimeSpan::Zero());
    // No frame has run: the caller's pass ends in the same frame.
    ASSERT_TRUE(fetch.IsFailed());
    // The task is already known to have failed, so reading the result throws, and the caught text
    // is the same for all three causes.
    try {
      fetch.Result();
    } catch (const RemoteConfigException& e) {
      EXPECT_STREQ(e.what(), "offline");
    }
  }
  // The network switch of the HTTP layer counts as offline for a URL source.
  auto unreachable = std::make_shared<sdk::http::FakeHttpClient>();
  unreachable->SetReachable(false);
  client = unreachable;
  auto config = Make({{"url", "https://config.example.com/values.json"}});
  EXPECT_FALSE(config->CanReachSource());
  EXPECT_TRUE(config->FetchAsync(TimeSpan::Zero()).IsFailed());
  // The fetch was turned down before any request was made, so the fake client saw none.
  EXPECT_EQ(unreachable->Count(), 0u);
  // Reachability is read at each call, so a network back on makes the same source reachable.
  unreachable->SetReachable(true);
  EXPECT_TRUE(config->CanReachSource());
  EXPECT_TRUE(Make({{"folder", folder}})->CanReachSource()) << "a folder needs no network";
}

TEST_F(CloudRemoteConfigTest, ACacheExpirationSkipsTheSourceWhileTheFetchIsYoung) {
  const auto folder = Folder();
  engine::fs::WriteAllText(folder + "/values.json", R"({"k":"1"})");
  auto config = Make({{"folder", folder}});
  Await(config->FetchAsync(TimeSpan::FromHours(1)));
  Await(config->ActivateAsync());
  engine::fs::WriteAllText(folder + "/values.json", R"({"k":"2"})");

  // The first fetch is younger than an hour, so this one succeeds without reading the changed
  // file, and activating finds nothing new.
  Await(config->FetchAsync(TimeSpan::FromHours(1)));
  EXPECT_FALSE(Await(config->ActivateAsync()));
  // 3601 seconds is just past the one-hour expiration, so the same call now reads the file and
  // picks up "2".
  h.JumpWallClock(3601);
  Await(config->FetchAsync(TimeSpan::FromHours(1)));
  EXPECT_TRUE(Await(config->ActivateAsync()));
  EXPECT_EQ(config->GetValue("k"), "2");
}

TEST_F(CloudRemoteConfigTest, FetchesFromTheRemoteConfigServer) {
  testing_support::FakeRemoteConfigServer server;
  server.SetValues({{"ShopConfig", "{\"v\":3}"}, {"Flag", "true"}});
  server.Start();
  client = std::make_shared<sdk::http::LocalHttpClient>();
  auto config = Make({{"url", server.Url()}});

  Await(config->FetchAsync(TimeSpan::Zero()));
  EXPECT_TRUE(Await(config->ActivateAsync()));
  EXPECT_EQ(config->GetValue("ShopConfig"), R"({"v":3})");
  EXPECT_EQ(config->GetValue("Flag"), "true");
  // Fetching made one request, and neither activating nor reading values made another.
  EXPECT_EQ(server.FetchCount(), 1u);

  // A failed fetch faults and keeps what was active.
  server.FailNext(503);
  // The message carries the HTTP status, so the caller can see why the fetch failed.
  const auto e = AwaitError<RemoteConfigException>(config->FetchAsync(TimeSpan::Zero()));
  ASSERT_TRUE(e);
  EXPECT_THAT(e->what(), ::testing::HasSubstr("503"));
  EXPECT_FALSE(Await(config->ActivateAsync()));
  EXPECT_EQ(config->GetValue("ShopConfig"), R"({"v":3})");
}

TEST_F(CloudRemoteConfigTest, AnAnswerPastTheFetchLimitFailsTheFetchAsItsBytesArrive) {
  // Streamed without a declared length, the way a misconfigured server sends a file that never ends.
  testing_support::FakeJsonServer server;
  // The text is 65,542 bytes, well below the limit of 300,000. Only an answer that keeps going can
  // exceed it, so the failure has to come while data is still arriving.
  auto endless =
      testing_support::ServerAnswer::Text(200, "{\"k\":\"" + std::string(64 * 1024, 'v')).Endless();
  endless.contentType = "application/octet-stream";  // sent as it is, not compressed
  server.On("GET", "/values.json", endless);
  server.Start();
  client = std::make_shared<sdk::http::LocalHttpClient>();
  auto config = Make({{"url", server.BaseUrl() + "/values.json"}, {"maxBytes", 300'000}});

  const auto e = AwaitError<RemoteConfigException>(config->FetchAsync(TimeSpan::Zero()));
  ASSERT_TRUE(e);
  EXPECT_THAT(e->what(), ::testing::HasSubstr("response larger than 300000 bytes"));
  // Hitting the limit is final: the fetch is not tried again.
  EXPECT_EQ(server.Hits("GET", "/values.json"), 1u);
  EXPECT_FALSE(Await(config->ActivateAsync()));
}

TEST_F(CloudRemoteConfigTest, AFetchAsksForAtMostTheConfiguredSize) {
  auto fake = std::make_shared<sdk::http::FakeHttpClient>();
  // The wildcard answers every GET, so the addresses below are never contacted.
  fake->On(sdk::http::Method::Get, "*", sdk::http::FakeAnswer::Status(200, R"({"k":"1"})"));
  client = fake;
  struct Case {
    nlohmann::json remoteConfig;
    std::int64_t maxBodyBytes;
  };
  // Without "maxBytes" the limit is 8 * 1024 * 1024 = 8,388,608 bytes; with it, the configured
  // 4096 is passed to the HTTP layer.
  for (const Case& c : {Case{{{"url", "http://127.0.0.1:9/v.json"}}, 8 * 1024 * 1024},
                        Case{{{"url", "http://127.0.0.1:9/v.json"}, {"maxBytes", 4096}}, 4096}}) {
    SCOPED_TRACE(c.remoteConfig.dump());
    // The fake is shared by both cases, so the earlier request is dropped to keep the count at one
    // and the index at zero.
    fake->ClearRequests();
    // The temporary config lives until the end of the full statement, so it outlasts the fetch
    // being awaited.
    Await(Make(c.remoteConfig)->FetchAsync(TimeSpan::Zero()));
    ASSERT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->Requests()[0].maxBodyBytes, c.maxBodyBytes);
  }
}

TEST_F(CloudRemoteConfigTest, FakeAnswersEachStepAsScripted) {
  sdk::cloud::FakeRemoteConfig fake;
  fake.ScriptFetch(sdk::Scripted<>::Fault(RemoteConfigException("offline")));
  // This activation is scripted never to finish, which is why it is checked after some frames and
  // not awaited; waiting for it could not succeed.
  fake.ScriptActivate(sdk::Scripted<bool>::Never());
  auto defaults = fake.SetDefaultsAsync({{"A", "1"}});
  EXPECT_TRUE(defaults.IsSucceeded());
  EXPECT_TRUE(fake.FetchAsync(TimeSpan::Zero()).IsFailed());
  auto activate = fake.ActivateAsync();
  h.RunFrames(10);
  EXPECT_FALSE(activate.IsCompleted());

  fake.SetValue("A", "");
  EXPECT_EQ(fake.GetValue("A"), "") << "an empty activated value wins over the default";
  // Setting a value leaves the default in place, so the two can be looked at separately.
  EXPECT_EQ(fake.Defaults().at("A"), "1");
  EXPECT_EQ(fake.recorder.Calls("SetDefaultsAsync")[0].args["defaults"]["A"], "1");
  // Activations are counted when they are called, so the one that never finishes is included.
  EXPECT_EQ(fake.recorder.Counter("activations"), 1);
}

}  // namespace cloud_remote_config_tests
