#include "board/MapTileTemplates.h"

#include <string>

#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTileAnimator.h"
#include "board/MapTile_Plain.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Lying flat on the board plane (world XZ), facing the camera above.
const engine::Quaternion kFlat = engine::Quaternion::Euler(90, 0, 0);

template <class Tile>
engine::Ref<MapTile> Make(engine::Transform& holder, const char* tileID, const std::string& kind) {
  auto& root = engine::GameObject::Create("Tile_" + kind, &holder);
  root.SetActive(false);
  auto& tile = root.AddComponent<Tile>();
  tile.tileID = tileID;
  auto& slide = engine::GameObject::Create("Root", &root.transform());
  auto& model = engine::GameObject::Create("Model", &slide.transform());
  model.transform().SetLocalRotation(kFlat);
  auto& plate = model.AddComponent<engine::SpriteRenderer>();
  plate.SetSprite(engine::Sprites::Get("tile_" + kind));
  auto& icon = engine::GameObject::Create("Icon", &slide.transform());
  icon.transform().SetLocalPosition({0, 0.05f, 0});
  icon.transform().SetLocalRotation(kFlat);
  auto& iconRenderer = icon.AddComponent<engine::SpriteRenderer>();
  iconRenderer.sortingOrder = 1;
  auto& animator = root.AddComponent<MapTileAnimator>();
  animator.animator = &root.AddComponent<engine::Animator>();
  tile.rootT = &slide.transform();
  tile.model = &model;
  tile.icon = &iconRenderer;
  tile.animator = &animator;
  return engine::Ref<MapTile>(&tile);
}

}  // namespace

namespace MapTileTemplates {

void SetUp(MapBehaviour& board) {
  auto& holder = engine::GameObject::Create("Tile Templates", &board.transform());
  holder.SetActive(false);
  board.tileTemplates = Build(holder.transform());
  if (auto config = MapConfigSO::Load()) board.config = std::make_shared<const MapConfigSO>(std::move(*config));
}

std::vector<engine::Ref<MapTile>> Build(engine::Transform& holder) {
  return {
      Make<MapTile_Home>(holder, "X", "home"),
      Make<MapTile_Kiosk>(holder, "T", "kiosk"),
      Make<MapTile_Business>(holder, "B", "business"),
      Make<MapTile_Warehouse>(holder, "S", "warehouse"),
      Make<MapTile_Chance>(holder, "C", "chance"),
      Make<MapTile_Fight>(holder, "F", "fight"),
      Make<MapTile_Jail>(holder, "J", "jail"),
      Make<MapTile_Granny>(holder, "G", "granny"),
      Make<MapTile_Hospital>(holder, "H", "hospital"),
      Make<MapTile_Market>(holder, "M", "market"),
      Make<MapTile_Empty>(holder, "E", "empty"),
  };
}

}  // namespace MapTileTemplates
