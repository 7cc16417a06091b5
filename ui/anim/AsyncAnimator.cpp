/*
 * Both PlayAsync overloads hand a copy of the animator reference to a static coroutine, which
 * starts the animation and then awaits WaitState for a share of what StateDuration reports. The
 * coroutines take their arguments by value, so a running one does not touch the AsyncAnimator that
 * started it. The play flows log a missing animator, while the SetTrigger overloads pass over it
 * silently.
 */
#include "ui/anim/AsyncAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/task/Waits.h"

namespace {

// The invariant culture keeps the decimal separator in log lines independent of the device's
// locale.
std::string Number(float value) {
  return engine::FormatNumber(value, "", engine::CultureInfo::Invariant());
}

void LogMissing() {
  engine::Log::Error("[AsyncAnimator] Animator is missing — skipping animation");
}

}  // namespace

AsyncAnimator::AsyncAnimator(engine::Ref<engine::Animator> animator) : _animator(std::move(animator)) {}

void AsyncAnimator::SetTrigger(const std::string& triggerName) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(triggerName);
}

void AsyncAnimator::SetTrigger(int triggerHash) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(triggerHash);
}

float AsyncAnimator::GetStateDuration(int layer) const {
  return StateDuration(_animator, layer);
}

float AsyncAnimator::StateDuration(const engine::Ref<engine::Animator>& animator, int layer) {
  const engine::Animator* live = animator.get();
  if (!live) return 0;
  const engine::AnimatorStateInfo info = live->GetCurrentAnimatorStateInfo(layer);
  const float speed = info.speed == 0 ? 1.0f : info.speed;
  // A length of 2 at speed 0.5 takes 4 seconds.
  const float duration = info.length / speed;
  // A negative speed ends up here: length 2 at speed -1 gives -2. The finite test also catches
  // NaN, which the comparison with 0 would let through.
  if (!std::isfinite(duration) || duration < 0) {
    engine::Log::Error("[AsyncAnimator] Degenerate state duration (length=" + Number(info.length) +
                       ", speed=" + Number(info.speed) + ") — skipping wait");
    return 0;
  }
  return duration;
}

engine::Task<> AsyncAnimator::WaitState(engine::Ref<engine::Animator> animator, int layer, float share) {
  // Measured before this frame, the duration would be that of the state being left.
  co_await engine::NextFrame();
  // An animator destroyed during that frame measures 0, so the wait ends at once. A share of 0.5
  // of a 3 second state waits 1.5 seconds.
  const float seconds = share * StateDuration(animator, layer);
  if (seconds > 0) co_await engine::Delay(seconds, engine::TimeKind::Scaled);
}

engine::Task<> AsyncAnimator::PlayTrigger(engine::Ref<engine::Animator> animator, int triggerHash, int layer,
                                          float completionThreshold) {
  if (!animator) {
    LogMissing();
    co_return;
  }
  // Must come before the next statement, which moves the reference away.
  animator->SetTrigger(triggerHash);
  engine::Task<> wait = WaitState(std::move(animator), layer, std::clamp(completionThreshold, 0.0f, 1.0f));
  co_await wait;
}

engine::Task<> AsyncAnimator::PlayState(engine::Ref<engine::Animator> animator, std::string stateName,
                                        int layer) {
  if (!animator) {
    LogMissing();
    co_return;
  }
  animator->Play(stateName, layer);
  engine::Task<> wait = WaitState(std::move(animator), layer, 1.0f);
  co_await wait;
}

engine::Task<> AsyncAnimator::PlayAsync(int triggerHash, int layer, float completionThreshold) {
  return PlayTrigger(_animator, triggerHash, layer, completionThreshold);
}

engine::Task<> AsyncAnimator::PlayAsync(std::string stateName, int layer) {
  return PlayState(_animator, std::move(stateName), layer);
}
