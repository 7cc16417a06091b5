#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"

namespace dice_roll_in_game_test {

// The whole game, booted headless on the shipped data in one data folder, tapped as a player taps: a
// click on the HUD's roll button throws the dice and the hero walks the sum; a restart finds the hero on
// that tile with the energy it had left.
class DiceRollInGameTest : public BootedGameRuns {
 protected:
  static std::int32_t Energy() { return ServiceLocator::Instance()->Get<IEnergyController>()->Energy(); }
};

TEST_F(DiceRollInGameTest, ATapOnTheRollButtonSpendsOneEnergyAndTheHeroWalksTheSumAndStaysThereAfterARestart) {
  engine::LogCapture log;
  std::int32_t energyLeft = 0;
  std::int32_t landedOn = -1;
  {
    auto h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map);
    HeroBehaviour& hero = *Game::inst->hero;
    ASSERT_TRUE(hero.CurrentTile());
    const std::int32_t from = hero.CurrentTile()->TileNumber;
    const auto ringSize = static_cast<std::int32_t>(Game::inst->map->tiles.size());
    ASSERT_GT(ringSize, 0);
    const std::int32_t energyBefore = Energy();
    ASSERT_GT(energyBefore, 0);

    // The energy is read as the walk starts: the tile the hero lands on (or a lap passed on the way) may pay
    // energy of its own afterwards.
    std::int32_t steps = 0;
    std::int32_t energyAtWalk = -1;
    HeroBehaviour::OnHeroStartedMoving.Subscribe(this, [&](std::int32_t count) {
      steps = count;
      energyAtWalk = Energy();
    });
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->rollButton);
    const engine::Vector2 tap =
        engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, hud->rollButton->transform().position());
    engine::InputScript(1).Click(tap);

    // The dice land after about 1.5 s, then the hero walks; the walk of twelve steps ends well within 20 s.
    // What the tile landed on does next (a fight, a window) is its own business: the walk's end is enough.
    ASSERT_TRUE(h->RunUntil([&] { return steps > 0 && !hero.IsMoving(); }, 20 * 60))
        << log.Dump();
    HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(this);
    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, 12);
    EXPECT_EQ(energyAtWalk, energyBefore - 1);
    ASSERT_TRUE(hero.CurrentTile());
    landedOn = hero.CurrentTile()->TileNumber;
    EXPECT_EQ(landedOn, (from + steps) % ringSize);
    energyLeft = Energy();
    Quit(*h);
  }
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->hero->CurrentTile());
  EXPECT_EQ(Game::inst->hero->CurrentTile()->TileNumber, landedOn);
  EXPECT_EQ(Energy(), energyLeft);
  Quit(*h);
}

}  // namespace dice_roll_in_game_test
