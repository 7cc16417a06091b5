/*
 * Computes noise targets for position and size, smooths the current offsets toward them and writes
 * rest plus offset to the camera. Start records the rest values and draws seeds and parameters;
 * after that LateUpdate does the work, and two countdowns decide when the parameters drift. The
 * last written values are kept so that a change made by other code can be told from the wobble's
 * own.
 */
#include "worldmap/scene/HelicopterCameraShake.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
// Treats the vector as a range: x is the lower end, y the upper.
float HelicopterDraw(engine::Vector2 range) {
  return engine::Random::Range(range.x, range.y);
}
}  // namespace

// A raw sample of 0.75 becomes 0.75 * 2 - 1 = 0.5, so the offsets swing to both sides of the rest.
float HelicopterCameraShake::Noise(float a, float b) {
  return engine::Mathf::PerlinNoise(a, b) * 2 - 1;
}

void HelicopterCameraShake::Start() {
  camera_ = gameObject().GetComponent<engine::Camera>();
  if (!camera_) {
    engine::Log::Error(
        "[HelicopterCameraShake] " + gameObject().name() + " has no camera: the wobble is off.", this);
    SetEnabled(false);
    return;
  }
  // The wobble moves the picture by fractions of a pixel most frames: drawn by whole pixels, most frames of a
  // still board are the one before, which the window does not draw again.
  camera_->snapToPixels = true;
  restPosition_ = transform().localPosition();
  restSize_ = camera_->orthographicSize;
  // Random starting points in the noise field keep two cameras with the same settings from moving
  // in step.
  _seedX = engine::Random::Range(0.0f, 100.0f);
  _seedY = engine::Random::Range(0.0f, 100.0f);
  _seedZ = engine::Random::Range(0.0f, 100.0f);
  _seedOrtho = engine::Random::Range(0.0f, 100.0f);
  RandomizeAllParametersNow();
}

// Takes the drawn values whole, where the Draw methods blend toward them. Start needs this because
// the fields begin at 0.
void HelicopterCameraShake::RandomizeAllParametersNow() {
  frequency_ = HelicopterDraw(_frequencyRange);
  movementAmplitude_ = HelicopterDraw(_movementAmplitudeRange);
  verticalAmplitude_ = HelicopterDraw(_verticalAmplitudeRange);
  sizeFrequency_ = HelicopterDraw(_orthoSizeFrequencyRange);
  sizeAmplitude_ = HelicopterDraw(_orthoSizeRange);
  parameterTimer_ = HelicopterDraw(_parameterChangeTimeRange);
  sizeTimer_ = HelicopterDraw(_orthoSizeParameterChangeTimeRange);
}

// Moves each parameter 30% of the way to a fresh draw: a frequency of 2 with a draw of 3 becomes
// 2.3. The occasional seed jump moves the x axis to another stretch of noise, and the smoothing in
// LateUpdate softens the step.
void HelicopterCameraShake::DrawShakeValues() {
  frequency_ += (HelicopterDraw(_frequencyRange) - frequency_) * 0.3f;
  movementAmplitude_ += (HelicopterDraw(_movementAmplitudeRange) - movementAmplitude_) * 0.3f;
  verticalAmplitude_ += (HelicopterDraw(_verticalAmplitudeRange) - verticalAmplitude_) * 0.3f;
  if (engine::Random::value() < 0.3f) _seedX += engine::Random::Range(5.0f, 15.0f);
  parameterTimer_ = HelicopterDraw(_parameterChangeTimeRange);
}

// Same scheme with a gentler 10% blend. By default the amplitude range spans negative values,
// which turn the noise's direction round.
void HelicopterCameraShake::DrawSizeValues() {
  sizeFrequency_ += (HelicopterDraw(_orthoSizeFrequencyRange) - sizeFrequency_) * 0.1f;
  sizeAmplitude_ += (HelicopterDraw(_orthoSizeRange) - sizeAmplitude_) * 0.1f;
  if (engine::Random::value() < 0.2f) _seedOrtho += engine::Random::Range(3.0f, 10.0f);
  sizeTimer_ = HelicopterDraw(_orthoSizeParameterChangeTimeRange);
}

void HelicopterCameraShake::RandomizeShakeParametersNow() {
  DrawShakeValues();
}
void HelicopterCameraShake::RandomizeOrthoSizeParametersNow() {
  DrawSizeValues();
}

