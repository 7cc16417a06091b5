#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/ETileType.h"
#include "core/ETileState.h"
#include "engine/Event.h"

class MapTile;

// One tile of the board as the quests count it.
struct QuestBoardTile {
  std::string tileID;
  std::int32_t level = 0;
  std::int32_t maxLevel = 0;
};

// What the quests read of the board and its hero, which stand beside them: whether the district's board
// exists and has its tiles placed, whether the hero is rolling or walking, the tile under it and the stop
// of its walks, and the boss fight the district offers. The board implements and binds it; without a board
// every question answers no.
class IQuestBoard {
 public:
  virtual ~IQuestBoard() = default;
  virtual bool BoardExists() const = 0;
  virtual bool IsMapLoaded() const = 0;
  // The hero throws the dice or walks.
  virtual bool IsHeroBusy() const = 0;
  virtual MapTile* HeroTile() const = 0;
  // The tile is a fight tile whose fight was not taken on this visit.
  virtual bool IsUntakenFight(const MapTile* tile) const = 0;
  // Raised with the hero's tile when its walk stops or it is put on a tile.
  virtual engine::Event<MapTile*>& HeroStopped() = 0;
  // Makes the district's boss fight ready and announces it.
  virtual void UnlockBossFight() = 0;
  // The board's tiles of a type in a state, in board order; none without a board.
  virtual std::vector<QuestBoardTile> Tiles(ETileType type, ETileState state) const {
    static_cast<void>(type);
    static_cast<void>(state);
    return {};
  }
};
