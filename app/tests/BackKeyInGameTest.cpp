#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "board/dialogue/DialogueWindow.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "features/passes/dromakpass/DromakPassScreenController.h"
#include "features/passes/dromakpass/IDromakPassScreenController.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopScreenView.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/IGangScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/OverlayUI.h"
#include "ui/ReadinessSource.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace back_key_in_game_test {

// The booted game on its second launch, with the raid button shown: every screen the HUD opens, and the
// window or popup each opens over itself, closes on Escape, the topmost alone.
class BackKeyInGameTest : public RaidBoardRuns {
 protected:
  static void PressEscape(testing_support::Harness& h) {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    h.RunFrames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    h.RunFrames(1);
  }
  static QuestScreenView* QuestWindow() {
    QuestScreenView* view = nullptr;
    auto* locator = ServiceLocator::Instance();
    if (!locator || !locator->Get<IViewProvider>()->TryGet(view)) return nullptr;
    return view;
  }
  static MiniGamesHudUiView* GamesMenu() {
    const auto views = engine::Object::FindObjectsOfType<MiniGamesHudUiView>(true);
    return views.empty() ? nullptr : views.front();
  }
  static CalendarBonusScreenController* Calendar() {
    return dynamic_cast<CalendarBonusScreenController*>(Service<ICalendarBonusScreenController>().get());
  }
  static DromakPassScreenController* PassScreen() {
    return dynamic_cast<DromakPassScreenController*>(Service<IDromakPassScreenController>().get());
  }
  static ShopUiController* Shop() { return dynamic_cast<ShopUiController*>(Service<IShopUiController>().get()); }
  static GangScreenController* Gang() {
    return dynamic_cast<GangScreenController*>(Service<IGangScreenController>().get());
  }
  static DromakWindowView_Shards* CharacterWindow() {
    return Gang() ? dynamic_cast<DromakWindowView_Shards*>(Gang()->Dromak()) : nullptr;
  }
};

// One screen (and the one it opens over itself, when it has one): `open` brings up the lower screen and
// the top one and answers whether they came; one press of Escape closes the top and leaves the lower one
// open, a second press closes the lower one. A screen without a screen of its own above it is its row's
// top, over the board.
struct Row {
  const char* name;
  std::function<bool(testing_support::Harness&)> open;
  std::function<bool()> topOpen;
  std::function<bool()> belowOpen;  // empty: the board is below
  double settleSeconds = 1.0;
};

