#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/tests/BoardFightSteps.h"
#include "board/Game.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "fight/FightManager.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"

// A new player's board fights played as he plays them: the consent answered, a lap past the start that
// brings a gang onto a fight tile, the walk into it, the hero picked and the fight started by the fight
// screen's buttons and played out to its end.
namespace board_fights_by_play {

// Answers the consent popup the second launch opens on the board.
inline bool AgreeToConsent(testing_support::Harness& h) {
  using testing_support::ModalPopupInput;
  if (!h.RunUntil([] { return ModalPopupInput::Settled(); }, 600)) return false;
  ModalPopupInput input(h);
  return input.Tap(ModalPopupInput::Which::Ok) || input.Tap(ModalPopupInput::Which::Confirm);
}

// Walks to `tile`; answers whether a fight opened there with its screen's hero card and start button.
inline bool WalkIntoAFight(testing_support::Harness& h, const std::string& tile,
                           board_fight_steps::FightScreen& screen) {
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  if (!console || !console->Execute("map_goto " + tile).ok) return false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (Game::gameMode == GameMode::Fight && FightManager::inst &&
        ObjectRegistry::TryGetObject("fight_dromak_-1", screen.heroCard) && screen.heroCard &&
        ObjectRegistry::TryGetObject("fight_button_start", screen.startButton) && screen.startButton &&
        screen.startButton->gameObject().activeInHierarchy())
      return true;
    if (frame > 60 * 20 && Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning()) return false;
    h.RunFrames(1);
  }
  return false;
}

// One fight on the board: a lap past the start brings a gang onto one of the two fight tiles, the hero walks
// into it, is picked (the screen keeps the squad of the fight before) and starts, the fight plays out and the
// board comes back with what the fight paid. Answers whether a fight was fought.
inline bool PlayABoardFight(testing_support::Harness& h, engine::LogCapture& log, bool pickTheHero) {
  board_fight_steps::FightScreen fight;
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  if (console) console->Execute("map_goto X1");
  h.RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); }, 60 * 60);
  h.RunFor(1);
  if (!WalkIntoAFight(h, "F1_01", fight) && !WalkIntoAFight(h, "F1_02", fight)) return false;
  if (pickTheHero) fight.heroCard->OnClickEvent.Invoke();
  h.RunFrames(2);
  fight.startButton->OnClickEvent.Invoke();
  EXPECT_TRUE(h.RunUntil(
      [] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); }, 60 * 600))
      << log.Dump();
  h.RunFor(3);
  return true;
}

}  // namespace board_fights_by_play
