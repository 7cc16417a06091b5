#pragma once

#include "economy/presentation/ILootboxInfoPanel.h"
#include "engine/scene/Template.h"

// The view templates of item tiles and grids: an item tile (icon, title, amount, drop chance, rarity
// badge), a priced tile (icon, title, price) for the box of a details panel, a shard tile (a tile over a
// shard mosaic), a grid of tiles (with both tile kinds as its hidden templates) and the lootbox details
// panel.
namespace ItemViewTemplates {

inline constexpr const char* ItemTile = "ItemFlexView_Tile";
inline constexpr const char* PricedTile = "ItemFlexView_Priced";
inline constexpr const char* ShardTile = "ShardItemView_Tile";
inline constexpr const char* Grid = "ComplexItemView_Grid";
inline constexpr const char* LootboxPanel = ILootboxInfoPanel::TemplateName;

engine::Template MakeItemTile();
engine::Template MakePricedTile();
engine::Template MakeShardTile();
engine::Template MakeGrid();
engine::Template MakeLootboxPanel();

// Registers every template above under its name, and the result view's.
void Register();

}  // namespace ItemViewTemplates
