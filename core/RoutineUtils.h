#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/task/Routine.h"

// Which frame clock a lerp advances by.
enum class DeltaTime : std::int32_t {
  // The frame's scaled delta time.
  Normal = 0,
  // The smoothed scaled delta time.
  NormalSmooth = 1,
  // The real, unscaled delta time.
  Unscaled = 2,
};

// Wait-then-act routines and the app-wide host they can run on. The routines are built, not started: start
// them on a host (a component, or ExecuteOnInstance). A missing action is skipped.
class RoutineUtils : public engine::Component {
 public:
  // The host of ExecuteOnInstance; set by Init, empty until the game's post-load stage ran it.
  static engine::Ref<RoutineUtils> inst;

  void Init();
  // Throws InvalidOperation when no host was set.
  static engine::RoutineHandle ExecuteOnInstance(engine::Routine routine);

  // Waits until the operation completes, then calls `action`.
  static engine::Routine WhenIsDone(engine::AsyncOperation operation, std::function<void()> action);
  // Waits for the end of the frame `frames` times; with 0 or less calls `action` at its first step.
  static engine::Routine WaitFrames(int frames, std::function<void()> action);
  static engine::Routine Wait(float time, std::function<void()> action);
  static engine::Routine Wait_Realtime(float time, std::function<void()> action);
  // Reports progress from exactly 0 to exactly 1 over `duration` seconds, one report per frame, then calls
  // `finish_action`. Counts the unscaled delta time when `realtime`, else the smoothed scaled one.
  static engine::Routine Lerp01(float duration, bool realtime, std::function<void(float)> action,
                                std::function<void()> finish_action = {});

 protected:
  void OnDestroy() override;
};

// The wait-then-act routines started at once on a component.
class RoutineExt {
 public:
  static engine::RoutineHandle Wait(engine::Component& m, std::function<void()> action, float time);
  static engine::RoutineHandle Wait_Realtime(engine::Component& m, std::function<void()> action, float time);
  static engine::RoutineHandle Wait_Frames(engine::Component& m, std::function<void()> action, int frames);
};

// The same routines with a choice of frame clock for the lerp; frames are counted at the next frame's update
// rather than at the end of each frame.
class VezaRoutines {
 public:
  static engine::Routine WaitFrames(int frames, std::function<void()> action);
  static engine::Routine Wait(float time, std::function<void()> action);
  static engine::Routine Wait_Realtime(float time, std::function<void()> action);
  static engine::Routine Lerp01(float duration, DeltaTime deltaTime, std::function<void(float)> action,
                                std::function<void()> finish_action = {});
};
