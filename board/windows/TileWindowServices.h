#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/task/Task.h"

// Small look-ups and steps the tile windows and their stat rows share.
namespace tile_windows {

// The short level text of `level` from the home interior's short level format; the plain number without
// those texts.
std::string LevelShortText(std::int32_t level);

// The id of the tile the hero stands on; empty without a game root, hero or tile.
std::string HeroTileId();

// The not-enough-currency flow for a price the player cannot pay; `source` names the purchase.
void NotEnoughCurrency(const CurrencyContainer& price, const std::string& source);

// Pays a tile's price through the shop's game-currency spend (the not-enough flow, the dollar
// confirmation); false, logged, when the game has no spend bound.
engine::Task<bool> SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal,
                                 std::int32_t objectLevel, std::string from);

// While a tile window is open: the hero token views the card (its state before is remembered) and the HUD
// is in its tile state.
void EnterTileView();
// Restores both: the hero's remembered state, and the HUD back on the board when it is in its tile state.
void LeaveTileView();

// Runs `action` with the HUD's announcement of its return to the board suppressed.
void WithoutBoardStateEvent(const std::function<void()>& action);

}  // namespace tile_windows
