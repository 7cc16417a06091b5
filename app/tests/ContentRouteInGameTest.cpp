/*
 * Boots the headless game against content routing and judges it by its log lines, by the request
 * counts of a local server and by the saved prefs. One test leaves routing as shipped and expects
 * no route wait. The fixture for the other serves two start bundles and aims routing at the server
 * before any boot. That test then boots twice over the same data, so its second half depends on
 * the route and the bundles the first run left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessGame.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/RoutedContentBootTest.h"
#include "content/ContentCatalog.h"
#include "content/ContentSystem.h"
#include "engine/LogCapture.h"
#include "engine/codec/Sha256.h"
#include "engine/fs/File.h"
#include "engine/text/Text.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Network.h"
#include "tests/support/FakeContentServer.h"

namespace content_route_in_game_test {

using testing_support::FakeContentServer;

TEST_F(BootedGameRuns, AFreshStartWithRoutingOffSkipsTheRouteWaitAndPlaysAtOnce) {
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_wait_skipped_no_download")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("cdn_route_begin")) << "routing is off in the shipped settings";
  EXPECT_FALSE(log.ContainsPart("Boot-hold released by")) << "nothing of the boot waits out the hold";
  Quit(*h);
}

// The shipped game aimed at a local content network: routing on, the start content in two bundles baked
// for the engine cloud, which the country "ru" routes to Yandex.
class ContentRouteInGameTest : public RoutedContentBootTest {
 protected:
  ContentRouteInGameTest() {
    // The country is served with spaces and in lower case on purpose: the log and the prefs must
    // hold "RU", so the answer has to be trimmed and upper-cased before it is matched.
    server.ServeCountry(" ru ").ServeNetworks();
    server.ServeOnYandex("b1", "start_a.bundle", bodyA).ServeOnYandex("b1", "start_b.bundle", bodyB);
    server.Start();
    RouteToServer();
    AddBundles(R"("target": "Game", "labels": ["start"], "size": 262144})",
               R"("target": "Game", "labels": ["start"], "size": 262144, "bundles": ["start_a", "start_b"]})",
               {{"start_a", &bodyA}, {"start_b", &bodyB}});
  }

  // A run online, booted up to the ready game; the network answers in real time.
  std::unique_ptr<testing_support::Harness> BootOnline() {
    // Clears the game state of the previous run, since one test boots twice in one process. The
    // clock and the network mode are set before Boot, which already uses both.
    Game::Testing::Reset();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(start);
    app::InstallHeadlessGame(h->player());
    sdk::http::Network::SetOffline(false);
    h->Boot();
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a timeout
    // the test goes on with the failure recorded.
    EXPECT_TRUE(h->PumpRealTime([] { return Game::GameIsReady(); }, 60));
    return h;
  }

  // Both bodies are initialised before the constructor's body runs, though they are declared below
  // it. Their contents differ, so their hashes, which name the cached files, differ too.
  const std::string bodyA = std::string(1200, 'a');
  const std::string bodyB = std::string(1800, 'b');
};

TEST_F(ContentRouteInGameTest, TheFirstStartDownloadsTheStartBundlesFromTheRoutedNetworkAndARestartFindsThemCached) {
  {
    engine::LogCapture log;
    auto h = BootOnline();
    EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_geo_ok RU:1:")) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route RU:Geo:Yandex")) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[BlackBox] bundle_download_begin Yandex:2 ")) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[BlackBox] bundle_download_done Yandex:2:")) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_url_rewrite EngineCloud->Yandex")) << log.Dump();
    EXPECT_EQ(server.Hits("GET", std::string(FakeContentServer::YandexPath) + "/b1/start_a.bundle"), 1u);
    EXPECT_EQ(server.Hits("GET", std::string(FakeContentServer::YandexPath) + "/b1/start_b.bundle"), 1u);
    // The cache names a file by the SHA-256 of its content, not by the bundle's name.
    EXPECT_TRUE(engine::fs::FileExists(ContentSystem::BundleCacheFolder() + "/" + engine::Sha256Hex(bodyA)));
    Quit(*h);
  }
  const std::string prefs = engine::fs::ReadAllText(data.Path() + "/prefs.json");
  EXPECT_NE(prefs.find(R"("cdn.route.country")"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find(R"("RU")"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find(R"("cdn.route.provider")"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find(R"("Yandex")"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find(R"("cdn.route.saved_at_unix")"), std::string::npos) << prefs;

  // The restart starts on the cached route and finds the bundles cached.
  engine::LogCapture log;
  auto h = BootOnline();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route_cached Yandex")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_wait_skipped_no_download")) << log.Dump();
  // The server outlives both runs and its count adds up over them, so 1 here means the restart
  // asked for nothing.
  EXPECT_EQ(server.Hits("GET", std::string(FakeContentServer::YandexPath) + "/b1/start_a.bundle"), 1u);
  Quit(*h);
}

}  // namespace content_route_in_game_test
