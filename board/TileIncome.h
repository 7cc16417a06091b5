#pragma once

#include "economy/currency/CurrencyContainer.h"

class IAuthorityController;
class MapTile;

namespace TileIncome {

// The income adjustment of the earning tiles: each amount times the authority profit factor, then times 2
// when the hero's move comes from a double roll; single-precision products truncated toward zero.
CurrencyContainer Adjust(const CurrencyContainer& income, const IAuthorityController* authority);

// The fee's floating "+fee" text over the tile (a pooled world popup) and its sound.
void ShowFee(const MapTile& tile, const CurrencyContainer& fee);

// Whether the hero's move in progress comes from a double roll.
bool HeroRolledDouble();

}  // namespace TileIncome
