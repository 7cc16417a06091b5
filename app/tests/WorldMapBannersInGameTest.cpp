#include <gtest/gtest.h>

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "content/IRemoteAssetsManager.h"
#include "content/RemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/EGameUIState.h"
#include "ui/ObservedButton.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace world_map_banners_in_game_test {

// The booted game whose player opens the world map again and again, looks at the next district's window
// and closes it and the map, as a finger would.
class WorldMapBannersInGameTest : public BootedGameRuns {};

TEST_F(WorldMapBannersInGameTest, ThirtyVisitsOfTheWorldMapGiveEveryBannerTheyShowedBack) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  IGlobalMapManager::UnlockNextDistinct();
  const auto assets =
      std::dynamic_pointer_cast<RemoteAssetsManager>(ServiceLocator::Instance()->Get<IRemoteAssetsManager>());
  ASSERT_TRUE(assets);
  const auto held = [&assets] { return assets->ReferenceCount("area_banner_1"); };
  const int startCount = held();
  // Opens the map from the HUD and the next district's window from its pin, and waits for its banner.
  const auto openWindow = [&]() -> ::testing::AssertionResult {
    engine::InputScript(1).Click(ScreenPointOf(*hud->areasButton));
    if (!h->PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60))
      return ::testing::AssertionFailure() << "the map did not open";
    GlobalMapUI& screen = *GlobalMapUI::Inst;
    if (!h->RunUntil(
            [&] { return screen._closeButton->gameObject().activeInHierarchy() && screen._canvasGroup->interactable; },
            1000))
      return ::testing::AssertionFailure() << "the map takes no taps";
    if (screen.AreaDrawers().size() < 2) return ::testing::AssertionFailure() << "no pin of district 1";
    engine::InputScript(1).Click(ScreenPointOf(*screen.AreaDrawers()[1]));
    AreaInfoWindow& info = *screen._areaInfoWindow;
    if (!h->PumpRealTime([&] { return info.rootIsActive() && held() > startCount; }, 30))
      return ::testing::AssertionFailure() << "the window shows no banner";
    return ::testing::AssertionSuccess();
  };
  const auto waitClosed = [&]() -> ::testing::AssertionResult {
    if (!h->RunUntil([] { return !GlobalMapManager::Inst->IsOpen(); }, 2000))
      return ::testing::AssertionFailure() << "the map did not close";
    if (!h->RunUntil([&] { return hud->state == EGameUIState::Vovurido; }, 2000))
      return ::testing::AssertionFailure() << "the board was not given back";
    return ::testing::AssertionSuccess();
  };
  for (int visit = 0; visit < 30; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(openWindow()) << log.Dump();
    GlobalMapUI& screen = *GlobalMapUI::Inst;
    AreaInfoWindow& info = *screen._areaInfoWindow;
    engine::InputScript(1).Click(ScreenPointOf(*info.backButton));
    ASSERT_TRUE(h->RunUntil([&] { return !info.rootIsActive(); }, 120));
    EXPECT_EQ(held(), startCount) << "the closed window gave its banner back";
    // The map takes taps again once its camera has zoomed back out.
    ASSERT_TRUE(h->RunUntil([&] { return screen._canvasGroup->interactable; }, 600));
    engine::InputScript(1).Click(ScreenPointOf(*screen._closeButton));
    ASSERT_TRUE(waitClosed()) << log.Dump();
    EXPECT_EQ(held(), startCount);
  }
  // The map closed with the window still open gives its banner back as well.
  ASSERT_TRUE(openWindow()) << log.Dump();
  GlobalMapManager::Inst->HideGlobalMap(true, true).Forget();
  ASSERT_TRUE(waitClosed()) << log.Dump();
  EXPECT_EQ(held(), startCount);
  Quit(*h);
}

}  // namespace world_map_banners_in_game_test
