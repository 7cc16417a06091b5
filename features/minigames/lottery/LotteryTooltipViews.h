#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// The looping hint to drag the front ticket out of the wheel: it rises and brightens, waits, and again.
class VerticalDragTooltipView : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  float _moveHeight = 0.025f;
  float _moveDuration = 1.5f;
  float _startDelay = 0.5f;
  float _loopDelay = 0.3f;

  // Does nothing while the hint waits or loops.
  void Show();
  void Hide();
  bool IsRunning() const { return _loop || _delay; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StartLoop();
  void Stop();

  engine::Vector3 _startLocalPosition;
  engine::tween::TweenPtr _loop;
  engine::tween::TweenPtr _delay;
};

// A hint sprite that fades in after a delay and fades out quickly.
class HorizontalTooltipView : public engine::Component {
 public:
  float _fadeDuration = 0.5f;
  int _startDelay = 500;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;

  void Show();
  void Hide();
  bool IsShowing() const { return static_cast<bool>(_showSequence); }

 private:
  void StopSequence();
  engine::tween::TweenPtr _showSequence;
};
