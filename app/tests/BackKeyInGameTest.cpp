/*
 * Boots the game, opens its screens through HUD buttons or controllers, and presses Escape to
 * check what closes and what stays. The long test is a table of rows: each row's opener brings up
 * a stack of screens, and CloseEachByEscape presses Escape once per entry, from the top down,
 * until the HUD is back on the board. The rows share one booted session and run in table order, so
 * tickets, dollars, unlocked districts and dialogues already played carry over from one row to the
 * next. The other tests boot their own session for the offline income, the reward window, the
 * greeting dialogue and the fight, where Escape may answer, claim or do nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BoardWalkSteps.h"
#include "app/tests/RaidBoardRuns.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "core/RewardContainer.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/presentation/RewardWindow.h"
#include "economy/rewards/IRewardController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/ShopLootboxUIController.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "features/shop/ui/ShopProductView.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/UIContainer.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/areas/AreaCompletionScreen.h"
#include "worldmap/areas/AreaCompletionScreenController.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Chance.h"
#include "board/dialogue/DialogueWindow.h"
#include "board/events/GameEventScreen.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "features/homeinterior/IOfflineBonusPlayerDataStorage.h"
#include "features/homeinterior/OfflineBonusController.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "features/homeinterior/ui/OfflineBonusView.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/presentation/RewardWindow.h"
#include "economy/rewards/IRewardController.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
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
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassScreenController.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopLootboxUIController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopScreenView.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "hud/profile/ProfileScreenController.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/IGangScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/OverlayUI.h"
#include "ui/ReadinessSource.h"
#include "ui/UIContainer.h"
#include "ui/UIEventsListener.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaCompletionScreen.h"
#include "worldmap/areas/AreaCompletionScreenController.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "economy/presentation/MinigameRewardPopup.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/RatRaceWidgetController.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/IFortuneWheelStorage.h"

namespace back_key_in_game_test {

// One screen and the ones it opens over itself: `open` brings them up and answers whether they came;
// `shown` tells, topmost first, whether each is open. Each press of Escape closes the topmost one still open
// and leaves those below it open, until the board is back. `answered`, when set, tells after the first press
// that the top was answered as its way back does (nothing bought, no travel).
struct Row {
  // Used as the trace label, so a failure inside the shared loop tells which row it came from.
  const char* name;
  // Runs when the loop reaches the row, not when the table is built, so it sees the state left by
  // the rows before it. It returns false to fail the row when a step doesn't arrive in time.
  std::function<bool(testing_support::Harness&)> open;
  // The size of this list is the number of presses the row gets. An entry is read once before the
  // first press, again after each press above it, when it must still be true, and then after its
  // own press, when it must turn false. It isn't read after that, so a predicate may rely on views
  // that exist only while its screen is up.
  std::vector<std::function<bool()>> shown;
  // Game time that passes after each press except the last, before the stack is checked. It has to
  // cover the closing animation of the top screen; the last press waits on its predicate instead.
  double settleSeconds = 1.0;
  // An empty function counts as false, so rows without this check skip it.
  std::function<bool()> answered = {};
};

// The booted game on its second launch, with the raid button shown: every screen the HUD opens, and the
// window or popup each opens over itself, closes on Escape, the topmost alone.
class BackKeyInGameTest : public RaidBoardRuns {
 protected:
  // One call is one complete press: key down for a frame, then key up for a frame. The release
  // matters because the next call has to arrive as a new press and not as a key still held down.
  static void PressEscape(testing_support::Harness& h) {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    h.RunFrames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    h.RunFrames(1);
  }
  // Null when there is no service locator or the provider has no quest view yet, which lets a
  // waiting predicate call it before the window exists.
  static QuestScreenView* QuestWindow() {
    QuestScreenView* view = nullptr;
    auto* locator = ServiceLocator::Instance();
    if (!locator || !locator->Get<IViewProvider>()->TryGet(view)) return nullptr;
    return view;
  }
  // Takes the first view found. Finding one doesn't mean the menu is open, so callers also ask
  // IsMenuOpen().
  static MiniGamesHudUiView* GamesMenu() {
    const auto views = engine::Object::FindObjectsOfType<MiniGamesHudUiView>(true);
    return views.empty() ? nullptr : views.front();
  }
  // The interface is cast down to the concrete controller because the checks read its view. The
  // raw pointer owns nothing, and the service is looked up again at each call, so no pointer is
  // carried over from one boot to the next. The cast gives null if another implementation is
  // registered. The similar helpers below work the same way.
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
  // Null while there is no gang controller or no character view of this type, so a predicate has
  // to test it before asking whether the window is active.
  static DromakWindowView_Shards* CharacterWindow() {
    return Gang() ? dynamic_cast<DromakWindowView_Shards*>(Gang()->Dromak()) : nullptr;
  }
  static ShopLootboxUIController* Lootbox() {
    return dynamic_cast<ShopLootboxUIController*>(Service<IShopLootboxUIController>().get());
  }
  static AreaCompletionScreenController* Completion() {
    return dynamic_cast<AreaCompletionScreenController*>(Service<IAreaCompletionScreenController>().get());
  }
  static NewFortuneWheelView* Wheel() {
    const auto views = engine::Object::FindObjectsOfType<NewFortuneWheelView>(true);
    return views.empty() ? nullptr : views.front();
  }
  // The window is reached through its root view, so null means that the root isn't registered yet
  // or that it has no main window.
  static RatRaceWindowView* RatRaceWindow() {
    RatRaceUiRootView* root = nullptr;
    return Service<IViewProvider>()->TryGet(root) && root ? root->MainWindow() : nullptr;
  }
  static MinigameRewardPopup* WheelPrize() {
    const auto views = engine::Object::FindObjectsOfType<MinigameRewardPopup>(true);
    return views.empty() ? nullptr : views.front();
  }
  static HomeController* Home() { return dynamic_cast<HomeController*>(Service<IHomeController>().get()); }
  // Dereferences the controller, its view and the HUD in one go. Call it only once
  // Home()->Visible() has been true.
  static HomeUIView& HomeHud() { return *Home()->View()->HomeUI(); }
  // The event screen while it is open; null otherwise.
  static GameEventScreen* EventScreen() { return board_walk_steps::OpenEventScreen(); }
  // Opens each row's views in turn and closes them one press of Escape at a time, as a Row tells.
  void CloseEachByEscape(testing_support::Harness& run, const std::vector<Row>& rows, engine::LogCapture& log) {
    // An ASSERT here ends only this method, not the test that called it. That is why the caller
    // checks HasFailure() before it goes on.
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      ASSERT_TRUE(row.open(run)) << log.Dump();
      // The whole stack must be up before the first press, otherwise a screen that never opened
      // would pass as one that closed.
      for (const auto& shown : row.shown) ASSERT_TRUE(shown());
      // With the stack {exchange, rank-up, character, gang}, press 1 must close the exchange and
      // leave three open, press 2 the rank-up panel and leave two, press 3 the character's window
      // and leave the gang, and press 4 the gang.
      for (std::size_t top = 0; top < row.shown.size(); ++top) {
        SCOPED_TRACE("press " + std::to_string(top + 1));
        PressEscape(run);
        const bool last = top + 1 == row.shown.size();
        if (last) {
          EXPECT_TRUE(run.RunUntil([&] { return !row.shown[top](); }, 600)) << "the last press closes the lowest";
        } else {
          // A fixed wait instead of a wait for the top to close: if the press also reached a lower
          // screen, that screen gets the time to close too, and the check on the screens below
          // catches it.
          run.RunFor(row.settleSeconds);
          EXPECT_FALSE(row.shown[top]()) << "the topmost closes";
        }
        // Asked after the first press only, while the screens under the popup are still open.
        if (top == 0 && row.answered) {
          EXPECT_TRUE(row.answered()) << "answered as its way back";
        }
        for (std::size_t below = top + 1; below < row.shown.size(); ++below)
          EXPECT_TRUE(row.shown[below]()) << "a screen below it stays";
        // After a failure the stack is no longer in the expected state, so further presses would
        // only add misleading errors. This leaves the press loop; the wait for the board below
        // still runs.
        if (HasFailure()) break;
      }
      // Each row starts from the board's HUD, so the state has to be back before the next opener
      // taps a button. The message prints the HUD state and the game mode it got stuck in.
      EXPECT_TRUE(run.RunUntil([&] { return hud->state == EGameUIState::Vovurido; }, 600))
          << "the board is back; the HUD is in " << engine::Enum::ToString(hud->state) << ", the game in "
          << static_cast<int>(Game::gameMode);
      // Leaves a second between two rows so that the next tap doesn't fall into the tail of a
      // closing screen.
      run.RunFor(1);
    }

  }
  // Opens the gang screen and the window of its first card.
  bool OpenCharacterWindow(testing_support::Harness& run) {
    GameUI* hud = GameUI::inst();
    // The gang controller becomes ready some time after boot, so its readiness is awaited before
    // the button is tapped.
    if (!run.PumpRealTime([] { return dynamic_cast<IReadinessSource&>(*Gang()).IsReady(); }, 60)) return false;
    Tap(run, *hud->gangButton);
    if (!run.PumpRealTime([] { return Gang()->IsGangVisible(); }, 30)) return false;
    // The cards are drawn after the screen turns visible. Drawers()[0] is indexed below without a
    // check, so at least one completed draw has to come first.
    if (!run.RunUntil([] { return Gang()->Gang()->CompletedDraws() > 0; }, 200)) return false;
    run.RunFor(1);
    Tap(run, *Gang()->Gang()->Drawers()[0]->mainButton);
    // Waits for the slide to end as well, so that the next tap or press meets a window at rest.
    return run.PumpRealTime(
        [] { return CharacterWindow() && CharacterWindow()->IsRootActive() && !CharacterWindow()->IsSliding(); }, 30);
  }
};

TEST_F(BackKeyInGameTest, EscapeClosesTheTopmostScreenOrPopupAndLeavesTheOneBelowOpen) {
  // Declared before the boot so that it captures the boot's messages too, and destroyed after the
  // harness.
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  // A failed check inside the boot helper is recorded but doesn't stop this test, so it is looked
  // up here before the game is used.
  if (HasFailure()) return;
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  h->RunFor(1);

  // These predicates look up their singletons and views at each call, so they can be built before
  // any screen exists and still notice one that is created later.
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
  // This predicate and the next one use CharacterWindow() without testing it for null, so they may
  // run only after the character's window has been opened.
  const auto rankUpOpen = [] {
    return CharacterWindow()->_rankUpView && CharacterWindow()->_rankUpView->gameObject().activeInHierarchy();
  };
  const auto exchangeOpen = [] {
    DromakShardsExchangeView* exchange = CharacterWindow()->_exchangeView.get();
    return exchange && exchange->_container && exchange->_container->IsShown();
  };
  const auto ratRaceOpen = [] { return RatRaceWindow() && RatRaceWindow()->IsVisible(); };
  // Kept outside the table because the pass row's opener writes them and its `answered` check
  // reads them back after the press.
  std::int32_t dollarsBefore = 0;
  std::int32_t levelBefore = 0;

  const std::vector<Row> rows = {
      {"the world map and a district's window",
       [&](testing_support::Harness& run) {
         // The unlock stays in force for the rest of the session, so the later map rows see it as
         // well.
         IGlobalMapManager::UnlockNextDistinct();
         Tap(run, *hud->areasButton);
         if (!run.PumpRealTime(mapOpen, 60)) return false;
         GlobalMapUI& screen = *GlobalMapUI::Inst;
         // The map counts as open before it has finished zooming in. Its close button shows only
         // at the end of the zoom, so waiting for the button keeps the tap on a district from
         // landing on a moving map.
         if (!run.RunUntil([&] { return screen._closeButton->gameObject().activeSelf(); }, 1000)) return false;
         run.RunFor(1);
         Tap(run, *screen.AreaDrawers()[1]);
         if (!run.RunUntil(infoOpen, 60)) return false;
         run.RunFor(1);
         return true;
       },
       {infoOpen, mapOpen}, 2.0},
      {"the quest window",
       [&](testing_support::Harness& run) {
         // Clicks the drawer's button directly, without a touch at a screen position, so nothing
         // lying over the drawer can catch it.
         hud->questDrawers[0]->_button->Click();
         return run.RunUntil([] { return QuestWindow() && QuestWindow()->rootIsActive(); }, 600);
       },
       {[] { return QuestWindow()->rootIsActive(); }}},
      {"the mini-games menu",
       [&](testing_support::Harness& run) {
         Service<IMinigameHubController>()->OpenMenu();
         return run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600);
       },
       {[] { return GamesMenu()->IsMenuOpen(); }}},
      {"the not-enough-tickets message a game of the menu shows without a ticket",
       [&](testing_support::Harness& run) {
         // Spends exactly the amount held, which leaves zero whatever the balance was: 3 tickets
         // minus 3, or 0 minus 0. Rows further down that play a game have to add their own
         // tickets.
         Economy::Buy(CurrencyContainer::Currency(
                          ::Currency(EItemType::MinigameHubTickets, Economy::Get(EItemType::MinigameHubTickets).amount)),
                      std::make_shared<BuyItemInfo>());
         Service<IMinigameHubController>()->OpenMenu();
         if (!run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600)) return false;
         run.RunFor(1);
         GamesMenu()->_mingameChoiceGroup[0].OpenButton->onClick.Invoke();
         // The text is compared too, so that another quick message that happens to be up doesn't
         // count as this one. Only the message is listed in the row's stack, so the row makes a
         // single press, after which the HUD has to be back on the board.
         return run.RunUntil([] { return OverlayUI::inst().IsQuickMessageShown(); }, 60) &&
                OverlayUI::inst().QuickMessageText() == "Not enough tickets!";
       },
       {[] { return OverlayUI::inst().IsQuickMessageShown(); }}},
      {"the pass screen",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([] { return PassScreen()->IsReady(); }, 60)) return false;
         Tap(run, *hud->dromakPassButton);
         if (!run.RunUntil([] { return PassScreen()->ScreenView() && PassScreen()->ScreenView()->IsOpen(); }, 100))
           return false;
         // The screen reports itself open while it is still sliding in. The slide's own length
         // plus 0.7 seconds lets it come to rest before the press.
         run.RunFor(DromakPassScreenView::SlideSeconds + 0.7);
         return true;
       },
       {[] { return PassScreen()->ScreenView()->IsOpen(); }}},
      {"the calendar and its premium week",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([] { return Calendar()->IsReady(); }, 60)) return false;
         Tap(run, *Calendar()->Widget()->ObservedButton());
         if (!run.RunUntil(calendarOpen, 100)) return false;
         run.RunFor(1.2);
         // The premium popup opens over the calendar. It is the first entry of the stack, so the
         // first press must close it and leave the calendar open.
         Tap(run, *Calendar()->ScreenView()->_weekPremiumButton);
         run.RunFor(0.8);
         return premiumOpen();
       },
       {premiumOpen, calendarOpen}},
      {"the shop",
       [&](testing_support::Harness& run) {
         Tap(run, *hud->storeButton);
         return run.RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200);
       },
       {[] { return Shop()->View()->IsShown(); }}},
      {"the gang and a character's window",
       [&](testing_support::Harness& run) {
         // Same path as OpenCharacterWindow, stopped at the character's window, so the stack has
         // two entries here and four in the row that goes on to the shard exchange.
         if (!run.PumpRealTime([] { return dynamic_cast<IReadinessSource&>(*Gang()).IsReady(); }, 60)) return false;
         Tap(run, *hud->gangButton);
         if (!run.PumpRealTime(gangOpen, 30)) return false;
         if (!run.RunUntil([] { return Gang()->Gang()->CompletedDraws() > 0; }, 200)) return false;
         run.RunFor(1);
         Tap(run, *Gang()->Gang()->Drawers()[0]->mainButton);
         return run.PumpRealTime([&] { return characterOpen() && !CharacterWindow()->IsSliding(); }, 30);
       },
       {characterOpen, gangOpen}},
      {"the profile",
       [&](testing_support::Harness& run) {
         const auto profile = Service<IProfileScreenController>();
         if (!run.PumpRealTime([&] { return profile->IsReady(); }, 60)) return false;
         Tap(run, *hud->profileButton);
         return run.PumpRealTime([&] { return profile->IsVisible(); }, 30);
       },
       {[] { return Service<IProfileScreenController>()->IsVisible(); }}},
      {"the pass and its level purchase confirmation, answered as its cancel",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([] { return PassScreen()->IsReady(); }, 60)) return false;
         // Enough dollars that a confirmation would buy the level.
         Economy::Add(CurrencyContainer::Currency(::Currency(EItemType::USD, 1000)));
         Tap(run, *hud->dromakPassButton);
         if (!run.RunUntil([] { return PassScreen()->ScreenView() && PassScreen()->ScreenView()->IsOpen(); }, 100))
           return false;
         run.RunFor(DromakPassScreenView::SlideSeconds + 0.7);
         DromakPassPanelView* panel = PassScreen()->ScreenView()->Panel();
         if (!panel || !panel->_buyLevelButton || !panel->_buyLevelButton->gameObject().activeInHierarchy())
           return false;
         // Read after the 1000 dollars were added and before the popup opens, so a later
         // difference can only come from how the popup was answered.
         dollarsBefore = Economy::Get(EItemType::USD).amount;
         levelBefore = Service<IDromakPassController>()->CurrentLevel();
         Tap(run, *panel->_buyLevelButton);
         return run.RunUntil([] { return testing_support::ModalPopupInput::Settled(); }, 600);
       },
       {[] { return testing_support::ModalPopupInput::Shown() != nullptr; },
        [] { return PassScreen()->ScreenView()->IsOpen(); }},
       1.0,
       [&] {
         // Buying would change the balance or the level. If 1200 dollars were held at level 3
         // before the popup, 1200 and 3 must still be there after Escape.
         return Economy::Get(EItemType::USD).amount == dollarsBefore &&
                Service<IDromakPassController>()->CurrentLevel() == levelBefore;
       }},
      {"the shop and a case's lootbox window",
       [&](testing_support::Harness& run) {
         Tap(run, *hud->storeButton);
         if (!run.RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
           return false;
         ShopProductView* bigCase = Shop()->View()->GetProductView("big_case");
         // A missing product or button fails the row through its opener instead of crashing the
         // whole table.
         if (!bigCase || !bigCase->_informationButton) return false;
         bigCase->_informationButton->onClick.Invoke();
         return run.RunUntil([] { return Lootbox()->View() && Lootbox()->View()->IsShown(); }, 600);
       },
       {[] { return Lootbox()->View()->IsShown(); }, [] { return Shop()->View()->IsShown(); }}},
      {"the gang, a character's window, its rank-up panel and the shard exchange",
       [&](testing_support::Harness& run) {
         if (!OpenCharacterWindow(run)) return false;
         // The rank-up panel and the exchange are opened one from the other, each after the one
         // before it is active, since the button tapped next belongs to the panel just opened.
         Tap(run, *CharacterWindow()->_openRankWindowButton);
         if (!run.RunUntil(rankUpOpen, 300)) return false;
         run.RunFor(0.5);
         Tap(run, *CharacterWindow()->_rankUpView->_exchangeButton);
         if (!run.RunUntil(exchangeOpen, 300)) return false;
         run.RunFor(0.5);
         return true;
       },
       {exchangeOpen, rankUpOpen, characterOpen, gangOpen}},
      {"a finished district's completion screen, closed without travel",
       [&](testing_support::Harness& run) {
         // Marks the district as finished without playing it. The HUD call that follows makes the
         // widgets take up the new state, and the wait after it needs the next-district button
         // both visible and unlocked before it can be tapped.
         Service<IDistrictsStorage>()->SetReadyEnterNewDistinct(true);
         hud->UpdateHudWidgetsState();
         if (!run.PumpRealTime(
                 [&] {
                   return hud->nextDistrictActiveView && hud->nextDistrictActiveView->gameObject().activeInHierarchy() &&
                          !hud->nextDistrictActiveView->IsLocked();
                 },
                 60))
           return false;
         run.RunFor(1);
         Tap(run, ScreenPointOf(*hud->nextDistrictActiveView->ObservedButton()));
         if (!run.PumpRealTime([] { return Completion()->IsVisible(); }, 30)) return false;
         AreaCompletionScreen* screen = Completion()->View();
         run.RunFor(1.5);
         // Over the reveal the screen takes the press and plays on.
         PressEscape(run);
         run.RunFor(0.5);
         // The press made during the reveal must not have closed the screen. If it did, the row
         // fails here, before the counted press.
         if (!Completion()->IsVisible()) return false;
         // This tap moves the screen on from the reveal to its window. Escape closes the screen
         // from there, so the window has to be active before the loop makes its press.
         Tap(run, ScreenPointOf(*screen->_tapListener));
         if (!run.RunUntil([&] { return screen->_window->gameObject().activeSelf(); }, 200)) return false;
         run.RunFor(0.5);
         return true;
       },
       {[] { return Completion()->IsVisible(); }},
       1.0,
       [&] { return Service<IDistrictsStorage>()->DistrictIndex() == 0 && !mapOpen(); }},
      {"the raid's launch screen",
       [&](testing_support::Harness& run) { return TapRaidButtonToLaunchScreen(run); },
       {[] { return Open(ERaidScreenType::LaunchScreen); }}},
      // Leaving the raid gives the board back under the launch screen, which opens again.
      {"a raid stage's preparation and its enemy info, then the launch screen it leaves for",
       [&](testing_support::Harness& run) {
         // The third predicate accepts either of two screens because the launch screen isn't open
         // at the start. At first the preparation screen satisfies it; after press 2 has closed
         // that one, only the launch screen can, which proves that leaving the raid brought it
         // back. Press 3 then closes it.
         if (!EnterRaid(run)) return false;
         Tap(run, *BeforeFight()->enemyInfoButton);
         if (!run.RunUntil([] { return Open(ERaidScreenType::EnemyInfoScreen); }, 300)) return false;
         run.RunFor(0.5);
         return true;
       },
       {[] { return Open(ERaidScreenType::EnemyInfoScreen); }, [] { return Open(ERaidScreenType::BeforeFightScreen); },
        [] { return Open(ERaidScreenType::LaunchScreen) || Open(ERaidScreenType::BeforeFightScreen); }},
       2.0},
      {"the mini-games menu from the HUD's GAMES button",
       [&](testing_support::Harness& run) {
         // Opens the menu by a tap on the HUD, where the earlier rows call the controller, so the
         // way through the button is covered too.
         Tap(run, *hud->MinigamesButton);
         if (!run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600)) return false;
         run.RunFor(0.5);
         return true;
       },
       {[] { return GamesMenu()->IsMenuOpen(); }}},
      {"the fortune wheel, played from the mini-games menu",
       [&](testing_support::Harness& run) {
         // An earlier row spent all tickets in this same session, so one is added before the menu
         // opens.
         Economy::Add(CurrencyContainer::Currency(::Currency(EItemType::MinigameHubTickets, 1)));
         Tap(run, *hud->MinigamesButton);
         if (!run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600)) return false;
         run.RunFor(0.5);
         // Picks the game by its type, so the row doesn't depend on the order of the menu's
         // entries.
         for (const MiniGameVariant& variant : GamesMenu()->_mingameChoiceGroup)
           if (variant.MinigameType == EMinigameType::FortuneWheel) Tap(run, *variant.OpenButton);
         // The wheel's first opening plays its dialogue, tapped through.
         const auto inDialogue = [] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); };
         // The result is ignored on purpose: when no dialogue starts, the loop below doesn't run
         // and the row goes on to the wheel.
         run.RunUntil(inDialogue, 300);
         // Each pass skips one line and waits until the step number changes or the dialogue ends,
         // so a line isn't skipped twice while it is still changing. The limit of 6 keeps a stuck
         // dialogue from looping forever; the check for the close button then fails the row.
         for (int line = 0; line < 6 && inDialogue(); ++line) {
           const int step = DialogueWindow::Current()->CurrentStep();
           DialogueWindow::Current()->Skip();
           run.RunUntil([&] { return !inDialogue() || DialogueWindow::Current()->CurrentStep() != step; }, 60);
         }
         if (!run.RunUntil([] { return Wheel() && Wheel()->CloseButton->gameObject().activeInHierarchy(); }, 600))
           return false;
         run.RunFor(0.5);
         return true;
       },
       {[] { return Wheel()->gameObject().activeSelf(); }}},
      {"the home and its first visit's two hints",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) return false;
         Tap(run, *hud->homeButton);
         if (!run.PumpRealTime([] { return Home()->Visible(); }, 60)) return false;
         run.RunFor(1);
         // The row must start on the first hint, since its stack counts three presses: the first
         // changes the hint's text while the hint group stays, the second hides the group while
         // the home stays, and the third leaves the home.
         return HomeHud().tutorialGroup->activeSelf() &&
                HomeHud().tutorialHintText->text() == "Pinch to zoom in and out";
       },
       {[] { return HomeHud().tutorialHintText->text() == "Pinch to zoom in and out"; },
        [] { return HomeHud().tutorialGroup->activeSelf(); }, [] { return Home()->Visible(); }}},
      // Four seconds after the tap the map is still zooming in, its close button not shown yet: the press
      // is kept and closes the map once it is.
      {"the world map, four seconds after its button's tap",
       [&](testing_support::Harness& run) {
         Tap(run, *hud->areasButton);
         run.RunFor(4);
         // Requires the close button to be hidden still. If the zoom ever became shorter than four
         // seconds, the row would fail here instead of quietly testing a map that is already at
         // rest.
         return mapOpen() && !GlobalMapUI::Inst->_closeButton->gameObject().activeSelf();
       },
       {mapOpen}},
      // Zoomed by the wheel, dragged and tapped between its pins, the map still closes on one press.
      {"the world map after the wheel, a drag and a tap on it",
       [&](testing_support::Harness& run) {
         Tap(run, *hud->areasButton);
         if (!run.PumpRealTime(mapOpen, 60)) return false;
         GlobalMapUI& screen = *GlobalMapUI::Inst;
         if (!run.RunUntil([&] { return screen._closeButton->gameObject().activeSelf(); }, 1000)) return false;
         run.RunFor(1);
         // Half the width and three tenths of the height: on a 1000 by 2000 screen that is the
         // point (500, 600). It has to miss the district pins, which the final check on the info
         // window confirms.
         const engine::Vector2 onMap{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
         engine::Input::QueueMouseMove(onMap);
         // Each wheel step gets a frame of its own, so the map receives three separate steps.
         for (int i = 0; i < 3; ++i) {
           engine::Input::QueueMouseWheel({0, 1});
           run.RunFrames(1);
         }
         run.RunFrames(2);
         engine::Input::QueueMouseButton(0, true, onMap);
         run.RunFrames(1);
         // The pointer moves by (-15, 10) per frame, from (-15, 10) to (-90, 60) away from the
         // start. The button is released at that same last offset, so the release adds no jump to
         // the drag.
         for (int i = 1; i <= 6; ++i) {
           engine::Input::QueueMouseMove(onMap + engine::Vector2{-15.0f * i, 10.0f * i});
           run.RunFrames(1);
         }
         engine::Input::QueueMouseButton(0, false, onMap + engine::Vector2{-90, 60});
         run.RunFrames(2);
         Tap(run, onMap);
         run.RunFor(1);
         // The gestures must leave the map open with no district window over it, as the row allows
         // for one press only.
         return mapOpen() && !infoOpen();
       },
       {mapOpen}},
      {"a chance tile's event",
       [&](testing_support::Harness& run) {
         // The found wallet: a good event.
         if (!board_walk_steps::MoveOntoChanceEvent(101)) return false;
         // The move onto the tile and the event's screen are awaited apart, with a long limit of
         // 60 * 60 = 3600 for the screen to come up.
         if (!run.RunUntil([] { return EventScreen() != nullptr; }, 60 * 60)) return false;
         run.RunFor(1);
         return true;
       },
       {[] { return EventScreen() != nullptr; }}},
      {"the rat race window, once its tutorial let its close button show",
       [&](testing_support::Harness& run) {
         // Set before the event starts, so that the window opens with its tutorial already done.
         // The last line of this opener checks that the close button did show.
         Service<IRatRaceStorage>()->SetHardTutorialCompleted(true);
         Service<IRatRaceController>()->StartOrResumeEvent("rat_race");
         const auto widget = [] { return Service<RatRaceWidgetController>()->Widget("rat_race"); };
         if (!run.RunUntil([&] { return widget() && widget()->gameObject().activeInHierarchy(); }, 600)) return false;
         run.RunFor(1);
         Tap(run, *widget()->_button);
         if (!run.RunUntil(ratRaceOpen, 120)) return false;
         run.RunFor(1);
         return RatRaceWindow()->closeButton->gameObject().activeInHierarchy();
       },
       {ratRaceOpen}},
      {"the fortune wheel's prize with its PLAY AGAIN",
       [&](testing_support::Harness& run) {
         // Only the dollar segment has weight, so the prize is a single reward; no ad offers to double it.
         IFortuneWheelStorage::Weights weights;
         // Gives entry 2 a weight of 100 and the other eleven 0, so a draw by weight can land on
         // one segment only and the prize is the same on each run.
         for (std::int32_t i = 0; i < 12; ++i) weights[i] = i == 2 ? 100.0f : 0.0f;
         Service<IFortuneWheelStorage>()->SetSpinResult(-1, start, weights);
         // Switched back on at the end of this opener, because the service is shared with whatever
         // runs later in the session.
         Service<IAdsController>()->SetAdsDisabled(true);
         Economy::Add(CurrencyContainer::Currency(::Currency(EItemType::MinigameHubTickets, 2)));
         Tap(run, *hud->MinigamesButton);
         if (!run.RunUntil([] { return GamesMenu() && GamesMenu()->IsMenuOpen(); }, 600)) return false;
         run.RunFor(0.5);
         for (const MiniGameVariant& variant : GamesMenu()->_mingameChoiceGroup)
           if (variant.MinigameType == EMinigameType::FortuneWheel) Tap(run, *variant.OpenButton);
         // No dialogue is tapped through here: the wheel's first opening happened in an earlier
         // row of this session. Moving this row ahead of that one would leave the dialogue in the
         // way. The wheel must also be in its waiting state before it is swiped.
         if (!run.RunUntil(
                 [] {
                   return Wheel() && Wheel()->CloseButton->gameObject().activeInHierarchy() &&
                          Wheel()->RotationView()->State() == EFortuneWheelState::Waiting;
                 },
                 600))
           return false;
         run.RunFor(1.5);
         // A swipe to the right spins the wheel.
         const engine::Vector2 middle = ScreenPointOf(*Wheel()->RotationView());
         engine::Input::QueueMouseButton(0, true, middle);
         run.RunFrames(1);
         // Four moves of 60 pixels, one per frame, reach 60, 120, 180 and 240 to the right of the
         // middle. The release at 240 matches the last move, and spreading the swipe over frames
         // gives it a speed.
         for (int i = 1; i <= 4; ++i) {
           engine::Input::QueueMouseMove({middle.x + 60.0f * static_cast<float>(i), middle.y});
           run.RunFrames(1);
         }
         engine::Input::QueueMouseButton(0, false, {middle.x + 240.0f, middle.y});
         run.RunFrames(1);
         // The outcome is stored and not returned at once, so that ads are enabled again whether
         // or not the prize appeared.
         const bool shown = run.RunUntil(
             [] { return WheelPrize() && WheelPrize()->AgainButton->gameObject().activeInHierarchy() &&
                         WheelPrize()->CloseButton->gameObject().activeInHierarchy(); },
             60 * 15);
         Service<IAdsController>()->SetAdsDisabled(false);
         run.RunFor(0.5);
         return shown;
       },
       {[] { return WheelPrize()->gameObject().activeInHierarchy(); }}},
  };
  CloseEachByEscape(*h, rows, log);
  if (HasFailure()) return;

  // With every screen closed, a press changes nothing.
  const std::size_t errors = log.Count(engine::LogType::Error);
  PressEscape(*h);
  h->RunFor(1);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);
  EXPECT_FALSE(mapOpen());
  EXPECT_EQ(log.Count(engine::LogType::Error), errors);
  Quit(*h);
}

// Two hours away fill the offline income, whose widget opens its window over the board: Escape closes it
// with its pool kept.
TEST_F(BackKeyInGameTest, EscapeClosesTheOfflineIncomeWindow) {
  engine::LogCapture log;
  {
    // The first session lives in its own scope, so it has quit and been destroyed before the
    // second boot begins two hours later.
    auto h = Boot(start);
    h->RunFor(2);
    Quit(*h);
  }
  auto h = Boot(start.AddHours(2));
  // The shared pointer is copied into the predicate below, which keeps the controller alive for as
  // long as the row can ask about its window.
  const auto controller = std::dynamic_pointer_cast<OfflineBonusController>(Service<IOfflineBonusController>());
  ASSERT_NE(controller, nullptr);
  const auto windowShown = [controller] { return controller->View() && controller->View()->IsShown(); };
  const std::vector<Row> rows = {
      {"the offline income window",
       [&](testing_support::Harness& run) {
         if (!run.PumpRealTime([&] { return controller->ActiveView() != nullptr; }, 30)) return false;
         run.RunFor(1);
         // The window may already be up by itself. A tap is made only when it isn't, since a tap
         // with the window open would hit the window.
         if (!windowShown()) Tap(run, *controller->ActiveView());
         if (!run.PumpRealTime(windowShown, 60)) return false;
         run.RunFor(1);
         return true;
       },
       {windowShown}},
  };
  CloseEachByEscape(*h, rows, log);
  // The two hours away are 7200 seconds, but the check asks only for more than zero: enough to
  // tell a window that was merely closed from one that emptied the pool.
  EXPECT_GT(Service<IOfflineBonusPlayerDataStorage>()->GetAccumulatedOfflineSeconds(), 0) << "the pool stays";
  Quit(*h);
}

// The reward window answers Escape as its shown button: a closed box opens (it has no timeout), and its
// contents are claimed at once, well before their auto-close.
TEST_F(BackKeyInGameTest, EscapeOpensAClosedBoxAndClaimsItsContents) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto rewards = h->AppContainer()->Resolve<IRewardController>();
  const auto popup = h->AppContainer()->Resolve<IRewardPopupController>();
  const auto window = h->AppContainer()->Resolve<RewardWindow>();
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Cheat;
  const RewardNodePtr box = rewards->Claim(std::string("Big_Case_1"), args, false);
  // The claim must have produced a reward, otherwise no window would follow and the waits below
  // would fail without a clear cause.
  ASSERT_TRUE(box->Reward());
  ASSERT_TRUE(h->RunUntil([&] { return window->VisibleContainers().size() == 1; }, 60));
  ASSERT_EQ(window->VisibleContainers()[0]->Id, "Big_Case_1");
  // Escape acts as the button that is shown, so the press has to wait until the open button is
  // active.
  ASSERT_TRUE(h->RunUntil([&] { return window->_openButton->gameObject().activeInHierarchy(); }, 600));
  h->RunFor(1);
  PressEscape(*h);
  // The opening is recognised by the first visible container changing from the box to something
  // with another Id, namely one of its contents.
  ASSERT_TRUE(h->RunUntil([&] { return window->VisibleContainers()[0]->Id != "Big_Case_1"; }, 10 * 60))
      << "Escape opens the box\n"
      << log.Dump();
  // The claim button appears after the contents do. The second press has to wait for it, as the
  // first one waited for the open button.
  ASSERT_TRUE(h->RunUntil([&] { return window->_claimButton->gameObject().activeInHierarchy(); }, 10 * 60));
  h->RunFrames(5);
  PressEscape(*h);
  // The short limit of 90 is part of the test: a longer wait could pass through the window's own
  // auto-close without Escape having done anything.
  EXPECT_TRUE(h->RunUntil([&] { return !popup->IsShowInProgress(); }, 90)) << "Escape claims the contents";
  EXPECT_FALSE(popup->IsPopupOpened());
  Quit(*h);
}

// A new player's greeting dialogue ends on Escape as on the taps through it, and the board takes over.
TEST_F(BackKeyInGameTest, EscapeEndsTheOpenDialogue) {
  engine::LogCapture log;
  // Boot would otherwise tap through the greeting by itself and leave no dialogue to end.
  auto h = Boot(start, /*tapThroughDialogues=*/false);
  ASSERT_TRUE(h->RunUntil([] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); }, 600))
      << log.Dump();
  // The window is held by reference so that the checks after the press look at the same window,
  // whatever Current() returns by then.
  DialogueWindow& window = *DialogueWindow::Current();
  h->RunFor(1);
  // A single press has to end the whole dialogue, not only its current line: one second later the
  // dialogue must be over and its window inactive.
  PressEscape(*h);
  h->RunFor(1);
  EXPECT_FALSE(window.IsInDialogue());
  EXPECT_FALSE(window.rootIsActive());
  Quit(*h);
}

