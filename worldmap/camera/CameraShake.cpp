/*
 * Displaces an object about the place it had when the shake began. DoShake records that place in
 * startPosition_; Shake offsets from it each frame, so offsets don't add up, and restores it at
 * the end.
 */
#include "worldmap/camera/CameraShake.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"

namespace {

// A shake never lasts less than this, so a zero duration still ends cleanly.
constexpr float kMinDuration = 0.0001f;

}  // namespace

void CameraShake::DoShake(const CameraShakeData& data) {
  if (!_cameraObject) return;
  if (shake_.IsRunning()) {
    StopRoutine(shake_);
    // Must come before the position is read again, or the interrupted shake's offset would become
    // the new resting place.
    _cameraObject->transform().SetPosition(startPosition_);
  }
  startPosition_ = _cameraObject->transform().position();
  auto handle = StartRoutine(Shake(data));
  if (handle.IsRunning()) shake_ = handle;
}

engine::Routine CameraShake::Shake(CameraShakeData data) {
  const float duration = std::max(data.Duration, kMinDuration);
  float t = 0;
  while (t < duration) {
    if (!_cameraObject) co_return;
    t += data.UseUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const float k = engine::Mathf::Clamp01(t / duration);
    // Halfway through a shake of Strength 2 this is 1, and noise between 0 and 1 then moves each
    // axis by at most 0.5.
    const float strength = data.Strength * (1 - k);
    const float n = (data.UseUnscaledTime ? engine::Time::unscaledTime() : engine::Time::time()) * data.Frequency;
    const engine::Vector3 offset{(engine::Mathf::PerlinNoise(n, 0) - 0.5f) * strength,
                                 (engine::Mathf::PerlinNoise(0, n) - 0.5f) * strength, 0};
    _cameraObject->transform().SetPosition(startPosition_ + offset);
    co_await engine::NextFrame();
  }
  if (_cameraObject) _cameraObject->transform().SetPosition(startPosition_);
}
