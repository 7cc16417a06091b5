#pragma once

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

// Turns the primary pointer into a tap or a drag locked to one axis: once the pointer is far enough from
// the press along either axis, the larger distance fixes the axis for the rest of the gesture.
class RotationInputView : public engine::Component {
 public:
  float _inputThreshold = 15;

  engine::Event<> HorizontalDragBegun;
  engine::Event<> OnVerticalDragStarted;
  engine::Event<engine::Vector2> DragHorizontal;
  engine::Event<engine::Vector2> OnDragVertical;
  engine::Event<> OnDragEnded;
  engine::Event<> HorizontalDragEnded;
  engine::Event<> OnVerticalDragEnded;
  engine::Event<> Tapped;

  void EnableInput(bool enable) { SetEnabled(enable); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool _isDragging = false;
  bool _axisChosen = false;
  bool _dragRecognized = false;
  bool _isHorizontal = false;
  engine::Vector2 _startPos;
  engine::Vector2 _lastPos;
};
