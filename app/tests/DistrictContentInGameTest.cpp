#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/RoutedContentBootTest.h"
#include "board/Game.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/codec/Sha256.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/text/Text.h"
#include "content/ContentCatalog.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Network.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/ModalPopupInput.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace district_content_in_game_test {

using DistrictContentInGameTest = BootedGameRuns;

// The boot loads district 0's content in phases, its Medium labels arrive one by one once the game is ready,
// and entering district 1 releases district 0's own groups while the priority groups stay.
TEST_F(DistrictContentInGameTest, TheBootLoadsInPhasesAndADistrictChangeReleasesThePreviousOne) {
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(log.ContainsPart("[AddressablesMapLoadController] Phase High (")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[AddressablesMapLoadController] Phase Medium (")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[AddressablesMapLoadController] Phase Low (")) << log.Dump();
  const auto assets = ServiceLocator::Instance()->Get<IRemoteAssetsManager>();
  ASSERT_TRUE(assets);
  EXPECT_TRUE(assets->IsGroupLoaded({"map_0", "district0_board", "start", "banners0_en"}));
  ASSERT_TRUE(h->PumpRealTime([&] { return assets->IsGroupLoaded({"district0_traffic", "ui_common", "L0_back_fight"}); },
                              30));
  EXPECT_FALSE(assets->IsGroupLoaded({"district0_decor"})) << "Low labels are not loaded";

  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  bool changed = false;
  Game::inst->MapChanged.Subscribe([&] { changed = true; });
  ASSERT_TRUE(console->Execute("map_change 1").ok);
  ASSERT_TRUE(h->RunUntil([&] { return changed; }, 600));
  h->RunFrames(5);
  EXPECT_TRUE(log.Contains("[AddressableByMapController] Выгружаем предыдущий район 0 после входа в 1.")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Released group: district0_board")) << log.Dump();
  EXPECT_FALSE(assets->IsGroupLoaded({"district0_board"}));
  EXPECT_TRUE(assets->IsGroupLoaded({"map_1", "district1_board", "start"}));
  EXPECT_TRUE(assets->IsGroupLoaded({"L0_back_fight"})) << "district 1 keeps the priority labels of district 0";
  Quit(*h);
}

// The shipped game on a local content network routed to Yandex ("Y"), where district 1's board needs two
// more bundles: 5.5 MiB sent at once and 6.5 MiB sent late.
class DistrictDownloadInGameTest : public RoutedContentBootTest {
 protected:
  DistrictDownloadInGameTest() {
    using testing_support::FakeContentServer;
    server.ServeCountry("ru").ServeNetworks();
    server.ServeOnYandex("b1", "board_a.bundle", bodyA);
    testing_support::ServerAnswer late = testing_support::ServerAnswer::Text(200, bodyB).After(1.5);
    late.contentType = "application/octet-stream";
    server.On("GET", std::string(FakeContentServer::YandexPath) + "/b1/board_b.bundle", late);
    server.Start();
    RouteToServer();
    const std::string board =
        R"("labels": ["district1_board"], "size": 614400, "bundles": ["district_parts/district1_board.json")";
    AddBundles(board, board + R"(, "board_a", "board_b")", {{"board_a", &bodyA}, {"board_b", &bodyB}});
  }

  const std::string bodyA = std::string(5767168, 'a');
  const std::string bodyB = std::string(6815744, 'b');
};

// Travelling to the district shows the map load popup with what has arrived of its High set on the route's
// network, and the change goes on once the download is in.
TEST_F(DistrictDownloadInGameTest, TravelToADistrictStillToDownloadShowsTheDownloadInTheMapLoadPopup) {
  using testing_support::ModalPopupInput;
  engine::LogCapture log;
  Game::Testing::Reset();
  auto h = std::make_unique<testing_support::Harness>();
  h->clock().SetUtcNow(start);
  app::InstallHeadlessGame(h->player());
  sdk::http::Network::SetOffline(false);
  h->Boot();
  ASSERT_TRUE(h->PumpRealTime([] { return Game::GameIsReady(); }, 60)) << log.Dump();
  const auto assets = ServiceLocator::Instance()->Get<IRemoteAssetsManager>();
  ASSERT_TRUE(assets);
  EXPECT_FALSE(assets->IsGroupLoaded({"district1_board"}));

  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  bool changed = false;
  Game::inst->MapChanged.Subscribe([&] { changed = true; });
  ASSERT_TRUE(console->Execute("map_change 1").ok);
  std::string shown;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        if (ModalPopupInput::Shown()) shown = ModalPopupInput::Description();
        return shown == "5.5 / 12.0 MB · Y";
      },
      20))
      << shown << log.Dump();
  EXPECT_FALSE(changed) << "the change waits for the district's content";
  ASSERT_TRUE(h->PumpRealTime([&] { return changed; }, 30)) << log.Dump();
  EXPECT_TRUE(assets->IsGroupLoaded({"district1_board", "map_1"}));
  Quit(*h);
}

}  // namespace district_content_in_game_test
