/*
 * Pairs a press of mouse button 0 with its release and hands the offset and the elapsed real time
 * to Classify, which keeps no state. Only a result with a direction raises OnSwipe.
 */
#include "core/MouseSwipeDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"

SwipeData MouseSwipeDetector::Classify(engine::Vector2 delta, float seconds, float largerSide) {
  SwipeData swipe{};
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (length <= MinDistanceShare * largerSide || seconds > MaxSeconds) return swipe;
  // The angle from the horizontal axis, 0 to 90 degrees.
  const float degrees = std::atan2(std::abs(delta.y), std::abs(delta.x)) * 180 / std::numbers::pi_v<float>;
  // An offset of (100, 200) gives about 63 degrees and so direction (0, 1); (100, 100) gives 45,
  // matches neither branch and stays zero.
  if (degrees >= 90 - MaxAxisDegrees)
    swipe.direction = {0, delta.y > 0 ? 1 : -1};
  else if (degrees <= MaxAxisDegrees)
    swipe.direction = {delta.x > 0 ? 1 : -1, 0};
  return swipe;
}

void MouseSwipeDetector::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::Vector3 at = engine::Input::mousePosition();
    downPosition_ = {at.x, at.y};
    downTime_ = engine::Time::realtimeSinceStartup();
    down_ = true;
  }
  // A release counts only after a recorded press; both within one frame still pass, as the press
  // was stored just above.
  if (!down_ || !engine::Input::GetMouseButtonUp(0)) return;
  down_ = false;
  const engine::Vector3 at = engine::Input::mousePosition();
  const float side = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
  const SwipeData swipe = Classify({at.x - downPosition_.x, at.y - downPosition_.y},
                                   engine::Time::realtimeSinceStartup() - downTime_, side);
  if (swipe.direction.x != 0 || swipe.direction.y != 0) OnSwipe.Raise(swipe);
}
