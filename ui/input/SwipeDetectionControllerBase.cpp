/*
 * Samples the input each frame, remembers where a stroke starts and publishes a direction when it
 * ends. The subclasses differ in how they read the start and end; both pass the end to
 * ProcessSwipe, which measures it against the shared start position.
 */
#include "ui/input/SwipeDetectionControllerBase.h"

#include <cmath>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/rx/Sources.h"

SwipeDetectionControllerBase::~SwipeDetectionControllerBase() { Dispose(); }

void SwipeDetectionControllerBase::StartSampling() {
  _disposable.Add(engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnFrame(); }));
}

void SwipeDetectionControllerBase::Dispose() {
  // Disposal may be explicit and then come again from the destructor, so the second call does
  // nothing.
  if (_disposed) return;
  _disposed = true;
  _disposable.Dispose();
  _onSwipe.OnCompleted();
  _onSwipe.Dispose();
}

void SwipeDetectionControllerBase::ProcessSwipe(engine::Vector2 endPosition) {
  const float dx = endPosition.x - _startPosition.x;
  const float dy = endPosition.y - _startPosition.y;
  if (std::sqrt(dx * dx + dy * dy) < SwipeThreshold) return;
  // From (100, 100) to (130, 90), dx is 30 and dy is -10: the length is about 31.6, and the
  // horizontal axis wins, giving Right.
  if (std::abs(dx) > std::abs(dy))
    _onSwipe.OnNext(dx > 0 ? ESwipeDirection::Right : ESwipeDirection::Left);
  else
    _onSwipe.OnNext(dy > 0 ? ESwipeDirection::Up : ESwipeDirection::Down);
}

void SwipeDetectionControllerMobile::OnFrame() {
  const auto& touches = engine::Input::touches();
  if (touches.empty()) return;
  const engine::Touch& touch = touches.front();
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      _startPosition = touch.position;
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      ProcessSwipe(touch.position);
      break;
    default:
      break;
  }
}

void SwipeDetectionControllerDesktop::OnFrame() {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) _startPosition = {mouse.x, mouse.y};
  if (engine::Input::GetMouseButtonUp(0)) ProcessSwipe({mouse.x, mouse.y});
}
