#pragma once

#include "core/SwipeData.h"
#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

// Reports a quick swipe of the primary pointer: released farther than 7.5% of the larger screen side from
// where it went down, within 0.2 s of real time, and within 30 degrees of an axis.
class MouseSwipeDetector : public engine::Component {
 public:
  static constexpr float MinDistanceShare = 0.075f;
  static constexpr float MaxSeconds = 0.2f;
  static constexpr float MaxAxisDegrees = 30;

  engine::Event<const SwipeData&> OnSwipe;

  // The swipe a pointer moved by `delta` pixels over `seconds` makes on a screen whose larger side is
  // `largerSide` pixels; none (a zero direction) when it is too short, too slow or off both axes.
  static SwipeData Classify(engine::Vector2 delta, float seconds, float largerSide);

  void Update() override;

 private:
  engine::Vector2 downPosition_;
  float downTime_ = 0;
  bool down_ = false;
};
