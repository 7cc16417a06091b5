/*
 * Drives one trip between districts with clicks at screen points, from the HUD to the map, a
 * district's pin, its info window and back to the board. After each click the test runs the game
 * until the state that the next step depends on is reached, or for a few frames before asserting
 * it. The end checks that the roubles are stored for the district left behind and that the new one
 * starts with none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/EGameUIState.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace global_map_in_game_test {

// The booted game with its world map: the player taps the HUD's map button, then the pin of the district
// the first one unlocked, then Enter, as a finger would.
class GlobalMapInGameTest : public BootedGameRuns {};

TEST_F(GlobalMapInGameTest, TheMapButtonOpensTheMapAndThePinOfTheNextDistrictTakesTheBoardThere) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  const auto districts = ServiceLocator::Instance()->Get<IDistrictsStorage>();
  const auto balances = ServiceLocator::Instance()->Get<IMapsBalanceStorage>();
  // Unlocks the district directly, without playing for it. Indices start at zero, so 1 is the
  // second district, and it must be open for its pin to show as available.
  IGlobalMapManager::UnlockNextDistinct();
  ASSERT_TRUE(districts->IsDistrictUnlocked(1));

  engine::InputScript(1).Click(ScreenPointOf(*hud->areasButton));
  // Inst can still be null while the map is being brought up, so the condition tests it first; the
  // reference is taken only once the wait succeeds.
  ASSERT_TRUE(h->PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60))
      << log.Dump();
  GlobalMapManager& map = *GlobalMapManager::Inst;
  GlobalMapUI* screen = GlobalMapUI::Inst.get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(h->RunUntil([&] { return screen->_closeButton->gameObject().activeSelf(); }, 1000));
  EXPECT_TRUE(hud->state == EGameUIState::Paused);
  ASSERT_EQ(screen->AreaDrawers().size(), 5u);
  EXPECT_TRUE(screen->AreaDrawers()[1]->_availableState->activeSelf());

  engine::InputScript(1).Click(ScreenPointOf(*screen->AreaDrawers()[1]));
  h->RunFrames(4);
  AreaInfoWindow& info = *screen->_areaInfoWindow;
  ASSERT_TRUE(info.rootIsActive()) << "the pin at " << ScreenPointOf(*screen->AreaDrawers()[1]).x;
  EXPECT_EQ(info.data.MapIndex, 1);
  h->RunFor(1);

  // Must be read before Enter, because the move empties the purse. With 500 roubles here, the
  // stored balance of map 0 must become 500 and the current amount 0.
  const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
  engine::InputScript(1).Click(ScreenPointOf(*info._enterButton));
  ASSERT_TRUE(h->PumpRealTime([&] { return districts->DistrictIndex() == 1; }, 60)) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("index 1 current 0 last unlocked 1")) << log.Dump();
  EXPECT_EQ(balances->Get(EMapValueKind::LastBalance, 0), roubles);
  // The new district index does not tell that the map has closed or that the HUD is back on the
  // board, so both are awaited before the purse is checked.
  ASSERT_TRUE(h->RunUntil([&] { return !map.IsOpen(); }, 1000));
  ASSERT_TRUE(h->RunUntil([&] { return hud->state == EGameUIState::Vovurido; }, 2000)) << log.Dump();
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0);
  Quit(*h);
}

}  // namespace global_map_in_game_test
