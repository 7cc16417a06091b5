#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "worldmap/camera/CameraTransition.h"
#include "worldmap/camera/ICameraAnimator.h"

class MCamera;
namespace engine {
class SpriteRenderer;
}  // namespace engine

// Plays scripted camera flights: the overview of a district when it is entered, made of transitions in
// order.
class CameraAnimator : public engine::Component, public ICameraAnimator {
 public:
  engine::Ref<engine::SpriteRenderer> _background;
  engine::Ref<MCamera> _mCamera;
  std::vector<CameraTransition> _transitionSequence;

  // The camera becomes the board camera.
  void Init() override;
  // With transitions: stops this animator's flights and plays them in order with the camera's input off,
  // then input on and `callback`. Without any: `callback` at once, input untouched.
  void AnimateTransitionSequence(std::function<void()> callback) override;
  // Stops the running single transition and plays this one (no rest after it, input untouched).
  void AnimateTransition(const CameraTransition& transition);
  // The camera over the middle of the background, ignoring the bounds, at the widest view.
  void ResetCamera();
  bool IsAnimating() const { return sequence_.IsRunning() || single_.IsRunning(); }

 private:
  engine::Routine Sequence(std::function<void()> callback);
  engine::Routine Single(CameraTransition transition);

  engine::RoutineHandle sequence_;
  engine::RoutineHandle single_;
};
