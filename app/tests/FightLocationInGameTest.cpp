/*
 * Opens a fight from the board and follows the fight scene's background picture from the opened
 * screen to the started fight. The sprite's name has to match the current district and the
 * location index held in the fight data, and its tint has to go from half grey to white once the
 * hero is picked and the fight starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "fight/FightManager.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace fight_location_in_game_test {

// The whole game, booted headless on the shipped data, with a fight the player walks into on the board.
class FightLocationInGameTest : public BootedGameRuns {};

TEST_F(FightLocationInGameTest, ABoardFightIsDrawnDimmedOnItsDistrictsLocationAndBrightensWhenThePlayerStarts) {
  engine::LogCapture log;
  auto h = Boot(start);
  board_fight_steps::FightScreen screen;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, screen)) << log.Dump();
  FightManager& manager = *FightManager::inst;
  // The picture comes from the district's remote content, at the index the fight entry drew.
  const std::string expected = fmt::format("fight_location_{0}_{1}",
                                           ServiceLocator::Instance()->Get<IDistrictsStorage>()->DistrictIndex(),
                                           Game::inst->currentFightData.locationIndex);
  // Both the renderer and its sprite are waited for, because the checks below dereference them.
  ASSERT_TRUE(h->PumpRealTime([&manager] { return manager.background && manager.background->sprite(); }, 30))
      << log.Dump();
  EXPECT_EQ(manager.background->sprite()->name(), expected);
  EXPECT_TRUE(manager.background->isVisible());
  // Half of each colour channel at full alpha: darkened, not see-through.
  EXPECT_EQ(manager.background->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

  board_fight_steps::PickTheHeroAndStart(*h, screen);
  ASSERT_TRUE(h->RunUntil([&manager] { return manager.hasInitFighters; }, 60 * 10)) << log.Dump();
  h->RunFor(0.5);
  EXPECT_EQ(manager.background->color, engine::Color::white());
  // The start changes the tint only; the same picture has to stay.
  EXPECT_EQ(manager.background->sprite()->name(), expected);
  EXPECT_FALSE(log.ContainsPart("has no fight location picture")) << log.Dump();
  Quit(*h);
}

}  // namespace fight_location_in_game_test
