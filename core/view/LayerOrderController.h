#pragma once

#include <cstdint>

#include "engine/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

DROMAK_ENUM(ObjectState, std::int32_t, Outside = 0, Inside = 1)

// Draws the sprites at and below its object just under the hero's sprite while the object is Inside (the
// hero stands in front), or just over it while Outside, by shifting each one's drawing order.
class LayerOrderController : public engine::Component {
 public:
  ObjectState objectState = ObjectState::Outside;
  engine::Ref<engine::GameObject> hero;
  std::int32_t HeroOrder = 4;
  std::int32_t insideOrder = 0;
  std::int32_t outsideOrder = 0;

  void Start() override;
  // Adds insideOrder or outsideOrder to the drawing order of every active sprite at and below this object.
  void UpdateLayerOrder();
};