void HelicopterCameraShake::LateUpdate() {
  if (!camera_) return;
  if (written_) {
    // A place that differs from the last write was set by someone else and becomes the rest. If
    // 5.1 was written and the camera now stands at 8, the wobble goes on about 8.
    if (transform().localPosition() != lastWritten_) restPosition_ = transform().localPosition();
    if (_orthoSizeShakeEnabled && camera_->orthographicSize != lastWrittenSize_)
      restSize_ = camera_->orthographicSize;
  }
  const float dt = engine::Time::deltaTime();
  engine::Vector3 target;
  float sizeTarget = 0;
  // While the shake is off both countdowns stand still and the offsets ease back to zero. Once
  // they have settled, the branch below returns without touching the camera.
  if (_shakeEnabled && _shakeIntensity > 0) {
    parameterTimer_ -= dt;
    sizeTimer_ -= dt;
    if (parameterTimer_ <= 0) DrawShakeValues();
    if (sizeTimer_ <= 0) DrawSizeValues();
    const float time = engine::Time::time();
    const float t = time * frequency_;
    // The axes share one time but pair the seeds differently, so they follow different noise.
    // Noise 0.5 with amplitude 0.2 and intensity 0.5 gives an offset of 0.05.
    target = {Noise(_seedX + t, _seedY) * movementAmplitude_ * _shakeIntensity,
              Noise(t + _seedZ, _seedX) * verticalAmplitude_ * _shakeIntensity,
              Noise(t + _seedY, _seedZ) * movementAmplitude_ * _shakeIntensity};
    if (_orthoSizeShakeEnabled)
      sizeTarget =
          _shakeIntensity * sizeAmplitude_ * Noise(_seedOrtho + time * sizeFrequency_, _seedOrtho + 50);
  } else if (positionOffset_.magnitude() < 0.00001f && sizeOffset_ == 0) {
    return;
  }
  positionOffset_ =
      engine::Vector3::SmoothDamp(positionOffset_, target, positionVelocity_, _positionSmoothTime,
                                  std::numeric_limits<float>::infinity(), dt);
  sizeOffset_ = engine::Mathf::SmoothDamp(sizeOffset_, sizeTarget, sizeVelocity_, _orthoSizeSmoothTime,
                                          std::numeric_limits<float>::infinity(), dt);
  lastWritten_ = restPosition_ + positionOffset_;
  transform().SetLocalPosition(lastWritten_);
  if (_orthoSizeShakeEnabled) {
    // The floor keeps the size positive: rest 0.3 with offset -0.3 gives 0.1. The floored value is
    // the one remembered, so the next frame's comparison matches what the camera holds.
    lastWrittenSize_ = std::max(0.1f, restSize_ + sizeOffset_);
    camera_->orthographicSize = lastWrittenSize_;
  }
  written_ = true;
}

void HelicopterCameraShake::StepSize(float target, float dt) {
  sizeOffset_ = engine::Mathf::SmoothDamp(sizeOffset_, target, sizeVelocity_, _orthoSizeSmoothTime,
                                          std::numeric_limits<float>::infinity(), dt);
}

void HelicopterCameraShake::SetShakeIntensity(float intensity) {
  _shakeIntensity = std::clamp(intensity, 0.0f, 1.0f);
}
void HelicopterCameraShake::SetOrthoSizeSmoothTime(float seconds) {
  _orthoSizeSmoothTime = std::max(0.0f, seconds);
}
void HelicopterCameraShake::SetPositionSmoothTime(float seconds) {
  _positionSmoothTime = std::max(0.0f, seconds);
}

void HelicopterCameraShake::SetOrthoSizeShakeEnabled(bool enabled) {
  _orthoSizeShakeEnabled = enabled;
  if (!enabled) StepSize(0, engine::Time::deltaTime());
}

// Takes the current offset out of the current place, so the wobble itself is not built into the
// rest: 5.1 with an offset of 0.1 gives 5.
void HelicopterCameraShake::ResetOriginalPosition() {
  restPosition_ = transform().localPosition() - positionOffset_;
}

void HelicopterCameraShake::ResetOriginalOrthoSize() {
  if (camera_) restSize_ = camera_->orthographicSize - sizeOffset_;
}

void HelicopterCameraShake::ResetAllOriginalValues() {
  ResetOriginalPosition();
  ResetOriginalOrthoSize();
}
