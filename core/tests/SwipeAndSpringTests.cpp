/*
 * Checks a spring that moves a value towards a target and a detector that turns pointer input into
 * swipes along an axis. The spring is stepped by hand with chosen frame times, starting from
 * ResetState. The swipe rule is tested first as a static call on movement, time and screen side,
 * then through queued mouse input and harness frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/AnimationSpring.h"
#include "core/MouseSwipeDetector.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

namespace swipe_and_spring_tests {

TEST(AnimationSpringTest, SettlesOnItsTargetWithoutOvershootingFarAndKeepsStillAtRest) {
  struct Case {
    float dt;
    // Chosen so that a case lasts 10 s in total: 600 frames of 1/60 s, 100 of 0.1 s or 10 of 1 s.
    int frames;
  };
  // A large frame time is split into stable sub-steps, so every frame rate ends in the same place.
  for (const Case& c : {Case{1.0f / 60, 600}, Case{0.1f, 100}, Case{1.0f, 10}}) {
    SCOPED_TRACE(c.dt);
    AnimationSpring spring;
    spring.ResetState(3);
    spring.Tick(c.dt, 3);
    EXPECT_FLOAT_EQ(spring.position(), 3) << "a spring at rest on its target stays";
    float highest = 3;
    for (int i = 0; i < c.frames; ++i) {
      spring.Tick(c.dt, -2);
      // The absolute value catches swings to either side. From 3 towards -2, the spring would fail
      // on reaching -4, 2 units past its target.
      highest = std::max(highest, std::abs(spring.position()));
      ASSERT_TRUE(std::isfinite(spring.position()));
    }
    EXPECT_NEAR(spring.position(), -2, 0.01f);
    EXPECT_LT(highest, 4) << "half damping overshoots only a little";
  }
}

TEST(AnimationSpringTest, AZeroFrameTimeMovesNothing) {
  AnimationSpring spring;
  spring.ResetState(1);
  spring.Tick(0, 5);
  EXPECT_FLOAT_EQ(spring.position(), 1);
  EXPECT_FLOAT_EQ(spring.velocity(), 0);
}

TEST(AnimationSpringTest, AZeroStepRecordsTheTargetSoTheNextStepSeesNoJumpInIt) {
  AnimationSpring recorded;
  recorded.ResetState(1);
  recorded.Tick(0, 5);
  EXPECT_FLOAT_EQ(recorded.position(), 1);
  // The target was already 5 at the step before, so it has no speed now. For the other spring it
  // moves 4 units in 1/60 s, a speed of 240 a second.
  recorded.Tick(1.0f / 60, 5);
  AnimationSpring jumped;
  jumped.ResetState(1);
  jumped.Tick(1.0f / 60, 5);
  // The jumped spring reads a target speed of 4 units in a frame and anticipates it.
  EXPECT_LT(std::abs(recorded.velocity()), std::abs(jumped.velocity()) / 5);
}

TEST(MouseSwipeDetectorTest, AQuickLongMoveNearAnAxisIsASwipeAlongIt) {
  // A 1000-pixel screen side: a swipe is longer than 75 pixels.
  struct Case {
    float dx, dy, seconds;
    int x, y;
  };
  // Several cases sit close to a limit. 70 pixels fail and 76 pass; 0.2 s passes and 0.25 s fails;
  // 110 across on 200 along, about 29 degrees off the axis, passes, and 120, about 31 degrees,
  // fails.
  const std::vector<Case> cases = {
      {200, 0, 0.1f, 1, 0},     {-200, 10, 0.1f, -1, 0},  {0, 200, 0.1f, 0, 1},    {20, -200, 0.2f, 0, -1},
      {70, 0, 0.1f, 0, 0},      {76, 0, 0.1f, 1, 0},      {200, 0, 0.25f, 0, 0},   {200, 200, 0.1f, 0, 0},
      {200, 120, 0.1f, 0, 0},   {200, 110, 0.1f, 1, 0},   {100, 200, 0.1f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " in " << c.seconds);
    const SwipeData swipe = MouseSwipeDetector::Classify({c.dx, c.dy}, c.seconds, 1000);
    EXPECT_EQ(swipe.direction.x, c.x);
    EXPECT_EQ(swipe.direction.y, c.y);
  }
}

TEST(MouseSwipeDetectorTest, ThePointerGoingDownAndUpRaisesTheSwipeOnce) {
  testing_support::Harness harness;
  auto& detector = engine::GameObject::Create("swipes").AddComponent<MouseSwipeDetector>();
  std::vector<SwipeData> swipes;
  detector.OnSwipe.Subscribe([&](const SwipeData& s) { swipes.push_back(s); });
  // Press and release are handled in separate frames: down at x 400, up at x 100, a move of -300
  // and so a swipe to -1.
  engine::Input::QueueMouseButton(0, true, {400, 500});
  harness.RunFrames(1);
  engine::Input::QueueMouseMove({100, 500});
  engine::Input::QueueMouseButton(0, false, {100, 500});
  // The release needs one frame; the second would show a swipe raised again.
  harness.RunFrames(2);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0].direction.x, -1);
  EXPECT_EQ(swipes[0].direction.y, 0);
}

}  // namespace swipe_and_spring_tests
