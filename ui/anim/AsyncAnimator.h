#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/task/Task.h"

namespace engine {
class Animator;
}

// Drives one animator of a view and lets a show or hide flow await the animation a trigger or a state
// starts. Waits run on scaled time and are not cancelled: a destroyed animator reads as missing.
class AsyncAnimator {
 public:
  explicit AsyncAnimator(engine::Ref<engine::Animator> animator);

  void SetTrigger(const std::string& triggerName);
  void SetTrigger(int triggerHash);

  // Fires the trigger, lets the animator enter the next state for one frame, then waits the share
  // `completionThreshold` (clamped to 0..1) of that state's duration.
  engine::Task<> PlayAsync(int triggerHash, int layer = 0, float completionThreshold = 1);
  // Starts the named state on the layer, then waits one frame and the state's whole duration.
  engine::Task<> PlayAsync(std::string stateName, int layer = 0);

  // The current state's length over its speed (a speed of exactly 0 counts as 1); 0 without an animator,
  // and 0 with an error line for a duration that is negative or not finite.
  float GetStateDuration(int layer) const;

 private:
  static float StateDuration(const engine::Ref<engine::Animator>& animator, int layer);
  // The flows keep their own copy of the reference, so an animator destroyed mid-wait is only missing.
  static engine::Task<> WaitState(engine::Ref<engine::Animator> animator, int layer, float share);
  static engine::Task<> PlayTrigger(engine::Ref<engine::Animator> animator, int triggerHash, int layer,
                                    float completionThreshold);
  static engine::Task<> PlayState(engine::Ref<engine::Animator> animator, std::string stateName, int layer);

  const engine::Ref<engine::Animator> _animator;
};
