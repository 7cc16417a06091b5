#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIEventsListener.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaCompletionScreen.h"
#include "worldmap/areas/AreaCompletionScreenController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace area_completion_in_game_test {

// A finished district: the next-district widget opens the completion screen, a tap ends its reveal and the
// yes answer opens the world map, where the hero travels on to area 1 and the board follows.
class AreaCompletionInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<IDistrictsStorage> Districts() {
    return ServiceLocator::Instance()->Get<IDistrictsStorage>();
  }
};

TEST_F(AreaCompletionInGameTest, TheNextDistrictWidgetOpensTheCompletionScreenAndYesTakesTheHeroToAreaOne) {
  engine::LogCapture log;
  auto h = Boot(start);
  // District 0 finished without a boss fight pending: the next district is open to enter.
  Districts()->SetReadyEnterNewDistinct(true);
  IGlobalMapManager::UnlockNextDistinct();
  ASSERT_TRUE(Districts()->IsDistrictUnlocked(1));
  ASSERT_EQ(Districts()->DistrictIndex(), 0);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  hud->UpdateHudWidgetsState();
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        return hud->nextDistrictActiveView && hud->nextDistrictActiveView->gameObject().activeInHierarchy() &&
               !hud->nextDistrictActiveView->IsLocked();
      },
      60))
      << "the widget unlocks once the screen is loaded\n"
      << log.Dump();
  h->RunFor(1);

  Tap(*h, ScreenPointOf(*hud->nextDistrictActiveView->ObservedButton()));
  const auto completion = ServiceLocator::Instance()->Get<IAreaCompletionScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return completion->IsVisible(); }, 30)) << log.Dump();
  AreaCompletionScreen* screen = dynamic_cast<AreaCompletionScreenController&>(*completion).View();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->_window->gameObject().activeSelf()) << "the reveal plays first";
  EXPECT_GE(screen->StatDrawers().size(), 4u) << "the board's three figures and the balances";
  h->RunFor(1.5);

  Tap(*h, ScreenPointOf(*screen->_tapListener));
  ASSERT_TRUE(h->RunUntil([&] { return screen->_window->gameObject().activeSelf(); }, 200));
  h->RunFor(0.5);
  // The run quits only once the district change has finished, so no step of it is left waiting.
  bool changed = false;
  Game::inst->MapChanged.Subscribe([&changed] { changed = true; });
  Tap(*h, ScreenPointOf(*screen->_yesButton));
  ASSERT_TRUE(h->PumpRealTime([&] { return changed && Districts()->DistrictIndex() == 1; }, 90))
      << "the hero travels to area 1 on its own\n"
      << log.Dump();
  EXPECT_FALSE(completion->IsVisible());
  Quit(*h);
  const engine::Json saved =
      ReadSave("DistrictsModel");
  const engine::Json* index = engine::json::Find(saved, "DistrictIndex");
  ASSERT_TRUE(index) << engine::json::Write(saved);
  EXPECT_EQ(index->get<int>(), 1);
}

}  // namespace area_completion_in_game_test
