#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

// A hand-held, helicopter-like wobble of a camera about its rest place: smooth noise offsets along the three
// axes and, optionally, of the orthographic size, whose frequency and amplitudes drift toward fresh random
// values now and then. The rest place is the camera's position in its parent, so a camera carried by a
// moving rig wobbles about the rig; it runs after the frame's updates, and a place or size that another
// mover set since its last write becomes the new rest, so a zooming or re-placed camera wobbles about
// where it was put.
class HelicopterCameraShake : public engine::Component {
 public:
  float _shakeIntensity = 0.5f;
  bool _shakeEnabled = true;
  engine::Vector2 _frequencyRange{1.5f, 3.5f};
  engine::Vector2 _movementAmplitudeRange{0.08f, 0.25f};
  engine::Vector2 _verticalAmplitudeRange{0.05f, 0.15f};
  bool _orthoSizeShakeEnabled = true;
  engine::Vector2 _orthoSizeRange{-0.3f, 0.3f};
  engine::Vector2 _orthoSizeFrequencyRange{0.2f, 0.8f};
  engine::Vector2 _parameterChangeTimeRange{1.5f, 4};
  engine::Vector2 _orthoSizeParameterChangeTimeRange{4, 10};
  float _positionSmoothTime = 0.1f;
  float _orthoSizeSmoothTime = 0.8f;
  bool _showDebugInfo = false;

  void SetShakeIntensity(float intensity);
  void SetShakeEnabled(bool enabled) { _shakeEnabled = enabled; }
  void ToggleShake() { _shakeEnabled = !_shakeEnabled; }
  void SetOrthoSizeShakeEnabled(bool enabled);
  void ToggleOrthoSizeShake() { SetOrthoSizeShakeEnabled(!_orthoSizeShakeEnabled); }
  void SetOrthoSizeSmoothTime(float seconds);
  void SetPositionSmoothTime(float seconds);
  void RandomizeAllParametersNow();
  void RandomizeShakeParametersNow();
  void RandomizeOrthoSizeParametersNow();
  void SetDebugInfoEnabled(bool enabled) { _showDebugInfo = enabled; }
  void ToggleDebugInfo() { _showDebugInfo = !_showDebugInfo; }
  void ResetOriginalPosition();
  void ResetOriginalOrthoSize();
  void ResetAllOriginalValues();

  engine::Vector3 restPosition() const { return restPosition_; }
  engine::Vector3 positionOffset() const { return positionOffset_; }
  float sizeOffset() const { return sizeOffset_; }
  float seedX() const { return _seedX; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void DrawShakeValues();
  void DrawSizeValues();
  void StepSize(float target, float dt);
  // Perlin noise mapped from [0, 1] to [−1, 1].
  static float Noise(float a, float b);

  engine::Ref<engine::Camera> camera_;
  engine::Vector3 restPosition_;
  float restSize_ = 0;
  engine::Vector3 positionOffset_;
  engine::Vector3 positionVelocity_;
  float sizeOffset_ = 0;
  float sizeVelocity_ = 0;
  float frequency_ = 0;
  float movementAmplitude_ = 0;
  float verticalAmplitude_ = 0;
  float sizeFrequency_ = 0;
  float sizeAmplitude_ = 0;
  float _seedX = 0, _seedY = 0, _seedZ = 0, _seedOrtho = 0;
  engine::Vector3 lastWritten_;
  float lastWrittenSize_ = 0;
  bool written_ = false;
  float parameterTimer_ = 0;
  float sizeTimer_ = 0;
};
