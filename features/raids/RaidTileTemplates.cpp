#include "features/raids/RaidTileTemplates.h"

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "features/raids/RaidTile.h"

namespace {

struct ShippedTile {
  const char* location;
  const char* key;
  const char* templateName;
  engine::Color tint;
};

// Each location's two tiles differ in their background's base tint only; the fade multiplies over it.
constexpr ShippedTile kTiles[] = {
    {"loc_docks", "raid_tile_docks_a", "RaidTile_Docks_A", {0.55f, 0.62f, 0.7f, 1}},
    {"loc_docks", "raid_tile_docks_b", "RaidTile_Docks_B", {0.5f, 0.58f, 0.66f, 1}},
    {"loc_market", "raid_tile_market_a", "RaidTile_Market_A", {0.72f, 0.62f, 0.5f, 1}},
    {"loc_market", "raid_tile_market_b", "RaidTile_Market_B", {0.68f, 0.58f, 0.46f, 1}},
};

}  // namespace

std::vector<std::string> RaidTileTemplates::TileKeysOf(const std::string& locationId) {
  std::vector<std::string> keys;
  for (const ShippedTile& tile : kTiles)
    if (locationId == tile.location) keys.emplace_back(tile.key);
  return keys;
}

void RaidTileTemplates::Register() {
  for (const ShippedTile& shipped : kTiles) {
    const engine::Color tint = shipped.tint;
    const std::string name = shipped.templateName;
    engine::Templates::Register(name, engine::Template(name, [tint, name](engine::GameObject& root) {
                                  auto& tile = root.AddComponent<RaidTile>();
                                  tile.spawnPoints = {0.3f, 0.75f};
                                  auto background = engine::Material::Create("Standard", name + "_Background");
                                  background->SetColor(tint);
                                  tile.backgroundMaterials = {background};
                                }));
  }
}
