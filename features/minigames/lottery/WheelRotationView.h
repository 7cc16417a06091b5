#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}
class RotationInputView;

// The carousel of the selection wheel: horizontal drags turn it about its up axis, a release coasts with
// damping, and once slow it snaps so that the nearest section faces the front.
class WheelRotationView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> _sections;
  float _dragSensitivity = 1;
  engine::Ref<RotationInputView> _inputView;
  float _dragPower = 1;
  float _maxSpinTurnaround = 3;
  float _inertiaDamping = 0.992f;
  float _minSpeedToSnapTrigger = 5;
  float _maxSnapDuration = 0.8f;
  engine::tween::Ease _snapEase = engine::tween::Ease::OutQuad;

  engine::Event<> DragStartedEvent;
  engine::Event<std::int32_t> SectionFocused;

  bool IsWheelMoving() const;
  void Show();
  void Hide();

  float RotationVelocity() const { return _rotationVelocity; }
  bool Focused() const { return _focused; }
  bool SnappingInProgress() const { return _snappingInProgress; }
  // The section that faces the front most.
  std::int32_t NearestSection() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnDragBegun();
  void OnDrag(engine::Vector2 delta);
  void OnDragEnded();
  void OnTapped();
  void Snap();
  void Turn(float degrees);
  void KillSnap();

  float _rotationVelocity = 0;
  float _maxRotationSpeed = 1080;
  float _lastDragVelocity = 0;
  bool _isDragging = false;
  bool _snappingInProgress = false;
  bool _hasDragged = false;
  bool _focused = false;
  engine::tween::TweenPtr _snapTween;
};
