#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Renderer;
}

// Moves its renderer's main texture: a steady flow (water) or a step back and forth every `_updateDelay`
// seconds of game time (jitter).
class MoveUVS : public engine::Component {
 public:
  float _updateDelay = 0.05f;
  float _nextUpdateTime = 0;
  engine::Ref<engine::Renderer> Rend;
  engine::Vector2 _offset{0, 1};
  engine::Vector2 _uvOffset{0, 0};
  float waterSpeed = 0;
  engine::Vector2 _waterVelocity{0, 0};
  bool _isWater = false;
  bool _set = false;

 protected:
  void Update() override;

 private:
  void Write();
};
