/*
 * Runs the real HTTP client against fake servers started by each test: a scripted JSON server, a
 * storage server and a remote config server. A request goes out through the fixture's client, and
 * harness frames are pumped until its task completes, since the exchange runs in real time on
 * another thread. Failures are queued with FailNext just before the request that should meet them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/codec/Md5.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Tasks.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/http/Uri.h"
#include "sdk/tests/HttpTestSupport.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/FakeRemoteConfigServer.h"
#include "tests/support/FakeStorageServer.h"

namespace http_fake_server_tests {

using nlohmann::json;
using sdk::http::Request;
using sdk::http::Response;
using sdk_http_tests::PumpUntil;
using testing::ElementsAre;
using testing_support::FakeJsonServer;
using testing_support::ServerAnswer;

class HttpFakeServers : public testing::Test {
 protected:
  void SetUp() override { h.Boot(); }
  // Blocks the test, not the client: frames are pumped until the task completes or the default
  // three-second cap passes. The check is EXPECT because ASSERT needs a function returning void,
  // so after a timeout Result is still read.
  Response Run(Request request) {
    auto task = client.Send(std::move(request));
    EXPECT_TRUE(PumpUntil(h, [&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // Declared before the client, so it is constructed first and destroyed last.
  testing_support::Harness h;
  sdk::http::LocalHttpClient client;
};

TEST_F(HttpFakeServers, StopEndsADelayedAnswerAtOnce) {
  FakeJsonServer server;
  server.On("GET", "/slow", ServerAnswer::Json(200, "{}").After(30));
  server.Start();
  auto pending = client.Send(Request::Get(server.BaseUrl() + "/slow"));
  // Waits until the server has counted the request, so Stop meets an answer in progress and not an
  // idle server.
  ASSERT_TRUE(PumpUntil(h, [&] { return server.RequestCount() == 1; }));
  const auto started = std::chrono::steady_clock::now();
  server.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  EXPECT_FALSE(server.IsRunning());
  // The client's task must also end once the server is gone; how it ends is not checked.
  ASSERT_TRUE(PumpUntil(h, [&] { return pending.IsCompleted(); }));
}

TEST_F(HttpFakeServers, StorageServerUploadsDownloadsAndLists) {
  testing_support::FakeStorageServer storage;
  storage.Start();
  storage.AcceptToken("tok-1");
  const auto base = storage.BucketUrl("save-bucket");
  const std::string bytes = "{\"coins\":5}";

  auto upload = Request::Post(base + "?name=" + sdk::http::EscapeComponent("users/u1/gameData.json"), bytes);
  // Run takes its request by value, so this refused attempt leaves upload intact to be sent again
  // with the token.
  EXPECT_EQ(Run(upload).status, 401);
  upload.Header("Authorization", "Bearer tok-1");
  const auto uploaded = Run(upload);
  ASSERT_EQ(uploaded.status, 200);
  const auto meta = json::parse(uploaded.body);
  EXPECT_EQ(meta.at("name"), "users/u1/gameData.json");
  // The size is a JSON string, not a number: {"coins":5} is 11 bytes.
  EXPECT_EQ(meta.at("size"), "11");
  EXPECT_EQ(meta.at("md5Hash"), engine::Md5Base64(std::string_view(bytes)));
  storage.PutObject("save-bucket", "users/u1/other/a.bin", "a");

  // The slashes inside the object name are escaped so that it stays one path segment:
  // users%2Fu1%2FgameData.json.
  const auto object = base + "/" + sdk::http::EscapeComponent("users/u1/gameData.json");
  EXPECT_EQ(Run(Request::Get(object + "?alt=media")).body, bytes);
  const auto missing =
      Run(Request::Get(base + "/" + sdk::http::EscapeComponent("users/u2/none") + "?alt=media"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(json::parse(missing.body).at("error").at("code"), 404);

  // The prefix decodes to users/u1/ and the delimiter to a slash. gameData.json has no slash after
  // the prefix, so it is an item; other/a.bin has one, so it folds into the prefix
  // users/u1/other/.
  const auto listed = json::parse(Run(Request::Get(base + "?prefix=users%2Fu1%2F&delimiter=%2F")).body);
  EXPECT_EQ(listed.at("prefixes"), json::array({"users/u1/other/"}));
  EXPECT_EQ(listed.at("items").size(), 1u);
  EXPECT_EQ(listed.at("items")[0].at("name"), "users/u1/gameData.json");

  // The scripted failure is used up by one request: the same download gives 403, then 200.
  storage.FailNext(403);
  EXPECT_EQ(Run(Request::Get(object + "?alt=media")).status, 403);
  EXPECT_EQ(Run(Request::Get(object + "?alt=media")).status, 200);
}

TEST_F(HttpFakeServers, RemoteConfigServerAnswersItsValuesOrAScriptedFailure) {
  testing_support::FakeRemoteConfigServer config;
  config.SetValues({{"Misc", "{\"a\":1}"}, {"Version", "7"}});
  config.Start();
  const auto fetched = Run(Request::Get(config.Url()));
  EXPECT_EQ(json::parse(fetched.body).at("Version"), "7");
  config.FailNext(500);
  EXPECT_EQ(Run(Request::Get(config.Url())).status, 500);
  // The failed fetch counts too.
  EXPECT_EQ(config.FetchCount(), 2u);
}

}  // namespace http_fake_server_tests
