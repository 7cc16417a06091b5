#include "board/HeroBehaviour.h"

#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// The token floats this high over the board plane, above the tiles' icons.
constexpr float kTokenHeight = 0.3f;

}  // namespace

void HeroBehaviour::Awake() {
  if (transform().Find("Token")) return;
  auto& token = engine::GameObject::Create("Token", &transform());
  token.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  token.transform().SetLocalScale({0.7f, 0.7f, 0.7f});
  auto& renderer = token.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get("hero"));
  renderer.sortingOrder = 5;
}

void HeroBehaviour::SetTile(MapTile& tile) {
  currentTile_ = &tile;
  transform().SetPosition({tile.position.x, kTokenHeight, tile.position.y});
  if (auto* locator = ServiceLocator::Instance())
    if (auto districts = locator->Get<IDistrictsStorage>())
      districts->SetHeroTile(districts->DistrictIndex(), tile.TileNumber);
  tile.OnStopBy(false);
}

engine::Vector3 HeroBehaviour::WorldPosition() const { return transform().position(); }
