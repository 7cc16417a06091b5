#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/ETileType.h"
#include "core/ETileState.h"
#include "fight/FightData.h"

// The tile the hero stands on, as the fight's end reads it.
struct FightHeroTile {
  std::string tileID;
  ETileType type = ETileType::Empty;
  ETileState state = ETileState::Neutral;
  // The banner picture of the tile's building; -1 for none.
  std::int32_t bannerImageId = -1;
};

// What the end of a fight asks of the board and of the HUD above it beside the board's aftermath, which the
// fight cannot reach itself. Without a game root every call does nothing and every question has the empty
// answer.
class IFightBoard {
 public:
  virtual ~IFightBoard() = default;
  // false returns the HUD to its board state; true closes its windows and shows the fight state.
  virtual void DrawFight(bool show) = 0;
  // None while the hero stands on no tile.
  virtual std::optional<FightHeroTile> HeroTile() const = 0;
  // The hero's tile open again after a paid restart: no longer locked for this visit, its UI shown, and the
  // kiosk window opened on it (on no kiosk when the tile is not one).
  virtual void ReopenHeroTile() = 0;
  // The hero's stop runs again: a fight tile forgets that its fight was taken on this visit and starts it
  // anew, a trade tile opens its window again; other tiles, or no hero, nothing.
  virtual void RestartHeroTileStop() {}
  // The game's fight record: the fight last entered or finished; none without a game root.
  virtual const FightData* CurrentFight() const = 0;
  // True parks the hero token while cards are viewed (its state ViewingCard pushed); false rolls that state
  // back. Nothing without a game root or its hero token.
  virtual void SetHeroViewingCard(bool viewing) = 0;
};
