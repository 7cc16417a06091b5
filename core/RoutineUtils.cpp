/*
 * Builds routines that wait for frames, seconds or an operation and then run a callback, and
 * starts them on a given component or on the shared host. Both Lerp01 methods end in LerpRoutine
 * and the timed waits in DelayRoutine, so they differ only in the clock they pass. Callbacks are
 * taken by value because they run after the building call has returned. ExecuteOnInstance needs an
 * earlier Init.
 */
#include "core/RoutineUtils.h"

#include <utility>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/task/Waits.h"

namespace {

float FrameDelta(DeltaTime kind) {
  switch (kind) {
    case DeltaTime::NormalSmooth:
      return engine::Time::smoothDeltaTime();
    case DeltaTime::Unscaled:
      return engine::Time::unscaledDeltaTime();
    case DeltaTime::Normal:
    default:
      return engine::Time::deltaTime();
  }
}

engine::Routine LerpRoutine(float duration, DeltaTime deltaTime, std::function<void(float)> action,
                            std::function<void()> finish_action) {
  float t = 0.0f;
  // Progress 0 is reported in the first step, before any frame has passed, so even a zero duration
  // gives 0 now and 1 a frame later.
  if (action) action(t);
  co_await engine::NextFrame();
  for (;;) {
    // A zero or negative duration is over at the first step instead of dividing by it.
    if (duration > 0.0f)
      t += FrameDelta(deltaTime) / duration;
    else
      t = 1.0f;
    // Written as a negation so that a NaN progress also ends the loop. With a duration of 0.5 and
    // frames of 0.2 s the reports are 0, 0.4 and 0.8; the next sum, 1.2, breaks out and is
    // replaced by 1.
    if (!(t < 1.0f)) break;
    if (action) action(t);
    co_await engine::NextFrame();
  }
  t = 1.0f;
  if (action) action(t);
  if (finish_action) finish_action();
}

engine::Routine DelayRoutine(float time, engine::TimeKind kind, std::function<void()> action) {
  co_await engine::Delay(time, kind);
  if (action) action();
}

}  // namespace

engine::Ref<RoutineUtils> RoutineUtils::inst;

void RoutineUtils::Init() {
  inst = engine::Ref<RoutineUtils>(this);
}

void RoutineUtils::OnDestroy() {
  // A later Init on another component may have replaced the host; destroying the older one must
  // not clear the newer reference.
  if (inst.get() == this) inst.Reset();
}

engine::RoutineHandle RoutineUtils::ExecuteOnInstance(engine::Routine routine) {
  if (!inst) throw engine::InvalidOperation("[RoutineUtils] No routine host: RoutineUtils.Init has not run");
  return inst->StartRoutine(std::move(routine));
}

engine::Routine RoutineUtils::WhenIsDone(engine::AsyncOperation operation, std::function<void()> action) {
  co_await operation;
  if (action) action();
}

engine::Routine RoutineUtils::WaitFrames(int frames, std::function<void()> action) {
  for (int i = 0; i < frames; ++i) co_await engine::EndOfFrame();
  if (action) action();
}

engine::Routine RoutineUtils::Wait(float time, std::function<void()> action) {
  return DelayRoutine(time, engine::TimeKind::Scaled, std::move(action));
}

engine::Routine RoutineUtils::Wait_Realtime(float time, std::function<void()> action) {
  return DelayRoutine(time, engine::TimeKind::Realtime, std::move(action));
}

engine::Routine RoutineUtils::Lerp01(float duration, bool realtime, std::function<void(float)> action,
                                     std::function<void()> finish_action) {
  // Without `realtime` this takes the smoothed delta, so it can advance differently from
  // VezaRoutines::Lerp01 with DeltaTime::Normal.
  return LerpRoutine(duration, realtime ? DeltaTime::Unscaled : DeltaTime::NormalSmooth, std::move(action),
                     std::move(finish_action));
}

// The action comes before the time here, the reverse of RoutineUtils::Wait.
engine::RoutineHandle RoutineExt::Wait(engine::Component& m, std::function<void()> action, float time) {
  return m.StartRoutine(RoutineUtils::Wait(time, std::move(action)));
}

engine::RoutineHandle RoutineExt::Wait_Realtime(engine::Component& m, std::function<void()> action,
                                                float time) {
  return m.StartRoutine(RoutineUtils::Wait_Realtime(time, std::move(action)));
}

engine::RoutineHandle RoutineExt::Wait_Frames(engine::Component& m, std::function<void()> action,
                                              int frames) {
  return m.StartRoutine(RoutineUtils::WaitFrames(frames, std::move(action)));
}

engine::Routine VezaRoutines::WaitFrames(int frames, std::function<void()> action) {
  // Suspends once per counted frame; 0 or a negative count skips the loop and the action runs in
  // the first step.
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  if (action) action();
}

engine::Routine VezaRoutines::Wait(float time, std::function<void()> action) {
  return RoutineUtils::Wait(time, std::move(action));
}

engine::Routine VezaRoutines::Wait_Realtime(float time, std::function<void()> action) {
  return RoutineUtils::Wait_Realtime(time, std::move(action));
}

engine::Routine VezaRoutines::Lerp01(float duration, DeltaTime deltaTime, std::function<void(float)> action,
                                     std::function<void()> finish_action) {
  return LerpRoutine(duration, deltaTime, std::move(action), std::move(finish_action));
}
