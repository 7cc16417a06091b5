#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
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

}  // namespace district_content_in_game_test