TEST_F(BackKeyInGameTest, EscapeClosesTheTopmostScreenOrPopupAndLeavesTheOneBelowOpen) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  h->RunFor(1);

  const auto mapOpen = [] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); };
  const auto infoOpen = [] {
    return GlobalMapUI::Inst && GlobalMapUI::Inst->_areaInfoWindow && GlobalMapUI::Inst->_areaInfoWindow->rootIsActive();
  };
  const auto calendarOpen = [] { return Calendar()->ScreenView() && Calendar()->ScreenView()->IsOpen(); };
  const auto premiumOpen = [] {
    CalendarBonusScreenView* screen = Calendar()->ScreenView();
    return screen && screen->BonusPremiumVersionPopup()->gameObject().activeInHierarchy();
  };
  const auto gangOpen = [] { return Gang()->IsGangVisible(); };
  const auto characterOpen = [] { return CharacterWindow() && CharacterWindow()->IsRootActive(); };

  const std::vector<Row> rows = {
      {"the world map and a district's window",
       [&](testing_support::Harness& run) {
         IGlobalMapManager::UnlockNextDistinct();
         Tap(run, *hud->areasButton);
         if (!run.PumpRealTime(mapOpen, 60)) return false;
         GlobalMapUI& screen = *GlobalMapUI::Inst;
         if (!run.RunUntil([&] { return screen._closeButton->gameObject().activeSelf(); }, 1000)) return false;
         run.RunFor(1);
         Tap(run, *screen.AreaDrawers()[1]);
         if (!run.RunUntil(infoOpen, 60)) return false;
         run.RunFor(1);
         return true;
       },
       infoOpen, mapOpen, 2.0},
      {"the quest window",
       [&](testing_support::Harness& run) {
         hud->questDrawers[0]->_button->Click();
         return run.RunUntil([] { return QuestWindow() && QuestWindow()->rootIsActive(); }, 600);
       },
       [] { return QuestWindow()->rootIsActive(); }, {}},
      {"the mini-games menu",
       [&](testing_support::Harness& run) {
         Service<IMinigameHubController>()->OpenMenu();
         return run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600);
       },
       [] { return GamesMenu()->IsMenuOpen(); }, {}},
      {"the not-enough-tickets message a game of the menu shows without a ticket",
       [&](testing_support::Harness& run) {
         Economy::Buy(CurrencyContainer::Currency(
                          ::Currency(EItemType::MinigameHubTickets, Economy::Get(EItemType::MinigameHubTickets).amount)),
                      std::make_shared<BuyItemInfo>());
         Service<IMinigameHubController>()->OpenMenu();
         if (!run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600)) return false;
         run.RunFor(1);
         GamesMenu()->_mingameChoiceGroup[0].OpenButton->onClick.Invoke();
         return run.RunUntil([] { return OverlayUI::inst().IsQuickMessageShown(); }, 60) &&
                OverlayUI::inst().QuickMessageText() == "Not enough tickets!";
       },
       [] { return OverlayUI::inst().IsQuickMessageShown(); }, {}},
      {"the pass screen",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([] { return PassScreen()->IsReady(); }, 60)) return false;
         Tap(run, *hud->dromakPassButton);
         if (!run.RunUntil([] { return PassScreen()->ScreenView() && PassScreen()->ScreenView()->IsOpen(); }, 100))
           return false;
         run.RunFor(DromakPassScreenView::SlideSeconds + 0.7);
         return true;
       },
       [] { return PassScreen()->ScreenView()->IsOpen(); }, {}},
      {"the calendar and its premium week",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([] { return Calendar()->IsReady(); }, 60)) return false;
         Tap(run, *Calendar()->Widget()->ObservedButton());
         if (!run.RunUntil(calendarOpen, 100)) return false;
         run.RunFor(1.2);
         Tap(run, *Calendar()->ScreenView()->_weekPremiumButton);
         run.RunFor(0.8);
         return premiumOpen();
       },
       premiumOpen, calendarOpen},
      {"the shop",
       [&](testing_support::Harness& run) {
         Tap(run, *hud->storeButton);
         return run.RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200);
       },
       [] { return Shop()->View()->IsShown(); }, {}},
      {"the gang and a character's window",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([] { return dynamic_cast<IReadinessSource&>(*Gang()).IsReady(); }, 60)) return false;
         Tap(run, *hud->gangButton);
         if (!run.PumpRealTime(gangOpen, 30)) return false;
         if (!run.RunUntil([] { return Gang()->Gang()->CompletedDraws() > 0; }, 200)) return false;
         run.RunFor(1);
         Tap(run, *Gang()->Gang()->Drawers()[0]->mainButton);
         return run.PumpRealTime([&] { return characterOpen() && !CharacterWindow()->IsSliding(); }, 30);
       },
       characterOpen, gangOpen},
      {"the profile",
       [&](testing_support::Harness& run) {
         const auto profile = Service<IProfileScreenController>();
         if (!run.PumpRealTime([&] { return profile->IsReady(); }, 60)) return false;
         Tap(run, *hud->profileButton);
         return run.PumpRealTime([&] { return profile->IsVisible(); }, 30);
       },
       [] { return Service<IProfileScreenController>()->IsVisible(); }, {}},
      {"the raid's launch screen",
       [&](testing_support::Harness& run) { return TapRaidButtonToLaunchScreen(run); },
       [] { return Open(ERaidScreenType::LaunchScreen); }, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.open(*h)) << log.Dump();
    ASSERT_TRUE(row.topOpen());
    if (row.belowOpen) ASSERT_TRUE(row.belowOpen());
    PressEscape(*h);
    h->RunFor(row.settleSeconds);
    EXPECT_FALSE(row.topOpen()) << "the topmost closes";
    if (row.belowOpen) {
      EXPECT_TRUE(row.belowOpen()) << "the screen below it stays";
      PressEscape(*h);
      EXPECT_TRUE(h->RunUntil([&] { return !row.belowOpen(); }, 600)) << "the next press closes the screen below";
    }
    EXPECT_TRUE(h->RunUntil([&] { return hud->state == EGameUIState::Vovurido; }, 600)) << "the board is back";
    h->RunFor(1);
  }

  // With every screen closed, a press changes nothing.
  const std::size_t errors = log.Count(engine::LogType::Error);
  PressEscape(*h);
  h->RunFor(1);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);
  EXPECT_FALSE(mapOpen());
  EXPECT_EQ(log.Count(engine::LogType::Error), errors);
  Quit(*h);
}

// A new player's greeting dialogue ends on Escape as on the taps through it, and the board takes over.
TEST_F(BackKeyInGameTest, EscapeEndsTheOpenDialogue) {
  engine::LogCapture log;
  auto h = Boot(start, /*tapThroughDialogues=*/false);
  ASSERT_TRUE(h->RunUntil([] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); }, 600))
      << log.Dump();
  DialogueWindow& window = *DialogueWindow::Current();
  h->RunFor(1);
  PressEscape(*h);
  h->RunFor(1);
  EXPECT_FALSE(window.IsInDialogue());
  EXPECT_FALSE(window.rootIsActive());
  Quit(*h);
}

}  // namespace back_key_in_game_test
