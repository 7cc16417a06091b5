#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

// Holds the camera a view template points it at; nothing reads it.
class WorldSprite : public engine::Component {
 public:
  engine::Ref<engine::Transform> cameraTransform;
};
