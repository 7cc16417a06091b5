/*
 * Puts a character's whole hierarchy on one of two render layers, both looked up once in Awake.
 */
#include "characters/model/CharacterLayerController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace {

void SetLayerRecursively(engine::Transform& node, int layer) {
  node.gameObject().SetLayer(layer);
  for (engine::Transform* child : node.children()) SetLayerRecursively(*child, layer);
}

}  // namespace

void CharacterLayerController::Awake() {
  // Read once, before any switch: a read taken during the overlay would return the overlay layer
  // as the object's own.
  _originalLayer = gameObject().layer();
  _topLayer = engine::LayerMask::NameToLayer("TopCharacter");
}

void CharacterLayerController::SetOverlayState(bool isOverlay) {
  const int layer = isOverlay ? _topLayer : _originalLayer;
  if (layer < 0) return;
  SetLayerRecursively(transform(), layer);
}
