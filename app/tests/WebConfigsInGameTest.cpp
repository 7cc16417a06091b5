#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "config/ERemoteConfigs.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Network.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/FakeStorageServer.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/SourceTree.h"

namespace web_configs_in_game_test {

namespace fs = std::filesystem;

constexpr const char* kBucket = "web-bucket";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The web games store build over a local cloud file storage that holds every table of the build's badge,
// each the shipped one (an empty list where the build ships none), but for one table it lacks at first.
class WebConfigsInGameTest : public BootedGameRuns {
 protected:
  WebConfigsInGameTest() {
    UseBuild(layout, "settings/game_config.json");
    const fs::path configFile = fs::path(layout.Path()) / "settings" / GameConfigSO::kFileName;
    nlohmann::json config = nlohmann::json::parse(ReadAll(configFile));
    config["BuildProfileBakedConfigSO"]["Store"] = "YandexGames";
    config["FetchRemoteConfigs"] = true;
    std::ofstream(configFile, std::ios::trunc) << config.dump(2);
    badge = config.value("ConfigsBadge", "");

    server.Start();
    const fs::path baked = fs::path(testing_support::ShippedDataFolder()) / "config";
    for (const ERemoteConfigs table : engine::Enum::GetValues<ERemoteConfigs>()) {
      const std::string name = engine::Enum::ToString(table);
      if (name == kMissing) continue;
      const fs::path file = baked / (name + ".json");
      server.PutObject(kBucket, ObjectPath(name), fs::exists(file) ? ReadAll(file) : "[]");
      ++tables;
    }
    nlohmann::json shipped = nlohmann::json::parse(ReadAll(fs::path(layout.Path()) / "settings" / "sdk.json"),
                                                   nullptr, true, true);
    nlohmann::json overlay;
    overlay["web"]["storageBaseUrl"] = server.BucketUrl(kBucket);
    sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(shipped, overlay));
    sdk::http::Network::SetOffline(false);
  }
  ~WebConfigsInGameTest() override {
    sdk::SdkSettings::SetCurrent(nullptr);
    sdk::http::Network::SetOffline(false);
  }

  // A launch as Launch makes it, but online: the headless game starts offline.
  std::unique_ptr<testing_support::Harness> LaunchOnline() {
    testing_support::Harness::EndLiveRun();
    StartupBlackBox::WaitUntilStored();
    StartupBlackBox::Testing::Reset();
    Game::Testing::Reset();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(start);
    app::InstallHeadlessGame(h->player());
    sdk::http::Network::SetOffline(false);
    h->Boot();
    return h;
  }
  std::string ObjectPath(const std::string& table) const { return "configs/" + badge + "/" + table + ".json"; }
  std::size_t RequestsFor(const std::string& table) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests())
      if (request.path.find(ObjectPath(table)) != std::string::npos) ++count;
    return count;
  }

  static constexpr const char* kMissing = "Goods";
  codec_test::TempFolder layout;
  testing_support::FakeStorageServer server;
  std::string badge;
  std::size_t tables = 0;
};

// The first fetch downloads every table and fails on the one the storage lacks, naming it, so the game does
// not start on a partial configuration; once the storage holds it, the player's retry reads every table again
// and the game comes up on them.
TEST_F(WebConfigsInGameTest, AMissingTableFailsTheFetchByNameAndTheRetryStartsTheGameOnceItIsThere) {
  engine::LogCapture log;
  auto h = LaunchOnline();
  ASSERT_TRUE(h->PumpRealTime([&] { return log.Contains("WebGLRemoteConfigs: Fetch configs done. Result: False"); },
                              30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("WebGLRemoteConfigs: Error occurred while downloading configs: "
                               "WebGLRemoteConfigs: Failed to load config Goods. Url: " +
                               server.BucketUrl(kBucket)))
      << log.Dump();
  EXPECT_TRUE(log.Contains("BootstrapController: remote configs fetch failed.")) << log.Dump();
  EXPECT_FALSE(Game::GameIsReady());
  EXPECT_EQ(RequestsFor(kMissing), 1u);
  EXPECT_EQ(RequestsFor("Misc"), 1u) << "every table is asked for once per fetch";

  server.PutObject(kBucket, ObjectPath(kMissing),
                   ReadAll(fs::path(testing_support::ShippedDataFolder()) / "config" / "Goods.json"));
  // The start asks the player to try again.
  testing_support::ModalPopupInput prompt(*h);
  ASSERT_TRUE(prompt.Tap(testing_support::ModalPopupInput::Which::Confirm) ||
              prompt.Tap(testing_support::ModalPopupInput::Which::Ok))
      << log.Dump();
  ASSERT_TRUE(h->PumpRealTime([] { return Game::GameIsReady(); }, 60)) << log.Dump();
  EXPECT_TRUE(log.Contains("WebGLRemoteConfigs: Fetch configs done. Result: True")) << log.Dump();
  EXPECT_EQ(RequestsFor(kMissing), 2u);
  EXPECT_EQ(server.RequestCount(), 2 * (tables + 1)) << "every table once a fetch";
  EXPECT_FALSE(log.ContainsPart("Error. Not found config for:")) << log.Dump();
  KeepSaveCipher();
  Quit(*h);
}

}  // namespace web_configs_in_game_test
