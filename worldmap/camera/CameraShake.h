#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "worldmap/camera/CameraShakeData.h"

namespace engine {
class GameObject;
}  // namespace engine

// Shakes a scene object (a camera) on its x and y with noise that fades out over the shake, then puts it
// back where it stood.
class CameraShake : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _cameraObject;

  // Without an object nothing happens; otherwise a shake in progress ends (the object back in place) and
  // this one starts.
  void DoShake(const CameraShakeData& data);
  bool IsShaking() const { return shake_.IsRunning(); }

 private:
  engine::Routine Shake(CameraShakeData data);

  engine::RoutineHandle shake_;
  engine::Vector3 startPosition_;
};
