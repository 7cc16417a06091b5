#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "board/ETileType.h"
#include "core/ETileState.h"
#include "features/homeinterior/EInteriorType.h"

class IInteriorManager;

// One tile of the board as the features beside the board read it; the texts live for one visit.
struct BoardTileView {
  std::string_view tileID;
  ETileState state = ETileState::Neutral;
  // The kiosk's or business's level; 0 for the other kinds.
  std::int32_t level = 0;
  // The goods the kiosk's building row names; empty without a row.
  std::string_view goods;
  // The id of the goods row those goods find; empty without a building or goods row.
  std::string_view goodID;
};

// The running game's board of the current district, its hero token and its interiors, for the features of the board's
// layer, which cannot reach the scene objects themselves. Without a board scene every query answers
// none and the hero cannot be stopped.
class IGameBoard {
 public:
  virtual ~IGameBoard() = default;
  virtual bool HasBoard() const = 0;
  // The board's tiles of the type, in board order; nothing without a board.
  virtual void VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const = 0;
  // Stops the hero token: a move in progress ends on the tile the token stands on, with its stop effect.
  virtual void StopHero() = 0;
  // The game root's interior of the kind; none without a game or such an interior.
  virtual IInteriorManager* GetInteriorManager(EInteriorType type) const = 0;
};
