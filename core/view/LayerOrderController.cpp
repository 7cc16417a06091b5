/*
 * At start, takes the hero's sprite order, derives one order below and one above it, and adds the
 * one matching the object's state to its sprites.
 */
#include "core/view/LayerOrderController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void LayerOrderController::Start() {
  // Without a hero sprite HeroOrder keeps its set value; the default 4 gives 3 and 5.
  if (hero)
    if (const auto* sprite = hero->GetComponent<engine::SpriteRenderer>()) HeroOrder = sprite->sortingOrder;
  insideOrder = HeroOrder - 1;
  outsideOrder = HeroOrder + 1;
  UpdateLayerOrder();
}

void LayerOrderController::UpdateLayerOrder() {
  const std::int32_t shift = objectState == ObjectState::Inside ? insideOrder : outsideOrder;
  // Adding, not assigning, keeps the sprites' order among themselves.
  for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>())
    sprite->sortingOrder += shift;
}
