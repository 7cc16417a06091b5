#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

// The target of an animation event at the end of a clip: destroys its own object.
class DestroyGoAnimation : public engine::Component {
 public:
  void DestroyGo() { engine::Object::Destroy(gameObject()); }
};
