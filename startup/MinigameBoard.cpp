/*
 * Adapts the game root and the map to the mini-games' board interface. Nothing is cached: each
 * call looks up the current game or map, so a missing one gives false, null, 0 or no action.
 */
#include "startup/MinigameBoard.h"

#include <vector>

#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Chance.h"

namespace {

// The board's chance tiles in board order.
std::vector<MapTile_Chance*> ChanceTiles() {
  // A null tile fails the cast as well and is skipped. Without a map the list is empty.
  std::vector<MapTile_Chance*> tiles;
  if (const MapBehaviour* map = MapBehaviour::inst())
    for (MapTile* tile : map->tiles)
      if (auto* chance = dynamic_cast<MapTile_Chance*>(tile)) tiles.push_back(chance);
  return tiles;
}

// The index counts chance tiles, not map tiles: with chance tiles at map positions 3 and 10, index
// 1 is the tile at 10.
MapTile_Chance* ChanceTileAt(std::int32_t index) {
  const std::vector<MapTile_Chance*> tiles = ChanceTiles();
  if (index < 0 || index >= static_cast<std::int32_t>(tiles.size())) return nullptr;
  return tiles[static_cast<std::size_t>(index)];
}

}  // namespace

bool MinigameBoard::HasGame() const {
  return static_cast<bool>(Game::inst);
}

bool MinigameBoard::IsGameReady() const {
  const Game* game = Game::inst.get();
  return game && game->IsReady();
}

bool MinigameBoard::IsLoadReady() const {
  return Game::GameIsReady();
}

// The event belongs to the game object, so the pointer must not be kept beyond that game's life.
engine::Event<>* MinigameBoard::LapCompleted() {
  Game* game = Game::inst.get();
  return game ? &game->OnLapCompletedEvent : nullptr;
}

std::int32_t MinigameBoard::ChanceTileCount() const {
  return static_cast<std::int32_t>(ChanceTiles().size());
}

void MinigameBoard::ChangeToChance(std::int32_t index) {
  if (MapTile_Chance* tile = ChanceTileAt(index)) tile->ChangeToChance();
}

void MinigameBoard::ChangeToMinigame(std::int32_t index, EMinigameType type) {
  if (MapTile_Chance* tile = ChanceTileAt(index)) tile->ChangeToMinigame(type);
}
