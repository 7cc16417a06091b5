#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animation;
class RectTransform;
}  // namespace engine

// Plays random named clips of a clip-animation component at random intervals, cross-fading into each; names
// without a clip are warned about once and dropped from the draw.
class AnimationControl_Legacy : public engine::Component {
 public:
  float playbackSpeed = 1;
  float intervalMin = 3;
  float intervalMax = 7;
  float fadeDuration = 0.3f;
  bool useRandomFadeDuration = false;
  float fadeMin = 0.1f;
  float fadeMax = 0.5f;
  // The component on this object when unset.
  engine::Ref<engine::Animation> targetAnimation;
  std::vector<std::string> animationNames;
  bool autoFillAnimations = true;

  void SetPlaybackSpeed(float newSpeed);
  void SetFadeDuration(float newFadeDuration);
  void SetRandomFadeDuration(bool useRandom) { useRandomFadeDuration = useRandom; }
  void SetRandomFadeRange(float min, float max);
  // A fade below 0 takes the current fade duration.
  void PlayAnimation(const std::string& animationName, float customFadeDuration = -1);
  void PlayAnimationImmediate(const std::string& animationName);
  void AddAnimationName(const std::string& animationName);
  void RemoveAnimationName(const std::string& animationName);
  void RefreshAnimationList();
  std::vector<std::string> GetAllAnimationClips() const;
  float GetCurrentFadeDuration() const;
  void StopAllAnimations();
  // Fades every playing clip's weight out over the duration, then stops it.
  void StopAnimation(float fadeOutDuration = 0.3f);
  void SetRandomInterval();

  float NextPlayTime() const { return _nextPlayTime; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayRandomAnimation();
  engine::Routine FadeOut(std::string clip, float duration);

  float _nextPlayTime = 0;
  float _currentInterval = 0;
};

// Spins, bobs, pulses the scale of and tilts its object, each part switched on its own.
class AnimationTrasformComplex : public engine::Component {
 public:
  bool isRotating = false;
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = false;
  float rotationSpeed = 0;

  bool isFloating = false;
  bool useEasingForFloating = false;
  float floatHeight = 0;
  float floatSpeed = 0;

  bool isScaling = false;
  bool useEasingForScaling = false;
  engine::Vector3 startScale;
  engine::Vector3 endScale;
  float scaleLerpSpeed = 0;

  bool isTilting = false;
  bool useEasingForTilting = false;
  bool tiltX = false;
  bool tiltY = false;
  bool tiltZ = false;
  float tiltAngle = 0;
  float tiltSpeed = 0;

  bool isRandomStart = false;

  // 2t² below one half, else 1 − (2 − 2t)² / 2.
  static float Ease(float t);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Moves a 0..1 timer that turns at its ends and answers its (eased) value.
  static float PingPong(float& timer, bool& rising, float speed, bool eased);

  engine::Vector3 _initialPosition;
  engine::Vector3 _initialScale;
  engine::Vector3 _initialRotation;
  float _floatTimer = 0;
  bool _floatDirection = true;
  float _scaleTimer = 0;
  float _tiltTimer = 0;
  bool _tiltDirection = true;
};

// Swings two buttons apart and back without end: out to ∓range with an ease in, a tenth of a second's
// pause, back to where they stood with an ease out. Enabling starts the swing over, disabling pauses it.
class ControlButtonsAnimationView : public engine::Component {
 public:
  float _range = 0;
  float _forwardDuration = 0;
  float _backDuration = 0;
  engine::Ref<engine::RectTransform> _leftButton;
  engine::Ref<engine::RectTransform> _rightButton;

  ~ControlButtonsAnimationView() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kPauseSeconds = 0.1f;
  // Places both buttons for a time `phase` into the swing.
  void Apply(float phase);

  engine::Vector2 _startLeftPos;
  engine::Vector2 _startRightPos;
  float _phase = 0;
  engine::tween::TweenPtr _animTween;
};

// When created, merges the meshes at and below its object into one mesh per material under a "[Batch]"
// child each, so many static parts draw once per material.
class RuntimeStaticMeshCombiner : public engine::Component {
 public:
  bool _staticOnly = true;
  bool _disableSources = true;
  bool _includeInactive = false;

 protected:
  void Awake() override;
};
