/*
 * Plays the booted game from the board into a fight or a raid stage and back, and checks at each
 * stop whether two HUD widgets can be seen. Both tests first wait until the widgets stand on the
 * board, then enter, expect them hidden, leave, and expect them shown again. The widgets are
 * looked up by name at every check, so no pointer to them is held across a change of screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BoardFightSteps.h"
#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "fight/presentation/FightUIView.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace hud_widgets_in_fights_in_game_test {

// The board HUD's side widgets, the calendar's and the mini-games', stand on the board only: a board fight
// and a raid stage show their own HUD, and the board's comes back with the board.
class HudWidgetsInFightsInGameTest : public RaidBoardRuns {
 protected:
  // A part of the name is enough and the first match wins, so the part must fit one widget only.
  // Null when nothing matches.
  static SlotWidgetView* WidgetNamed(const std::string& part) {
    for (SlotWidgetView* view : engine::Object::FindObjectsOfType<SlotWidgetView>(true))
      if (view->gameObject().name().find(part) != std::string::npos) return view;
    return nullptr;
  }
  // Drawn for the player: active and not faded out by a group above it.
  static bool Shown(const engine::Component& part) {
    // Either condition alone hides a part: an active widget under a group at alpha 0 counts as
    // hidden, one at 0.3 still counts as shown.
    return part.gameObject().activeInHierarchy() && engine::ui::CanvasGroup::EffectiveAlpha(part.transform()) > 0;
  }
  // Waits for both widgets on the board and checks what the player sees of them.
  static ::testing::AssertionResult WidgetsShown(testing_support::Harness& h, bool shown) {
    SlotWidgetView* calendar = WidgetNamed("CalendarBonus");
    SlotWidgetView* games = WidgetNamed("Minigames");
    // Fails whichever way shown is set, so a widget that does not exist cannot pass as a hidden
    // one.
    if (!calendar || !games) return ::testing::AssertionFailure() << "the calendar or mini-games widget is missing";
    // Every call moves the game on by half a second before it looks, which gives a change of
    // screen time to settle.
    h.RunFor(0.5);
    // Both widgets must agree: with shown false, one visible widget is enough to fail, and the
    // message names it.
    for (SlotWidgetView* widget : {calendar, games})
      if (Shown(*widget) != shown)
        return ::testing::AssertionFailure() << widget->gameObject().name() << (shown ? " hidden" : " shown");
    return ::testing::AssertionSuccess();
  }
  // Runs no frames itself, unlike WidgetsShown, so RunUntil can poll it. It ignores fading.
  static bool BothPlaced() {
    SlotWidgetView* calendar = WidgetNamed("CalendarBonus");
    SlotWidgetView* games = WidgetNamed("Minigames");
    return calendar && games && calendar->gameObject().activeInHierarchy() && games->gameObject().activeInHierarchy();
  }
};

TEST_F(HudWidgetsInFightsInGameTest, ABoardFightHidesTheCalendarAndGamesWidgetsUntilTheBoardIsBack) {
  engine::LogCapture log;
  auto h = Boot(start);
  Service<IHeroStorage>()->SetHeroCharacter(0);
  // The choice opens the consent on the board, whose popup takes the taps until it is answered.
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  ASSERT_TRUE(h->RunUntil(BothPlaced, 600)) << log.Dump();
  // Without this check the hidden ones below would also pass for widgets that had never been
  // visible.
  ASSERT_TRUE(WidgetsShown(*h, true));

  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  EXPECT_TRUE(WidgetsShown(*h, false)) << "on the fight screen";
  board_fight_steps::PickTheHeroAndStart(*h, fight);
  EXPECT_TRUE(WidgetsShown(*h, false)) << "while the fighters fight";
  FightUIView* screen = FightUIView::inst.get();
  ASSERT_TRUE(screen && screen->winFightButton && screen->winFightButton->gameObject().activeInHierarchy());
  // The click event is raised directly, not by a tap at the button's place on the screen.
  screen->winFightButton->OnClickEvent.Invoke();

  ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); },
                          60 * 30))
      << log.Dump();
  // The game mode and the HUD's state are separate values, so both are awaited before the widgets
  // are checked.
  ASSERT_TRUE(h->RunUntil([] { return GameUI::inst()->state == GameUI::EGameUIState::Vovurido; }, 60 * 30))
      << log.Dump();
  EXPECT_TRUE(WidgetsShown(*h, true)) << "back on the board";
  Quit(*h);
}

TEST_F(HudWidgetsInFightsInGameTest, ARaidStageHidesTheCalendarAndGamesWidgetsUntilTheRaidIsLeft) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  // A fatal assertion inside a helper returns from that helper only, so the test has to stop
  // itself here.
  if (HasFailure()) return;
  ASSERT_TRUE(h->RunUntil(BothPlaced, 600)) << log.Dump();
  ASSERT_TRUE(TapRaidButtonToLaunchScreen(*h)) << log.Dump();
  RaidLaunchScreen* launch = LaunchScreen();
  ASSERT_TRUE(launch);
  Tap(*h, *launch->startButton);

  const auto machine = Service<IRaidStateMachine>();
  ASSERT_TRUE(h->RunUntil([&] { return machine->CurrentState() == ERaidState::BeforeFight; }, 1200)) << log.Dump();
  auto* before = dynamic_cast<RaidBeforeFightScreen*>(Screen(ERaidScreenType::BeforeFightScreen));
  // The cast may give null; testing it inside the condition turns that into a failed wait, and the
  // lines below can use the pointer.
  ASSERT_TRUE(h->RunUntil([&] { return before && before->rootIsActive(); }, 600)) << log.Dump();
  EXPECT_TRUE(WidgetsShown(*h, false)) << "on the stage's before-fight screen";

  ASSERT_TRUE(before->exitButton && before->exitButton->gameObject().activeInHierarchy());
  Tap(*h, *before->exitButton);
  // The way back has two steps: the exit button leads to the launch screen, and closing that leads
  // to the board.
  ASSERT_TRUE(h->RunUntil([] { return Open(ERaidScreenType::LaunchScreen); }, 600)) << log.Dump();
  launch = LaunchScreen();
  ASSERT_TRUE(launch && launch->closeButton);
  Tap(*h, *launch->closeButton);
  ASSERT_TRUE(h->RunUntil([] { return GameUI::inst()->state == GameUI::EGameUIState::Vovurido; }, 600))
      << log.Dump();
  EXPECT_TRUE(WidgetsShown(*h, true)) << "back on the board";
  Quit(*h);
}

}  // namespace hud_widgets_in_fights_in_game_test
