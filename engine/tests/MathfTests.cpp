/*
 * Pins the numeric behaviour of the Mathf helpers: rounding, clamping, angle wrapping, damping and
 * noise. Most tests compare a pure call with a value worked out beforehand, using exact equality
 * where the result must land on a value and a tolerance where rounding may differ. SmoothDamp is
 * the stateful one, since the caller's velocity is both read and written, so the tests reset it
 * between calls. One test needs a booted harness, because the overloads without a step take it
 * from the running frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "tests/support/Harness.h"

using engine::Mathf;
using engine::Vector3;

TEST(MathfTest, ApproximatelyScalesWithTheLargerMagnitude) {
  struct Case {
    float a, b;
    bool equal;
  } cases[] = {
      {0, 0, true},
      {1, 1.0000001f, true},
      {1, 1.000002f, false},
      {-1, 1, false},
      // Large values: the allowance grows with them (1e6 × 1e-6 = 1).
      {1e6f, 1e6f + 0.5f, true},
      {1e6f, 1e6f + 2, false},
      // Tiny values: the floor is the smallest positive float, so two distinct denormals differ.
      {0, std::numeric_limits<float>::denorm_min(), false},
      {1e-30f, 1e-30f, true},
      {1e-30f, 1.1e-30f, false},
  };
  for (const auto& c : cases) {
    // Both argument orders are tried because the allowance follows the larger magnitude, whichever
    // side it is on.
    EXPECT_EQ(c.equal, Mathf::Approximately(c.a, c.b)) << c.a << " vs " << c.b;
    EXPECT_EQ(c.equal, Mathf::Approximately(c.b, c.a)) << c.b << " vs " << c.a;
  }
}

// A positive step stops at the target: 9.5 towards 10 by 3 gives 10, not 12.5. A negative step has
// no stop, so 0 towards 10 by -2 gives -2.
TEST(MathfTest, MoveTowardsArrivesExactlyAndANegativeStepMovesAway) {
  struct Case {
    float current, target, step, expected;
  } cases[] = {
      {0, 10, 3, 3},   {9.5f, 10, 3, 10}, {10, 0, 3, 7},
      {0, 10, -2, -2}, {0, -10, -2, 2},   {0.1f, 0.3f, 0.2f, 0.3f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, Mathf::MoveTowards(c.current, c.target, c.step))
        << c.current << " -> " << c.target << " by " << c.step;
  }
  // The short way from 350 to 10 is +20, and the result stays unwrapped at 370. From 355 the gap
  // of 15 is smaller than the step, so the target itself, 10, comes back.
  EXPECT_FLOAT_EQ(350.0f + 20.0f, Mathf::MoveTowardsAngle(350, 10, 20));
  EXPECT_EQ(10.0f, Mathf::MoveTowardsAngle(355, 10, 20));
}

TEST(MathfTest, ClampLerpRepeatAndAngles) {
  EXPECT_EQ(0.0f, Mathf::Clamp01(-2));
  EXPECT_EQ(1.0f, Mathf::Clamp01(7));
  EXPECT_EQ(3, Mathf::Clamp(5, 1, 3));
  EXPECT_EQ(7.5f, Mathf::Lerp(5, 10, 0.5f));
  // Lerp limits t to 1, so 4 gives the end value; LerpUnclamped continues to 5 + 5 · 4 = 25.
  EXPECT_EQ(10.0f, Mathf::Lerp(5, 10, 4));
  EXPECT_EQ(25.0f, Mathf::LerpUnclamped(5, 10, 4));
  EXPECT_EQ(0.25f, Mathf::InverseLerp(10, 20, 12.5f));
  EXPECT_EQ(1.0f, Mathf::InverseLerp(10, 20, 30));
  // Equal ends would divide zero by zero; the expected answer is 0.
  EXPECT_EQ(0.0f, Mathf::InverseLerp(4, 4, 4));
  EXPECT_FLOAT_EQ(0.5f, Mathf::Repeat(2.5f, 1));
  EXPECT_FLOAT_EQ(0.75f, Mathf::Repeat(-0.25f, 1));
  EXPECT_FLOAT_EQ(330.0f, Mathf::Repeat(-30, 360));
  EXPECT_FLOAT_EQ(0.5f, Mathf::PingPong(1.5f, 1));
  // The raw difference of 340 becomes the shorter turn, -20. Exactly half a turn stays +180.
  EXPECT_FLOAT_EQ(-20.0f, Mathf::DeltaAngle(10, 350));
  EXPECT_FLOAT_EQ(180.0f, Mathf::DeltaAngle(0, 180));
  EXPECT_FLOAT_EQ(360.0f, Mathf::LerpAngle(350, 10, 0.5f));
  EXPECT_FLOAT_EQ(370.0f, Mathf::LerpAngle(350, 10, 7));
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  EXPECT_EQ(2, Mathf::RoundToInt(2.5f));
  EXPECT_EQ(4, Mathf::RoundToInt(3.5f));
  EXPECT_EQ(-2, Mathf::RoundToInt(-2.5f));
  EXPECT_EQ(1.0f, Mathf::Sign(0));
  EXPECT_EQ(64, Mathf::NextPowerOfTwo(33));
  EXPECT_EQ(32, Mathf::ClosestPowerOfTwo(40));
}

TEST(MathfTest, SmoothDampStepAndGuard) {
  // ω = 2 / 0.3, x = ω · 0.02, factor = 1 / (1 + x + 0.48x² + 0.235x³) = 0.875330 (worked by hand).
  float velocity = 0;
  EXPECT_NEAR(0.0796f, Mathf::SmoothDamp(0, 10, velocity, 0.3f, Mathf::Infinity, 0.02f), 1e-4f);
  // By hand: the first term is -(10 / 0.15) · 0.02 = -1.3333, so velocity = 6.6667 · 1.3333 ·
  // 0.87533 = 7.7807.
  EXPECT_NEAR(7.7807f, velocity, 1e-3f);
  // The speed limit caps the change considered, not the output directly.
  velocity = 0;
  // The change is limited to speed × smooth time = 0.3, which is 0.03 of the full 10, and the
  // output shrinks by that ratio.
  const float capped = Mathf::SmoothDamp(0, 10, velocity, 0.3f, 1.0f, 0.02f);
  EXPECT_NEAR(0.0796f * 0.03f, capped, 1e-4f);
  // Overshoot lands exactly on the target with zero velocity.
  velocity = -50;
  EXPECT_EQ(-0.5f, Mathf::SmoothDamp(0, -0.5f, velocity, 0.3f, Mathf::Infinity, 0.1f));
  EXPECT_EQ(0.0f, velocity);
  // A zero step changes nothing, velocity included.
  velocity = 3;
  EXPECT_EQ(1.0f, Mathf::SmoothDamp(1, 4, velocity, 0.3f, Mathf::Infinity, 0.0f));
  EXPECT_EQ(3.0f, velocity);
}

TEST(MathfTest, SmoothDampWithoutADeltaUsesTheFrameTime) {
  testing_support::Harness h(0.05);
  h.Boot();
  float viaFrame = 0, explicitStep = 0, deltaSeen = 0;
  Vector3 viaFrame3, explicit3;
  h.player().update.Add([&] {
    // Separate velocities, because each call writes its own back; sharing one would give the
    // second call a different start.
    float v1 = 0, v2 = 0;
    deltaSeen = engine::Time::deltaTime();
    viaFrame = Mathf::SmoothDamp(0, 1, v1, 0.2f);
    explicitStep = Mathf::SmoothDamp(0, 1, v2, 0.2f, Mathf::Infinity, 0.05f);
    Vector3 w1, w2;
    viaFrame3 = Vector3::SmoothDamp({}, {1, 0, 0}, w1, 0.2f);
    explicit3 = Vector3::SmoothDamp({}, {1, 0, 0}, w2, 0.2f, Mathf::Infinity, 0.05f);
  });
  h.RunFrames(3);
  // If the frame time were not 0.05, the comparisons below would prove nothing.
  ASSERT_FLOAT_EQ(0.05f, deltaSeen);
  EXPECT_EQ(explicitStep, viaFrame);
  EXPECT_GT(viaFrame, 0.0f);
  EXPECT_EQ(explicit3.x, viaFrame3.x);
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndWithinUnitRange) {
  // The bounds start reversed so that the first sample replaces them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 200; ++j) {
      const float x = i * 0.137f - 7.3f, y = j * 0.091f + 1000.0f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = std::fmin(lo, n), hi = std::fmax(hi, n);
      // Continuous: a tiny move changes the value only a little.
      ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
    }
  // It actually varies over its range.
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  EXPECT_EQ(Mathf::PerlinNoise(3.7f, -2.2f), Mathf::PerlinNoise(3.7f, -2.2f));
  // At whole coordinates the noise sits at its midpoint.
  EXPECT_EQ(0.5f, Mathf::PerlinNoise(4, -9));
  EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
}
