#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

class MapBehaviour;
class MapTile;
class PoolObject;

namespace MapTileTemplates {

// Builds the board's tile templates under `holder`, inactive: one per id letter in use (home, kiosk,
// business, warehouse, chance, fight, jail, granny, hospital, market, empty), each with its placeholder
// art "tile_<kind>" from data/content/sprites; the jail tile also carries its cage ("jail_cage") with the
// lock and unlock states. The kiosk carries its level text and goods bar, the business its level text and
// owned outline; kiosk and warehouse show their goods icon in a corner, clear of the letter.
std::vector<engine::Ref<MapTile>> Build(engine::Transform& holder);

// The pool subtype of the kiosk goods bar's segments.
inline constexpr const char* GoodsBarSegmentSubtype = "tile_bar_segment";

// The pooled parts of `templates` the app-wide pool must hold for their tiles: the goods bars' segments.
std::vector<engine::Ref<PoolObject>> PoolTemplates(const std::vector<engine::Ref<MapTile>>& templates);

// Gives the board its scene values: the templates under an inactive holder of its own and the shipped
// geometry of every district.
void SetUp(MapBehaviour& board);

}  // namespace MapTileTemplates
