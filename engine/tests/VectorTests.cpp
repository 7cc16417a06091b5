/*
 * Checks the vector maths against values worked out by hand, with attention to the edges: zero
 * lengths, exact arrival, rounding past a limit and opposite directions. Results that carry
 * rounding error go through a helper with a tolerance, while results that must be exact are
 * compared as single floats, because vector equality is itself approximate. The damping tests feed
 * one step's position and velocity into the next, so there the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector4;

namespace {

// Compares by component within a tolerance and prints the whole actual vector on failure. A NaN
// component fails too, since it is near nothing.
void ExpectVec(Vector3 expected, Vector3 actual, float tol = 1e-5f) {
  EXPECT_NEAR(expected.x, actual.x, tol) << actual;
  EXPECT_NEAR(expected.y, actual.y, tol) << actual;
  EXPECT_NEAR(expected.z, actual.z, tol) << actual;
}

}  // namespace

// The threshold belongs to the zero side: a length of 1e-5 gives zero, 1.01e-5 already gives a
// unit vector.
TEST(VectorTest, NormalizedIsZeroAtOrBelowTheThreshold) {
  struct Case {
    float length;
    bool zero;
  } cases[] = {{0.0f, true}, {1e-6f, true}, {1e-5f, true}, {1.01e-5f, false}, {3.0f, false}};
  for (const auto& c : cases) {
    const Vector3 v3 = Vector3(0, c.length, 0).normalized();
    const Vector2 v2 = Vector2(c.length, 0).normalized();
    if (c.zero) {
      // Compared as a float on purpose: vector equality tolerates differences of about 1e-6, so it
      // could accept a tiny vector that was returned unchanged.
      EXPECT_EQ(0.0f, v3.y) << c.length;
      EXPECT_EQ(0.0f, v2.x) << c.length;
    } else {
      EXPECT_FLOAT_EQ(1.0f, v3.y) << c.length;
      EXPECT_FLOAT_EQ(1.0f, v2.x) << c.length;
    }
  }
  Vector3 v(3, 0, 4);
  // The in-place form: the length is 5, so 3 and 4 become 0.6 and 0.8.
  v.Normalize();
  ExpectVec({0.6f, 0, 0.8f}, v);
  EXPECT_EQ(Vector4(0, 0, 0, 0), Vector4(0, 0, 1e-6f, 0).normalized());
}

// Covers the three outcomes of a step: arrival when the target is within reach, a partial move,
// and a move away for a negative step.
TEST(VectorTest, MoveTowardsArrivesExactlyAndANegativeStepMovesAway) {
  const Vector3 from(1, 2, 3);
  const Vector3 to(1, 2, 8);
  // Within the step: exactly the target, bit for bit.
  const Vector3 arrived = Vector3::MoveTowards(Vector3(1, 2, 7.9999f), to, 0.5f);
  EXPECT_EQ(to.z, arrived.z);
  // A distance equal to the step, 8 - 7.5 = 0.5, also has to end on the target.
  EXPECT_EQ(to.z, Vector3::MoveTowards(Vector3(1, 2, 7.5f), to, 0.5f).z);
  ExpectVec({1, 2, 4}, Vector3::MoveTowards(from, to, 1.0f));
  ExpectVec({1, 2, 2}, Vector3::MoveTowards(from, to, -1.0f));
  // Already there: no division by a zero distance, even with a negative step.
  ExpectVec(to, Vector3::MoveTowards(to, to, -1.0f));

  // The distance is 5, so a step of 2.5 covers half of it: (1.5, 2).
  const Vector2 a2 = Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f);
  EXPECT_FLOAT_EQ(1.5f, a2.x);
  EXPECT_FLOAT_EQ(2.0f, a2.y);
  EXPECT_EQ(Vector2(3, 4), Vector2::MoveTowards({2.9f, 3.9f}, {3, 4}, 1.0f));
  // The step is longer than the distance of 1, yet being negative it must not count as arrival;
  // the point ends at -3.
  EXPECT_FLOAT_EQ(-3.0f, Vector2::MoveTowards({0, 0}, {0, 1}, -3.0f).y);
}

TEST(VectorTest, AngleIsUnsignedDegreesWithTheCosineClamped) {
  struct Case {
    Vector3 a, b;
    float degrees;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},
      {{1, 0, 0}, {-1, 0, 0}, 180},
      {{0, 0, 1}, {0, 0, 5}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45},
      {{1, 0, 0}, {-1, -1, 0}, 135},
      // A dot product that rounds just past ±1 must not give NaN.
      {{0.1f, 0.7f, 0.3f}, {0.1f, 0.7f, 0.3f}, 0},
      {{0.1f, 0.7f, 0.3f}, {-0.2f, -1.4f, -0.6f}, 180},
      {{0, 0, 0}, {1, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    const float angle = Vector3::Angle(c.a, c.b);
    EXPECT_FALSE(std::isnan(angle)) << c.a << " " << c.b;
    // The tolerance is wide because the arc cosine is steep near 1: a cosine one float step below
    // 1, about 6e-8 off, already gives an angle near 0.02 degrees.
    EXPECT_NEAR(c.degrees, angle, 0.02f) << c.a << " " << c.b;
  }
  // 0.5235988 radians are 30 degrees. The second vector lies clockwise from the first, so the
  // plain angle is 30 and the signed one -30.
  EXPECT_NEAR(30.0f, Vector2::Angle({1, 0}, {std::cos(0.5235988f), -std::sin(0.5235988f)}), 1e-3f);
  EXPECT_NEAR(-30.0f, Vector2::SignedAngle({1, 0}, {std::cos(0.5235988f), -std::sin(0.5235988f)}), 1e-3f);
  // The cross product of the two directions points along the up axis, which makes the angle
  // positive; the opposite axis would flip the sign.
  EXPECT_NEAR(90.0f, Vector3::SignedAngle({1, 0, 0}, {0, 0, -1}, Vector3::up()), 1e-4f);
}

TEST(VectorTest, SmoothDampTakesTheCriticallyDampedStep) {
  // smoothTime 0.3, dt 0.02 from rest: ω = 6.667, x = 0.1333, factor 0.875330 (worked by hand).
  Vector3 velocity3;
  // The step scales to -66.67 * 0.02 = -1.3333, so the position is 10 - 11.3333 * 0.875330 =
  // 0.0796 and the velocity 6.667 * 1.3333 * 0.875330 = 7.7807. The infinite maximum speed keeps
  // the speed limit out of the sum.
  const Vector3 p =
      Vector3::SmoothDamp({0, 0, 0}, {10, 0, 0}, velocity3, 0.3f, Vector3::positiveInfinity().x, 0.02f);
  EXPECT_NEAR(0.0796f, p.x, 1e-4f);
  EXPECT_NEAR(7.7807f, velocity3.x, 1e-3f);
  EXPECT_EQ(0.0f, p.y);
  EXPECT_EQ(0.0f, velocity3.z);

  // Gliding in at 60 fps closes within the 0.1 and 0.01 thresholds in time and never passes the target.
  Vector3 pos(0, 0, 0);
  // The step above left a velocity behind, so it is cleared for the glide to start from rest.
  velocity3 = Vector3::zero();
  // -1 means not reached yet, and so only the first frame under a threshold is recorded. A
  // threshold never reached stays -1 and fails the greater-than checks below.
  int framesTo01 = -1, framesTo001 = -1;
  for (int frame = 1; frame <= 300; ++frame) {
    pos = Vector3::SmoothDamp(pos, {0, 0, 5}, velocity3, 0.25f, std::numeric_limits<float>::infinity(),
                              1 / 60.0f);
    ASSERT_LE(pos.z, 5.0f);
    if (framesTo01 < 0 && 5 - pos.z < 0.1f) framesTo01 = frame;
    if (framesTo001 < 0 && 5 - pos.z < 0.01f) framesTo001 = frame;
  }
  EXPECT_GT(framesTo01, 20);
  EXPECT_LT(framesTo01, 90);
  EXPECT_GT(framesTo001, framesTo01);
  EXPECT_LT(framesTo001, 150);
}

TEST(VectorTest, SmoothDampOvershootGuardLandsOnTheTargetAndStops) {
  // Fast towards a near target: the raw step would pass it.
  Vector3 velocity(0, 0, 100);
  // Without the guard this step would end near 5.1, far past the target at 0.1.
  const Vector3 p = Vector3::SmoothDamp({0, 0, 0}, {0, 0, 0.1f}, velocity, 0.3f, 1e9f, 0.1f);
  EXPECT_EQ(0.1f, p.z);
  // The velocity must be cleared as well, or the next step would carry the point past the target
  // again.
  EXPECT_EQ(Vector3::zero(), velocity);

  // Along one axis the 3D form and the scalar form agree, step after step.
  float scalar = 2, scalarVelocity = 0;
  Vector3 p3(2, 0, 0), velocity3;
  for (int i = 0; i < 20; ++i) {
    // Each form keeps its own position and velocity, so a small difference in the formula would
    // build up over the twenty steps.
    scalar = engine::Mathf::SmoothDamp(scalar, -3, scalarVelocity, 0.5f, engine::Mathf::Infinity, 0.05f);
    p3 = Vector3::SmoothDamp(p3, {-3, 0, 0}, velocity3, 0.5f, engine::Mathf::Infinity, 0.05f);
    ASSERT_FLOAT_EQ(scalar, p3.x) << i;
    ASSERT_FLOAT_EQ(scalarVelocity, velocity3.x) << i;
  }
}

TEST(VectorTest, ComparisonIsApproximateAndConversionsDropOrZeroComponents) {
  // A difference of 1e-6 still counts as equal, 1e-4 does not; code that needs exact equality has
  // to compare the components.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
  const Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(Vector2(1, 2), flat);
  const Vector3 lifted = Vector2(4, 5);
  EXPECT_EQ(0.0f, lifted.z);
  EXPECT_EQ(Vector3(1, 4, 9), Vector3::Scale({1, 2, 3}, {1, 2, 3}));
  EXPECT_EQ(Vector3(0, 0, 1), Vector3::Cross(Vector3::right(), Vector3::up()));
  EXPECT_EQ(Vector3(5, 0, 0), Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 0.5f));
  // Lerp clamps the factor to 1 and stops at the end point; LerpUnclamped carries on to 20.
  EXPECT_EQ(Vector3(10, 0, 0), Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f));
  EXPECT_EQ(Vector3(20, 0, 0), Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f));
  EXPECT_EQ("(1.00, -2.50, 0.33)", Vector3(1, -2.5f, 1 / 3.0f).ToString());
  EXPECT_EQ("(3, -4)", Vector2Int(3, -4).ToString());
}

TEST(VectorTest, ProjectionsAndSlerpOfDirections) {
  // The dot product 10 over the squared length 25 scales (5, 0, 0) to (2, 0, 0), so the length of
  // the axis does not matter. The plane projection below is what remains.
  ExpectVec({2, 0, 0}, Vector3::Project({2, 3, 0}, {5, 0, 0}));
  ExpectVec({0, 3, 0}, Vector3::ProjectOnPlane({2, 3, 0}, {5, 0, 0}));
  ExpectVec({1, 1, 0}, Vector3::Reflect({1, -1, 0}, Vector3::up()));
  // A zero axis must give zero, not the NaN of dividing zero by zero.
  ExpectVec({0, 0, 0}, Vector3::Project({1, 1, 1}, Vector3::zero()));
  // Halfway between x and z at lengths 1 and 3: the 45° direction at length 2.
  const Vector3 mid = Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f);
  ExpectVec(Vector3(std::sqrt(2.0f), 0, std::sqrt(2.0f)), mid, 1e-4f);
  // Opposite directions have no single arc between them, but the end point must still be reached.
  ExpectVec({-1, 0, 0}, Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 1.0f), 1e-4f);
  ExpectVec({3, 4, 0}, Vector3::ClampMagnitude({6, 8, 0}, 5));
}

TEST(VectorTest, IntegerVectorsRoundHalfToEvenAndHash) {
  // Halves go to the even neighbour on both sides of zero: 2.5 to 2 and -2.5 to -2, while 3.5 goes
  // to 4.
  EXPECT_EQ(Vector2Int(2, -2), Vector2Int::RoundToInt({2.5f, -2.5f}));
  EXPECT_EQ(Vector2Int(4, -3), Vector2Int::RoundToInt({3.5f, -3.4f}));
  // Floor goes down, not towards zero, so -0.5 becomes -1.
  EXPECT_EQ(Vector2Int(-1, 0), Vector2Int::FloorToInt({-0.5f, 0.5f}));
  EXPECT_EQ(Vector2Int(0, 1), Vector2Int::CeilToInt({-0.5f, 0.5f}));
  // Swapped components must hash differently; a symmetric mix such as x ^ y would make them
  // collide.
  EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));
  EXPECT_FLOAT_EQ(5.0f, Vector2Int::Distance({0, 0}, {3, 4}));
  const Vector2 f = Vector2Int(3, 4);
  EXPECT_EQ(Vector2(3, 4), f);
}
