#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/tests/ScreenTaps.h"
#include "board/Game.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/FightPopup.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "fight/FightManager.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

// The steps of a fight on district 1's board that the booted tests share: the hero walks to the fight tile,
// the fight screen shows the hero's card and the start button, the player picks the card and starts, and
// the result popup's end window shows.
namespace board_fight_steps {

struct FightScreen {
  MButton_Click* heroCard = nullptr;
  MButton_Click* startButton = nullptr;
};

// Walks the hero to the board's fight tile `tile` and waits for the fight screen's card strip and start button.
inline ::testing::AssertionResult OpenBoardFight(testing_support::Harness& h, FightScreen& screen,
                                                 const std::string& tile = "F1_01") {
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  if (!console || !console->Execute("map_goto " + tile).ok) return ::testing::AssertionFailure() << "no walk to " << tile;
  if (!h.RunUntil([] { return Game::gameMode == GameMode::Fight && FightManager::inst; }, 60 * 120))
    return ::testing::AssertionFailure() << "the fight did not start";
  if (!h.PumpRealTime(
          [&] {
            return ObjectRegistry::TryGetObject("fight_dromak_-1", screen.heroCard) && screen.heroCard &&
                   ObjectRegistry::TryGetObject("fight_button_start", screen.startButton) && screen.startButton &&
                   screen.startButton->gameObject().activeInHierarchy();
          },
          30))
    return ::testing::AssertionFailure() << "the fight screen shows no hero card and start button";
  return ::testing::AssertionSuccess();
}

// The player taps the hero's card, then start, each at its screen point; a control that does not show or
// stands covered fails the test.
inline void PickTheHeroAndStart(testing_support::Harness& h, const FightScreen& screen) {
  if (!screen_taps::TapControlOnceUncovered(h, *screen.heroCard)) return;
  h.RunFrames(2);
  if (!screen_taps::TapControlOnceUncovered(h, *screen.startButton)) return;
  h.RunFrames(2);
}

// The result popup's end window while it shows, or null.
inline FightEndWindowView* ShownEndWindow() {
  FightPopup* popup = nullptr;
  const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  if (!views || !views->TryGet(popup) || !popup->gameObject().activeInHierarchy()) return nullptr;
  for (const auto& view : popup->ActiveViews())
    if (const auto* subview = dynamic_cast<const FightEndSubview*>(view.get()))
      if (subview->fightEndWindowView && subview->fightEndWindowView->gameObject().activeInHierarchy())
        return subview->fightEndWindowView.get();
  return nullptr;
}

}  // namespace board_fight_steps
