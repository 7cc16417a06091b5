/*
 * Feeds queued touches and mouse events through real frames and checks which swipe directions the
 * controllers publish. The fixture subscribes to the controller's stream and records directions
 * and completions, while the tests only queue input, run frames and read those records. A stroke
 * is judged when it ends, by its whole offset from where it began.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "tests/support/Harness.h"
#include "ui/input/ESwipeDirection.h"
#include "ui/input/SwipeDetectionControllerBase.h"

namespace swipe_detection_tests {

using engine::TouchPhase;
using engine::Vector2;
using D = ESwipeDirection;

template <typename Controller>
class SwipeFixture {
 public:
  SwipeFixture() {
    controller = std::make_unique<Controller>();
    controller->OnSwiped().Subscribe([this](ESwipeDirection d) { seen.push_back(d); }, [this] { ++completed; });
  }

  // Declared first, so the harness exists before the controller is made and outlives it.
  testing_support::Harness h;
  std::unique_ptr<Controller> controller;
  std::vector<ESwipeDirection> seen;
  int completed = 0;
};

// Runs a frame per event, so that each phase is sampled on its own and not together with the next
// one.
void Touch(testing_support::Harness& h, int finger, TouchPhase phase, Vector2 at) {
  engine::Input::QueueTouch(finger, phase, at);
  h.RunFrames(1);
}

TEST(SwipeDetectionTest, AStrokeOfTwentyPixelsOrMoreGivesTheDirectionOfItsLongerAxis) {
  const struct {
    Vector2 delta;
    // Empty means no swipe. Positive y is up, and equal axes go to the vertical one: {30, 30} is
    // Up, while {31, -30} is Right.
    std::optional<D> direction;
  } cases[] = {{{0, 0}, std::nullopt},  {{19.9f, 0}, std::nullopt}, {{0, -20}, D::Down},     {{20, 0}, D::Right},
               {{30, 30}, D::Up},       {{30, -30}, D::Down},       {{31, -30}, D::Right}, {{-31, 30}, D::Left},
               {{-30, 31}, D::Up},      {{-30, -30}, D::Down}};
  SwipeFixture<SwipeDetectionControllerMobile> f;
  const Vector2 start{200, 300};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
    // The fixture is shared by the cases, so the previous direction has to go first.
    f.seen.clear();
    Touch(f.h, 0, TouchPhase::Began, start);
    // The halfway move shows that the total offset counts: for {20, 0} the last leg is only 10,
    // under the threshold, yet Right is expected.
    Touch(f.h, 0, TouchPhase::Moved, start + c.delta * 0.5f);
    Touch(f.h, 0, TouchPhase::Ended, start + c.delta);
    f.h.RunFrames(1);
    EXPECT_EQ(f.seen, c.direction ? std::vector<D>{*c.direction} : std::vector<D>{});
  }
}

TEST(SwipeDetectionTest, OnlyTheFirstFingerCountsAndACancelledTouchEndsItsStroke) {
  SwipeFixture<SwipeDetectionControllerMobile> f;
  Touch(f.h, 0, TouchPhase::Began, {100, 100});
  // A second finger strokes far to the right and lifts; the first one stays down.
  Touch(f.h, 1, TouchPhase::Began, {300, 100});
  Touch(f.h, 1, TouchPhase::Ended, {600, 100});
  EXPECT_TRUE(f.seen.empty());
  // The cancel position still counts: 60 above the start gives Up.
  Touch(f.h, 0, TouchPhase::Canceled, {100, 160});
  EXPECT_EQ(f.seen, std::vector<D>{D::Up});
}

TEST(SwipeDetectionTest, TheMouseStrokesFromButtonDownToButtonUp) {
  SwipeFixture<SwipeDetectionControllerDesktop> f;
  engine::Input::QueueMouseButton(0, true, {400, 400});
  f.h.RunFrames(1);
  engine::Input::QueueMouseMove({340, 390});
  f.h.RunFrames(1);
  // The offset is (-60, -10), so the horizontal axis wins.
  engine::Input::QueueMouseButton(0, false, {340, 390});
  f.h.RunFrames(1);
  EXPECT_EQ(f.seen, std::vector<D>{D::Left});
}

TEST(SwipeDetectionTest, DisposalCompletesTheStreamAndStopsSampling) {
  SwipeFixture<SwipeDetectionControllerMobile> f;
  f.controller->Dispose();
  EXPECT_EQ(f.completed, 1);
  // A stroke of 100 upwards would give Up if the controller were still sampling.
  Touch(f.h, 0, TouchPhase::Began, {0, 0});
  Touch(f.h, 0, TouchPhase::Ended, {0, 100});
  EXPECT_TRUE(f.seen.empty());
  f.controller->Dispose();
  EXPECT_EQ(f.completed, 1);
}

}  // namespace swipe_detection_tests
