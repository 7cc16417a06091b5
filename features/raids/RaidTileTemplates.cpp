#include "features/raids/RaidTileTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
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

// The tile's ground picture (art by data/content/sprites/make_raid_art.py, named as the tile's key), laid
// flat on the street from the tile's begin to its end and drawn with the background material, so that the
// fade's tint shows on it.
void AddGround(engine::GameObject& root, const RaidTile& tile, const std::string& key,
               const std::shared_ptr<engine::Material>& background) {
  auto& ground = engine::GameObject::Create("Ground", &root.transform());
  const engine::Vector3 middle = (tile.LocalBegin() + tile.LocalEnd()) * 0.5f;
  ground.transform().SetLocalPosition({middle.x, -0.05f, middle.z});
  // The picture's plane is its object's XY: turned onto the street's plane, its width along Forward.
  const float heading = engine::Vector3(tile.Forward.x, 0, tile.Forward.z).magnitude() > 0
                            ? std::atan2(tile.Forward.x, tile.Forward.z) * 57.29578f - 90.0f
                            : 0.0f;
  ground.transform().SetLocalRotation(engine::Quaternion::Euler(90, heading, 0));
  auto& renderer = ground.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get(key));
  renderer.SetSharedMaterial(background);
  const float width = renderer.localBounds().size().x;
  if (width > 0) {
    const float along = tile.WorldSize() / width;
    ground.transform().SetLocalScale({along, along, 1});
  }
}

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
    const std::string key = shipped.key;
    engine::Templates::Register(name, engine::Template(name, [tint, name, key](engine::GameObject& root) {
                                  auto& tile = root.AddComponent<RaidTile>();
                                  tile.spawnPoints = {0.3f, 0.75f};
                                  auto background = engine::Material::Create("Standard", name + "_Background");
                                  background->SetColor(tint);
                                  tile.backgroundMaterials = {background};
                                  AddGround(root, tile, key, background);
                                }));
  }
}
