#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "characters/IDromaksStorage.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "core/playevents/EFightResult.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterState.h"
#include "ui/MButton.h"

namespace fight_cheats_in_game_test {

// The whole game, booted headless on the shipped data, driven by the fight commands of its console.
class FightCheatsInGameTest : public BootedGameRuns {
 protected:
  // Each card's id, level, experience, rank and segment.
  static std::string RosterText(const IDromaksStorage& roster) {
    std::string text;
    for (const DromakCard& c : roster.DromakCards())
      text += fmt::format("{0}:{1}:{2}:{3}:{4};", c.ID, c.level, c.experience, c.rank, c.rankSegment);
    return text;
  }
  static std::vector<const Fighter*> LiveEnemies() {
    std::vector<const Fighter*> live;
    for (const Fighter* enemy : FightManager::inst->enemies)
      if (enemy->CurrentState() != FighterState::Dying) live.push_back(enemy);
    return live;
  }
};

// A fight tile's fight, started with the hero, is thinned to at most two enemies and then won at once.
TEST_F(FightCheatsInGameTest, TheRunningBoardFightIsThinnedAndWonFromTheConsole) {
  engine::LogCapture log;
  auto h = Boot(start);
  // A hero character, so the hero's card has its fighter.
  ServiceLocator::Instance()->Get<IHeroStorage>()->SetHeroCharacter(0);
  // The choice opens the consent on the board, whose popup takes the taps until it is answered.
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("fight_v").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[FightCheats] бой ещё не начат — отряд пуст, завершать нечего"));

  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  board_fight_steps::PickTheHeroAndStart(*h, fight);
  ASSERT_TRUE(h->RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 60 * 30))
      << log.Dump();
  const std::size_t before = LiveEnemies().size();
  ASSERT_GE(before, 1u);

  ASSERT_TRUE(console->Execute("fight_enemies_left 2 500").ok);
  const std::vector<const Fighter*> kept = LiveEnemies();
  EXPECT_EQ(kept.size(), std::min<std::size_t>(before, 2)) << log.Dump();
  for (const Fighter* enemy : kept)
    EXPECT_EQ(enemy->currentHealth, std::min(500, static_cast<std::int32_t>(enemy->maxHealth.value)));

  ASSERT_TRUE(console->Execute("fight_v").ok);
  EXPECT_EQ(FightManager::inst->fightData.result, EFightResult::Victory);
  ASSERT_TRUE(h->RunUntil([] { return board_fight_steps::ShownEndWindow() != nullptr; }, 60 * 30)) << log.Dump();
  EXPECT_EQ(Game::inst->currentFightData.result, EFightResult::Victory);
  Quit(*h);
}

// The test fight fields its copies of the characters; the roster is the same before, during and after it.
TEST_F(FightCheatsInGameTest, TheTestFightLeavesTheRosterAsItWas) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto roster = ServiceLocator::Instance()->Get<IDromaksStorage>();
  const std::string cards = RosterText(*roster);
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();

  ASSERT_TRUE(console->Execute("fight_case b 7").ok);
  EXPECT_TRUE(log.ContainsPart("[fight_case] b: сила дромаков ")) << log.Dump();
  MButton_Click* startButton = nullptr;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        return FightManager::inst && ObjectRegistry::TryGetObject("fight_button_start", startButton) && startButton &&
               startButton->gameObject().activeInHierarchy();
      },
      30))
      << log.Dump();
  EXPECT_EQ(RosterText(*roster), cards);
  ASSERT_EQ(FightManager::inst->allies.size(), 5u);
  EXPECT_EQ(FightManager::inst->allies[0]->DromakCard.level, 9) << "variant B";
  EXPECT_EQ(FightManager::inst->enemies[0]->DromakCard.ID, 154) << "squad 2";

  startButton->OnClickEvent.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return FightManager::inst->hasInitFighters; }, 60 * 30)) << log.Dump();
  ASSERT_TRUE(console->Execute("fight_v").ok);
  ASSERT_TRUE(h->RunUntil([] { return board_fight_steps::ShownEndWindow() != nullptr; }, 60 * 30)) << log.Dump();
  EXPECT_EQ(RosterText(*roster), cards);
  Quit(*h);
}

}  // namespace fight_cheats_in_game_test
