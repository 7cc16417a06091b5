#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The portrait of an enemy gang's leader; no sprite when the leader's art is missing.
struct EnemyProfileVisual {
  std::shared_ptr<engine::Sprite> Sprite;
  bool FlipX = false;
};
