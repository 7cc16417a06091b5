#include <gtest/gtest.h>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace hud_buttons_in_game_test {

// The booted game: the HUD stands with its buttons and badges. The profile, shop and balances' shop buttons
// take taps; the menu, world map, mini-games, home and dailies buttons show and take taps; the energy, power
// and authority readouts show and take taps (each opens its tooltip); the roll button takes taps; the gang
// button shows and takes taps once its screen is loaded, the PASS button once the pass has started; the boss
// and next-district buttons are hidden (the raid button is the daily raid's to show); no badge shows; and the
// finished district's widget stands locked until the completion screen is loaded.
class HudButtonsInGameTest : public BootedGameRuns {};

TEST_F(HudButtonsInGameTest,
       TheFeatureButtonsStandWithoutTapsUntilTheirScreensAndTheDoneDistrictsWidgetUnlocksWithItsScreen) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFrames(2);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  for (ObservedButton* button : {hud->profileButton.get(), hud->storeButton.get(), hud->rubButton.get(),
                                 hud->usdButton.get(), hud->seedsButton.get()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->interactable()) << button->gameObject().name();
  }
  // The menu's (the settings'), the map's, the games', the home's, the dailies' and the gang's show.
  for (ObservedButton* button : {hud->menuButton.get(), hud->areasButton.get(), hud->MinigamesButton.get(),
                                 hud->homeButton.get(), hud->dailiesButton.get()})
    EXPECT_TRUE(button->gameObject().activeInHierarchy() && button->interactable()) << button->gameObject().name();
  // The energy, power and authority readouts take taps: each shows its tooltip.
  for (ObservedButton* readout : {hud->EnergyLimitButton.get(), hud->PowerButton.get(), hud->AuthorityButton.get()}) {
    EXPECT_TRUE(readout->gameObject().activeInHierarchy()) << readout->gameObject().name();
    EXPECT_TRUE(readout->interactable()) << readout->gameObject().name();
  }
  EXPECT_TRUE(hud->rollButton->interactable);
  EXPECT_TRUE(hud->gangButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(h->PumpRealTime([&] { return hud->gangButton->interactable(); }, 30)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return hud->dromakPassButton->interactable(); }, 600)) << log.Dump();
  EXPECT_TRUE(hud->dromakPassButton->gameObject().activeInHierarchy());
  // The raid button is the daily raid's to show (see RaidBoardEntryInGameTest).
  for (ObservedButton* hidden : {hud->bossfightButton.get(), hud->newAreaButton.get()})
    EXPECT_FALSE(hidden->gameObject().activeSelf()) << hidden->gameObject().name();
  for (engine::GameObject* badge : {hud->gangNotification.get(), hud->profileNotification.get(),
                                    hud->storeNotification.get(), hud->dromakPassNotification.get()})
    EXPECT_FALSE(badge->activeSelf()) << badge->name();

  auto districts = ServiceLocator::Instance()->Get<IDistrictsStorage>();
  districts->SetReadyEnterNewDistinct(true);
  hud->DrawArea();
  ASSERT_TRUE(h->RunUntil([&] { return bool(hud->nextDistrictActiveView); })) << log.Dump();
  EXPECT_TRUE(hud->nextDistrictActiveView->gameObject().activeInHierarchy());
  EXPECT_TRUE(hud->nextDistrictActiveView->IsLocked());
  ASSERT_TRUE(h->PumpRealTime([&] { return !hud->nextDistrictActiveView->IsLocked(); }, 30)) << log.Dump();
  EXPECT_FALSE(hud->bossActiveView);
  Quit(*h);
}

}  // namespace hud_buttons_in_game_test
