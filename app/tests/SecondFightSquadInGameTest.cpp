/*
 * Plays the game from boot through two board fights and checks that the hero's card, the selected
 * ids, the ally count and START stay in step. The squad left by the first fight is the second
 * one's starting state, so their order matters. The same state is read through the fight objects,
 * the screen line a script sees and the console's press. Game time runs on after a tap on the card
 * before the result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/ScreenCommands.h"
#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "fight/FightManager.h"
#include "fight/IAllySelectionController.h"
#include "ui/MButton.h"

namespace second_fight_squad_in_game_test {

class SecondFightSquadInGameTest : public BootedGameRuns {
 protected:
  // Id -1 must be among the selected ids and exactly one ally counted. A missing FightManager also
  // gives false, so a false result alone does not prove an empty slot.
  static bool HeroStands() {
    const auto selection = Service<IAllySelectionController>();
    const auto& ids = selection->SelectedIds();
    return std::find(ids.begin(), ids.end(), -1) != ids.end() && FightManager::inst &&
           FightManager::inst->alliesCount == 1;
  }
};

// The second board fight opens with the hero standing in the slot of the first. A tap on his card takes him
// out: START then takes no tap. A second tap puts him back, and START starts the fight, which plays out.
TEST_F(SecondFightSquadInGameTest, TheHerosCardTakesHimOutAndBackAndStartOnlyTakesATapWithHimStanding) {
  engine::LogCapture log;
  LaunchOnceWithAHeroChosen();
  auto h = Boot(start);
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  h->RunFor(1);
  const auto console = Service<engine::console::DebugConsole>();
  // Each walk begins from X1 with no fight running. F1_02 is tried only when the walk to F1_01
  // returns false, and both fill the same screen.
  const auto walkIntoAFight = [&](board_fight_steps::FightScreen& screen) {
    console->Execute("map_goto X1");
    h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); }, 60 * 60);
    return board_fights_by_play::WalkIntoAFight(*h, "F1_01", screen) ||
           board_fights_by_play::WalkIntoAFight(*h, "F1_02", screen);
  };
  // The first fight: the hero picked and the fight played out.
  board_fight_steps::FightScreen first;
  ASSERT_TRUE(walkIntoAFight(first)) << log.Dump();
  Tap(*h, *first.heroCard);
  h->RunFor(0.5);
  Tap(*h, *first.startButton);
  ASSERT_TRUE(h->RunUntil(
      [] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); }, 60 * 600))
      << log.Dump();

  // The second.
  board_fight_steps::FightScreen screen;
  ASSERT_TRUE(walkIntoAFight(screen)) << log.Dump();
  h->RunFor(1);
  // The card tap is a toggle, so the steps below hold only if the hero starts out standing.
  ASSERT_TRUE(HeroStands()) << "the squad of the first fight";
  ASSERT_TRUE(screen.startButton->interactable);

  Tap(*h, *screen.heroCard);
  h->RunFor(0.5);
  EXPECT_FALSE(HeroStands()) << "the tap takes the hero out of his slot";
  EXPECT_EQ(FightManager::inst->alliesCount, 0);
  EXPECT_FALSE(screen.startButton->interactable) << "START takes no tap with no ally standing";
  const std::optional<std::string> waiting = app::WaitingScreenLine();
  ASSERT_TRUE(waiting);
  EXPECT_NE(waiting->find("StartButton \"FIGHT!\" (off)"), std::string::npos)
      << "a script is told START takes no tap: " << *waiting;
  EXPECT_EQ(waiting->find("in slot"), std::string::npos) << "nor is the card read as standing: " << *waiting;
  // The console's press and a real tap are separate routes to the button, so both are tried before
  // checking that no fight began.
  EXPECT_FALSE(console->Execute("ui_press StartButton").ok) << "nor does its press reach it";
  Tap(*h, *screen.startButton);
  h->RunFor(1);
  EXPECT_FALSE(FightManager::inst->hasInitFighters) << "the fight has not started";

  Tap(*h, *screen.heroCard);
  h->RunFor(0.5);
  EXPECT_TRUE(HeroStands()) << "the second tap puts the hero back";
  EXPECT_TRUE(screen.startButton->interactable);
  const std::string lit = app::WaitingScreenLine().value_or("");
  // This text also matches the "(off)" form, so the next check rules that out. Without this one, a
  // missing line would pass the next check.
  EXPECT_NE(lit.find("StartButton \"FIGHT!\""), std::string::npos) << lit;
  EXPECT_EQ(lit.find("StartButton \"FIGHT!\" (off)"), std::string::npos) << lit;
  EXPECT_NE(lit.find(", in slot\""), std::string::npos) << "the card reads as standing: " << lit;
  Tap(*h, *screen.startButton);
  EXPECT_TRUE(h->RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 60 * 10))
      << log.Dump();
  EXPECT_TRUE(h->RunUntil(
      [] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); }, 60 * 600))
      << log.Dump();
  Quit(*h);
}

}  // namespace second_fight_squad_in_game_test
