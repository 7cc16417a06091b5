#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "backend/auth/ServerSession.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "sdk/http/Network.h"
#include "tests/support/FakeMetaServer.h"

namespace meta_profile_in_game_test {

using testing_support::FakeMetaServer;

// The booted game signed in to a local meta server.
class MetaProfileInGameTest : public BootedGameRuns {
 protected:
  MetaProfileInGameTest() {
    ServerSession::Testing::Reset();
    sdk::http::Network::SetOffline(false);
  }
  ~MetaProfileInGameTest() override {
    ServerSession::Testing::Reset();
    sdk::http::Network::SetOffline(false);
  }

  // The boot goes offline; the sign-in comes with the network.
  void SignIn(const std::string& uuid) {
    sdk::http::Network::SetOffline(false);
    AuthResolveResponse response;
    response.Uuid = uuid;
    response.Meta = MetaServerInfo{std::string("local"), server.BaseUrl(), std::string("1")};
    response.ConnectToken = std::string("tok");
    response.ConnectTokenExpiresInSeconds = 3600;
    ServerSession::Set(response);
  }
  std::map<std::string, std::string> SaveFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& path : engine::fs::GetFiles(data.Path() + "/PlayerData", "*.save"))
      files[path] = engine::fs::ReadAllText(path);
    return files;
  }
  std::size_t Uploads() const { return server.Hits("POST", FakeMetaServer::StatePath); }

  FakeMetaServer server;
};

TEST_F(MetaProfileInGameTest, AnAccountWithoutAProfileIsSeededWithEveryModelOfTheGame) {
  server.ServeNoProfile("acc-1").AcceptUploads("2026-03-10T12:00:05Z");
  server.Start();
  engine::LogCapture log;
  auto h = Boot(start);
  SignIn("acc-1");
  ASSERT_TRUE(h->PumpRealTime([&] { return Uploads() == 1; }, 20)) << log.Dump();
  const auto requests = server.Requests();
  std::string body;
  for (const auto& r : requests)
    if (r.method == "POST") body = r.body;
  const engine::Json payload = engine::json::Parse(body);
  ASSERT_TRUE(payload.at("models").is_array());
  EXPECT_GT(payload.at("models").size(), 10u);
  for (const auto& model : payload.at("models"))
    EXPECT_TRUE(model.contains("$type")) << engine::json::Write(model);
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] server has no profile "
                   "— local is the seed."));
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("save.ok savedAt=2026-03-10T12:00:05Z"); }, 10));
  Quit(*h);
}

TEST_F(MetaProfileInGameTest, AServerProfileWithABadOrUnknownModelChangesNoSaveFile) {
  server
      .ServeProfile("acc-2",
                    R"([{"$type":"Nowhere.UnknownModel","X":1},)"
                    R"({"$type":"UI.Authority.AuthorityModel","Version":"1.36.0","Authority":"broken"}])")
      .AcceptUploads("t");
  server.Start();
  engine::LogCapture log;
  auto h = Boot(start);
  // The boot's own writes are done first. The play statistics are left out of the comparison: the running
  // game rewrites them as it plays (about twice a second), so only their content is checked below.
  h->PumpRealTime([] { return false; }, 1);
  auto before = SaveFiles();
  ASSERT_TRUE(before.contains(SaveFile("PlayerStatsModel")));
  before.erase(SaveFile("PlayerStatsModel"));
  SignIn("acc-2");
  ASSERT_TRUE(h->PumpRealTime(
      [&] { return log.ContainsPart("apply server profile failed — saves stay disabled"); }, 20))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("Can't find storage for type \"Nowhere.UnknownModel\""));
  auto after = SaveFiles();
  ASSERT_TRUE(after.contains(SaveFile("PlayerStatsModel")));
  after.erase(SaveFile("PlayerStatsModel"));
  EXPECT_EQ(after, before);
  // The authority file still holds the game's own record, not the server's broken one (a model read only
  // after migrations, like the statistics, is checked for its version alone before it is written).
  KeepSaveCipher();
  const engine::Json authority = ReadSave("AuthorityModel");
  ASSERT_TRUE(authority.is_object()) << engine::json::Write(authority);
  EXPECT_TRUE(authority.at("Authority").is_number_integer()) << engine::json::Write(authority);
  // Leaving the app uploads nothing for the account whose profile failed.
  h->player().QueuePause(true);
  h->RunFrames(2);
  EXPECT_EQ(Uploads(), 0u);
  Quit(*h);
}

}  // namespace meta_profile_in_game_test
