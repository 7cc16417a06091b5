/*
 * Pins down the conventions of the quaternion type: rotation order and sign, Euler read-back,
 * construction from directions, composition, and interpolation. Since q and −q describe the same
 * rotation, and several Euler triples can too, most checks compare where rotated vectors land or
 * the angle between two rotations. Two helpers do this, one comparing vectors by component and the
 * other comparing the images of the three axes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace quaternion_tests {

// The tolerance is absolute and applies to each component; callers comparing degrees rather than
// unit vectors pass a larger one.
void ExpectVec(Vector3 expected, Vector3 actual, float tol = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tol) << actual;
  EXPECT_NEAR(expected.y, actual.y, tol) << actual;
  EXPECT_NEAR(expected.z, actual.z, tol) << actual;
}

// Same rotation: both send the three axes to the same places.
void ExpectSameRotation(Quaternion a, Quaternion b, float tol = 1e-4f) {
  ExpectVec(a * Vector3::right(), b * Vector3::right(), tol);
  ExpectVec(a * Vector3::up(), b * Vector3::up(), tol);
  ExpectVec(a * Vector3::forward(), b * Vector3::forward(), tol);
}


TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // These three quarter turns fix the sign of each axis: positive yaw takes forward to right,
  // positive pitch tips forward down, positive roll lifts right to up.
  ExpectVec(Vector3::right(), Quaternion::Euler(0, 90, 0) * Vector3::forward());
  ExpectVec(Vector3::down(), Quaternion::Euler(90, 0, 0) * Vector3::forward());
  ExpectVec(Vector3::up(), Quaternion::Euler(0, 0, 90) * Vector3::right());
  // The rightmost factor acts on a vector first, so this product rolls, then pitches, then yaws.
  const Quaternion composed =
      Quaternion::Euler(0, 40, 0) * Quaternion::Euler(25, 0, 0) * Quaternion::Euler(0, 0, 70);
  ExpectSameRotation(composed, Quaternion::Euler(25, 40, 70));
  // A different order is a different rotation: the convention matters.
  const Quaternion xyz =
      Quaternion::Euler(0, 0, 70) * Quaternion::Euler(0, 40, 0) * Quaternion::Euler(25, 0, 0);
  EXPECT_GT(Quaternion::Angle(xyz, Quaternion::Euler(25, 40, 70)), 1.0f);
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 0, 0}, {0, 0, 0}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, -45}, {0, 0, 315}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, 720.5f, 0}, {0, 0.5f, 0}},
      // Pitch past the vertical reads as the mirrored pose.
      {{120, 0, 0}, {60, 180, 180}},
      {{-100, 10, 0}, {280, 190, 180}},
      {{350, 359, 1}, {350, 359, 1}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    SCOPED_TRACE(c.in.ToString());
    // The tolerance is in degrees here, wider than the default meant for unit vectors.
    ExpectVec(c.out, e, 2e-3f);
    // Even where the angles differ from the input, as with 120 reading as (60, 180, 180), they
    // must rebuild the same rotation.
    ExpectSameRotation(q, Quaternion::Euler(e));
  }
}

// At a vertical pitch the read-back sets roll to 0 and gives yaw the whole turn: yaw 0 and roll 45
// looking down give 0 − 45 = −45, read as 315.
TEST(QuaternionTest, GimbalLockFoldsRollIntoYaw) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{90, 30, 0}, {90, 30, 0}},
      // Looking straight down, roll and yaw turn about the same axis: only y − z is defined.
      {{90, 30, 20}, {90, 10, 0}},
      {{90, 0, 45}, {90, 315, 0}},
      // Straight up: y + z.
      {{-90, 30, 20}, {270, 50, 0}},
      {{270, 45, 45}, {270, 90, 0}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    SCOPED_TRACE(c.in.ToString());
    ExpectVec(c.out, e, 2e-3f);
    ExpectSameRotation(q, Quaternion::Euler(e));
  }
}

TEST(QuaternionTest, EulerRoundTripsOverASweep) {
  // Steps of 15 hit pitches of −90 and 90 exactly, so the sweep crosses gimbal lock as well as
  // ordinary poses.
  for (int ix = -180; ix <= 180; ix += 15)
    for (int iy = -180; iy <= 360; iy += 45)
      for (int iz = -90; iz <= 180; iz += 30) {
        const Quaternion q =
            Quaternion::Euler(static_cast<float>(ix), static_cast<float>(iy), static_cast<float>(iz));
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
          ASSERT_GE(e[i], 0.0f);
          // The upper bound is strict: a tiny negative angle plus 360 can round to 360 in float,
          // and must read as 0 instead.
          ASSERT_LT(e[i], 360.0f);
        }
        // Compares rotations, not angles, because the sweep holds many triples that read back as a
        // different but equivalent one.
        ASSERT_LT(Quaternion::Angle(q, Quaternion::Euler(e)), 0.01f)
            << ix << " " << iy << " " << iz << " -> " << e;
      }
}

TEST(QuaternionTest, ConstructionsFromDirections) {
  // The axis need not have unit length: (0, 5, 0) turns like (0, 1, 0).
  ExpectVec({0, 0, 1}, Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::left());
  // A zero axis has no direction, and the answer is no rotation.
  EXPECT_EQ(Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::zero()));

  struct Case {
    Vector3 from, to;
  } pairs[] = {
      {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 2}, {3, 0, 3}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -4, 0}}};
  for (const auto& c : pairs) {
    // Input lengths are ignored, hence the normalising. For the opposite pairs any perpendicular
    // axis would do, so the check is on where the vector lands, not on the quaternion.
    ExpectVec(c.to.normalized(), Quaternion::FromToRotation(c.from, c.to) * c.from.normalized());
  }
  EXPECT_EQ(Quaternion::identity(), Quaternion::FromToRotation({1, 2, 3}, {2, 4, 6}));

  const Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::up());
  ExpectVec(Vector3(1, 0, 1).normalized(), look * Vector3::forward());
  ExpectVec(Vector3::up(), look * Vector3::up());
  ExpectVec(Vector3(0, 45, 0), look.eulerAngles(), 1e-3f);
  // An up that is not perpendicular is straightened; one along forward still gives the forward.
  const Quaternion tilted = Quaternion::LookRotation({0, 0, 1}, {0, 1, 1});
  ExpectVec(Vector3::up(), tilted * Vector3::up());
  ExpectVec(Vector3::up(), Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward());
  // A zero forward gives no direction to look in and falls back to the identity.
  EXPECT_EQ(Quaternion::identity(), Quaternion::LookRotation(Vector3::zero()));
}

TEST(QuaternionTest, CompositionAndInverse) {
  const Quaternion a = Quaternion::Euler(10, 70, -20);
  const Quaternion b = Quaternion::Euler(-45, 5, 33);
  const Vector3 v(1, -2, 0.5f);
  // Composing and then rotating must equal rotating by b first and a second.
  ExpectVec(a * (b * v), (a * b) * v);
  ExpectVec(v, Quaternion::Inverse(a) * (a * v));
  EXPECT_EQ(Quaternion::identity(), a * Quaternion::Inverse(a));
  // The negated quaternion is the same rotation, though `==` compares the signed dot product.
  EXPECT_EQ(0.0f, Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)));
  EXPECT_NE(a, Quaternion(-a.x, -a.y, -a.z, -a.w));
  EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 1e-3f);
  float angle;
  Vector3 axis;
  // Both results come back through the reference arguments, with the angle in degrees.
  Quaternion::AngleAxis(60, {0, 0, 1}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(60.0f, angle, 1e-3f);
  ExpectVec({0, 0, 1}, axis);
  // Matrix and quaternion agree.
  ExpectVec(a * v, Matrix4x4::Rotate(a).MultiplyVector(v));
  // The uniform scale of 2 and the translation must not leak into the rotation read from the
  // matrix.
  ExpectSameRotation(a, Matrix4x4::TRS({1, 2, 3}, a, {2, 2, 2}).rotation());
}

TEST(QuaternionTest, LerpIsANormalisedBlendAlongTheShortArcAndSlerpKeepsTheSpeed) {
  const Quaternion from = Quaternion::identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  // Halfway, symmetry makes the two blends agree, so this point cannot tell them apart.
  ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(from, to, 0.5f));
  ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(from, to, 0.5f));
  // At a quarter the two differ: the plain blend lags behind the constant-speed arc.
  EXPECT_NEAR(22.5f, Quaternion::Angle(from, Quaternion::Slerp(from, to, 0.25f)), 1e-2f);
  // Worked out, the blend is 0.75 · (1, 0) + 0.25 · (0.707, 0.707) = (0.927, 0.177), a half angle
  // of 10.8° and so a turn of about 21.6°, inside the bounds below.
  const float lerpAngle = Quaternion::Angle(from, Quaternion::Lerp(from, to, 0.25f));
  EXPECT_GT(lerpAngle, 21.0f);
  EXPECT_LT(lerpAngle, 22.4f);
  // The other sign of the target takes the same short way.
  const Quaternion negTo(-to.x, -to.y, -to.z, -to.w);
  ExpectSameRotation(Quaternion::Lerp(from, to, 0.3f), Quaternion::Lerp(from, negTo, 0.3f));
  ExpectSameRotation(Quaternion::Slerp(from, to, 0.3f), Quaternion::Slerp(from, negTo, 0.3f));
  // t is clamped.
  ExpectSameRotation(to, Quaternion::Lerp(from, to, 3));
  ExpectSameRotation(from, Quaternion::Slerp(from, to, -1));
  // "Towards the target by frame time × 5" each frame converges without overshoot.
  Quaternion q = Quaternion::Euler(0, 300, 0);
  // Yaw 300 to 90 is 150° the short way, through 0. Each step leaves roughly 11/12 of the gap, and
  // after 120 steps that is about 0.00003 of it.
  for (int i = 0; i < 120; ++i) q = Quaternion::Lerp(q, to, (1 / 60.0f) * 5);
  EXPECT_LT(Quaternion::Angle(q, to), 0.1f);
  ExpectVec({0, 90, 0}, q.eulerAngles(), 0.1f);
}

TEST(QuaternionTest, RotateTowardsStopsAtTheTargetAndANegativeStepTurnsAway) {
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(
      30.0f,
      Quaternion::Angle(Quaternion::identity(), Quaternion::RotateTowards(Quaternion::identity(), to, 30)),
      1e-2f);
  // A step of 200° is longer than the 90° left, so it lands on the target instead of passing it.
  EXPECT_EQ(to, Quaternion::RotateTowards(Quaternion::identity(), to, 200));
  const Quaternion away = Quaternion::RotateTowards(Quaternion::identity(), to, -10);
  // Turning 10° away from a target 90° off leaves 100°.
  EXPECT_NEAR(100.0f, Quaternion::Angle(away, to), 1e-2f);
}

}  // namespace quaternion_tests
