#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Chance.h"
#include "board/events/GameEventScreen.h"
#include "core/ServiceLocator.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Controls.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

// The walks over a district's board that the booted tests share: the hero sent to a tile with "map_goto",
// each board event screen on the way answered with its one button, as a player would.
namespace board_walk_steps {

// The board event screen while it shows, or null.
inline GameEventScreen* OpenEventScreen() {
  GameEventScreen* screen = nullptr;
  auto* locator = ServiceLocator::Instance();
  if (!locator || !locator->Get<IViewProvider>()->TryGet(screen) || !screen->rootIsActive()) return nullptr;
  return screen;
}

// The first chance tile ahead of the hero, with the steps to it; null without one.
inline MapTile_Chance* ChanceTileAhead(std::int32_t& steps) {
  MapBehaviour& map = *Game::inst->map;
  MapTile* here = Game::inst->hero->CurrentTile();
  if (!here) return nullptr;
  const auto ringSize = static_cast<std::int32_t>(map.tiles.size());
  for (steps = 1; steps < ringSize; ++steps)
    for (MapTile* tile : map.tiles)
      if (tile->TileNumber == (here->TileNumber + steps) % ringSize)
        if (auto* chance = dynamic_cast<MapTile_Chance*>(tile)) return chance;
  return nullptr;
}

// Queues the chance event `eventId` and moves the hero on to the first chance tile ahead, where the event
// opens once it stops; the tile, or null (and nothing queued) when there is none ahead.
inline MapTile_Chance* MoveOntoChanceEvent(std::int32_t eventId) {
  std::int32_t steps = 0;
  MapTile_Chance* chance = ChanceTileAhead(steps);
  if (!chance) return nullptr;
  GameEventManager::inst()->ForcePushEvent(eventId);
  Game::inst->MoveBy(steps);
  return chance;
}

// Taps the shown panel's button of the event screen.
inline void AnswerEventScreen(GameEventScreen& screen) {
  engine::ui::PointerEventData tap;
  (screen._goodPanel->activeSelf() ? screen._goodButton : screen._badButton)->OnPointerClick(tap);
}

// Sends the hero to the tile `id` and runs until it stands there with no event screen open, answering those
// on the way.
inline ::testing::AssertionResult WalkTo(testing_support::Harness& h, const std::string& id) {
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  if (!console || !console->Execute("map_goto " + id).ok) return ::testing::AssertionFailure() << "no walk to " << id;
  HeroBehaviour& hero = *Game::inst->hero;
  const bool arrived = h.RunUntil(
      [&] {
        if (GameEventScreen* screen = OpenEventScreen()) AnswerEventScreen(*screen);
        return hero.state == EHeroState::None && hero.CurrentTile() && hero.CurrentTile()->tileID == id &&
               !OpenEventScreen();
      },
      60 * 60);
  if (!arrived) return ::testing::AssertionFailure() << "the hero did not come to rest on " << id;
  return ::testing::AssertionSuccess();
}

// The board's chance tiles in their order.
inline std::vector<MapTile_Chance*> ChanceTiles() {
  std::vector<MapTile_Chance*> tiles;
  for (MapTile* tile : MapBehaviour::inst()->tiles)
    if (auto* chance = dynamic_cast<MapTile_Chance*>(tile)) tiles.push_back(chance);
  return tiles;
}

// The board's first chance tile, or null.
inline MapTile_Chance* FirstChanceTile() {
  const auto tiles = ChanceTiles();
  return tiles.empty() ? nullptr : tiles.front();
}

}  // namespace board_walk_steps
