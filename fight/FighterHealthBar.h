#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

// Least form until SpriteProgressbar exists. A world-space bar over a fighter: a fill sprite scaled along x
// from its left edge to the value in [0, 1] in front of a back sprite.
class FighterHealthBar final : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> fill;
  float width = 1;

  void Init() { _initialized = true; }
  void SetValue(float value);
  float Value() const { return _value; }
  bool IsInitialized() const { return _initialized; }

 private:
  float _value = 1;
  bool _initialized = false;
};
