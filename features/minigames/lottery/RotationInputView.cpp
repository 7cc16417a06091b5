/*
 * Follows one press of the primary button from down to up and reports it through events. Update
 * keeps the press position to judge the distance and the last position to report movement per
 * frame. A recognized drag raises its begin event before its first movement event, and on release
 * OnDragEnded comes before the end event of its axis.
 */
#include "features/minigames/lottery/RotationInputView.h"

#include <cmath>

#include "engine/input/Input.h"

void RotationInputView::Update() {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Vector2 pointer{mouse.x, mouse.y};
  if (engine::Input::GetMouseButtonDown(0)) {
    _dragRecognized = false;
    _isDragging = true;
    _axisChosen = false;
    _startPos = _lastPos = pointer;
    return;
  }
  if (engine::Input::GetMouseButtonUp(0) && _isDragging) {
    _isDragging = false;
    // Recognition outlasts a return to the press point, so that is no tap. With a threshold of 15,
    // a release 12 across and 12 up is about 17 away: no tap, but no axis either, so OnDragEnded
    // comes alone.
    if (engine::Vector2::Distance(pointer, _startPos) < _inputThreshold && !_dragRecognized) {
      Tapped.Raise();
      return;
    }
    OnDragEnded.Raise();
    if (_axisChosen) (_isHorizontal ? HorizontalDragEnded : OnVerticalDragEnded).Raise();
    return;
  }
  if (!_isDragging || !engine::Input::GetMouseButton(0)) return;
  const engine::Vector2 delta{pointer.x - _lastPos.x, pointer.y - _lastPos.y};
  _lastPos = pointer;
  if (!_dragRecognized) {
    const float dx = std::fabs(pointer.x - _startPos.x), dy = std::fabs(pointer.y - _startPos.y);
    if (dx >= _inputThreshold || dy >= _inputThreshold) {
      _dragRecognized = true;
      _axisChosen = true;
      // A tie counts as vertical.
      _isHorizontal = dx > dy;
      (_isHorizontal ? HorizontalDragBegun : OnVerticalDragStarted).Raise();
    }
  }
  if (_axisChosen) (_isHorizontal ? DragHorizontal : OnDragVertical).Raise(delta);
}

void RotationInputView::OnDestroy() {
  HorizontalDragBegun.Clear();
  OnVerticalDragStarted.Clear();
  DragHorizontal.Clear();
  OnDragVertical.Clear();
  OnDragEnded.Clear();
  HorizontalDragEnded.Clear();
  OnVerticalDragEnded.Clear();
  Tapped.Clear();
}