// The fight screens, Escape after Escape: before the start it asks to flee as the flee button does, the
// question's Escape answers it no and the fight stays; once the fight runs it does nothing and says why.
TEST_F(BackKeyInGameTest, EscapeOnTheFightScreensAsksToFleeBeforeTheStartAndWaitsOnceTheFightRuns) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  // Filled in by OpenBoardFight with the controls of the open fight screen, which the steps below
  // tap, so it is usable only after that call has succeeded.
  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  h->RunFor(1);
  // Tests for a missing fight manager first, so it can be asked before the fight has been set up.
  const auto fled = [] { return FightManager::inst && FightManager::inst->fightData.didFlee; };
  const auto asked = [] { return testing_support::ModalPopupInput::Shown() != nullptr; };
  // One step of the sequence: `before` brings the game to the wanted state, then Escape is
  // pressed, and `after` waits and judges the result.
  struct Press {
    const char* what;
    std::function<void()> before;
    std::function<bool()> after;
  };
  // The steps share one fight and their order matters: the first leaves the flee question open for
  // the second, and the second leaves the fight screen from which the third starts the fight.
  const std::vector<Press> presses = {
      {"on the fight screen before the start: the flee question", [] {},
       [&] { return h->RunUntil([&] { return testing_support::ModalPopupInput::Settled() && asked(); }, 600) && !fled(); }},
      {"on the flee question: answered no, the fight screen stays", [] {},
       [&] {
         h->RunFor(1);
         // Answering no must close the question without fleeing and leave the start button active,
         // so the fight can still be started in the next step.
         return !asked() && !fled() && Game::gameMode == GameMode::Fight && fight.startButton->gameObject().activeInHierarchy();
       }},
      {"in the running fight: nothing, and the log says why",
       [&] {
         // The hero's card is tapped before the start button, with half a second between them for
         // the choice to take effect.
         Tap(*h, *fight.heroCard);
         h->RunFor(0.5);
         Tap(*h, *fight.startButton);
         h->RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 600);
       },
       [&] {
         h->RunFor(1);
         // Nothing visible changes when the press is refused, so the log line is the proof that
         // the key reached the fight screen and was turned down, and wasn't simply lost.
         return !asked() && !fled() && FightManager::inst->hasInitFighters &&
                log.ContainsPart("[FightUIView] The back key does nothing: the fight is under way");
       }},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.what);
    press.before();
    PressEscape(*h);
    EXPECT_TRUE(press.after()) << log.Dump();
    // Each step builds on the state the one before it left, so after a failure the remaining ones
    // would prove nothing.
    if (HasFailure()) break;
  }
  Quit(*h);
}

}  // namespace back_key_in_game_test
