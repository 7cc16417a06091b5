#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

// Follows another object on the ground plane: every `syncInterval` seconds it takes that object's x and z,
// keeping its own height.
class PositionSynchronizer : public engine::Component {
 public:
  engine::Ref<engine::Transform> objectA;
  float syncInterval = 0.1f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float wait_ = 0;
  bool following_ = false;
};
