#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/ETileType.h"
#include "core/ETileState.h"
#include "fight/FightData.h"
#include "fight/TrophyData.h"

// The tile the hero stands on, as the fight's end reads it.
struct FightHeroTile {
  std::string tileID;
  ETileType type = ETileType::Empty;
  ETileState state = ETileState::Neutral;
};

// What the end of a fight asks of the board and of the HUD above it, which the fight cannot reach itself.
// Without a game root every call does nothing and every question has the empty answer.
class IFightBoard {
 public:
  virtual ~IFightBoard() = default;
  // The board's aftermath of a finished fight: its events, the trophy, the fight scene left, the tile
  // fought on updated. `onCompleted`, when given, is called once with the fight's trophy (none when the
  // fight earns none) before this returns.
  virtual void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) = 0;
  // false returns the HUD to its board state; true closes its windows and shows the fight state.
  virtual void DrawFight(bool show) = 0;
  // None while the hero stands on no tile.
  virtual std::optional<FightHeroTile> HeroTile() const = 0;
  // The hero's tile open again after a paid restart: no longer locked for this visit, its UI shown, and the
  // kiosk window opened on it (on no kiosk when the tile is not one).
  virtual void ReopenHeroTile() = 0;
};
