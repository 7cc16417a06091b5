/*
 * Checks the engine's geometry, colour and spline types against results that can be worked out by
 * hand from the inputs. Vector results go through ExpectVec, which allows a small error per
 * component. The tests build their values locally and share no state; the last one also sets up a
 * Harness and a game object, because it places a spline in the world. Two conventions carry many
 * of the numbers: distances along a ray count in units of the normalised direction, and a spline's
 * parameter runs in proportion to length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Spline.h"
#include "engine/math/SplineContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace geometry_tests {

using namespace engine;

// The tolerance is absolute and applies per component, so a caller with a coarser result passes
// its own. Each failure prints the whole actual vector.
void ExpectVec(Vector3 expected, Vector3 actual, float tol = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tol) << actual;
  EXPECT_NEAR(expected.y, actual.y, tol) << actual;
  EXPECT_NEAR(expected.z, actual.z, tol) << actual;
}


// The plane faces up through y = 2, so a point's signed distance is y − 2. The slanted ray starts
// 10 above it and its unit direction drops 1/√2 per unit, hence enter = 10√2 although the
// direction was given as (0, −2, 2).
TEST(GeometryTest, PlaneRaycastMissesParallelAndBehindRays) {
  const Plane ground(Vector3::up(), Vector3(0, 2, 0));
  struct Case {
    Ray ray;
    bool hit;
    float enter;
  } cases[] = {
      {Ray({0, 10, 0}, {0, -1, 0}), true, 8},
      {Ray({3, 12, -1}, {0, -2, 2}), true, 10 * std::sqrt(2.0f)},
      // Parallel: no hit, enter 0.
      {Ray({0, 10, 0}, {1, 0, 0}), false, 0},
      {Ray({0, 2, 0}, {0, 0, 1}), false, 0},
      // Pointing away: the plane lies behind, enter negative.
      {Ray({0, 10, 0}, {0, 1, 0}), false, -8},
      // Starting on the plane: enter 0 is not "above 0".
      {Ray({5, 2, 5}, {0, -1, 0}), false, 0},
  };
  for (const auto& c : cases) {
    // The odd starting value proves that Raycast writes enter on a miss too: 0 when parallel, −8
    // when the plane is behind.
    float enter = 123;
    EXPECT_EQ(c.hit, ground.Raycast(c.ray, enter)) << c.ray;
    EXPECT_NEAR(c.enter, enter, 1e-4f) << c.ray;
  }
  float enter;
  ASSERT_TRUE(ground.Raycast(Ray({3, 12, -1}, {0, -2, 2}), enter));
  // Travelling 10√2 along the slanted ray goes 10 down and 10 along z, from (3, 12, −1) to (3, 2,
  // 9).
  ExpectVec({3, 2, 9}, Ray({3, 12, -1}, {0, -2, 2}).GetPoint(enter));
  EXPECT_FLOAT_EQ(-2.0f, ground.GetDistanceToPoint({0, 0, 0}));
  ExpectVec({4, 2, 4}, ground.ClosestPointOnPlane({4, -7, 4}));
  EXPECT_FALSE(ground.GetSide({0, 1, 0}));
}

TEST(GeometryTest, BoundsEncapsulateAndRayIntersection) {
  // The arguments are centre and full size, not half extents: 1 ± 2/2 gives corners 0 and 2.
  Bounds b(Vector3(1, 1, 1), Vector3(2, 2, 2));
  ExpectVec({0, 0, 0}, b.min());
  ExpectVec({2, 2, 2}, b.max());
  // Growing to x = −2 leaves the maximum at 2, so the centre moves to x = 0.
  b.Encapsulate(Vector3(-2, 1, 1));
  ExpectVec({-2, 0, 0}, b.min());
  ExpectVec({0, 1, 1}, b.center);
  // The added box spans y from 4.5 to 5.5, which lifts the top to 5.5; the x and z maxima are
  // already larger.
  b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
  ExpectVec({2, 5.5f, 2}, b.max());
  // The maximum corner itself counts as inside, unlike Rect below.
  EXPECT_TRUE(b.Contains({2, 5.5f, 2}));
  EXPECT_FALSE(b.Contains({2.01f, 0, 0}));

  // This box spans −1 to 1 in x and y, and 9 to 11 in z, so a ray from the origin along +z enters
  // at 9.
  const Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
  float d = -1;
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), d));
  EXPECT_FLOAT_EQ(9.0f, d);
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1})));
  EXPECT_FALSE(box.IntersectRay(Ray({1.5f, 0, 0}, {0, 0, 1})));
  // Grazing a face along an axis the ray does not move on.
  EXPECT_TRUE(box.IntersectRay(Ray({1, 0, 0}, {0, 0, 1}), d));
  // A ray that starts inside hits at distance 0, whatever d held before.
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {0, 1, 0}), d));
  EXPECT_EQ(0.0f, d);
  // Both x = −1 and z = 9 are reached after 4 steps of (1, 0, 1), each √2 long, so the distance is
  // 4√2.
  EXPECT_TRUE(box.IntersectRay(Ray({-5, 0, 5}, {1, 0, 1}), d));
  EXPECT_NEAR(4 * std::sqrt(2.0f), d, 1e-4f);
  EXPECT_FLOAT_EQ(4.0f, box.SqrDistance({0, 3, 10}));
}

// The rectangle covers x from 10 up to 110 and y from 20 up to 70, with the upper edges left out
// so that adjoining rectangles never both claim a point.
TEST(GeometryTest, RectContainsMinInclusiveMaxExclusive) {
  const Rect r(10, 20, 100, 50);
  EXPECT_TRUE(r.Contains(Vector2(10, 20)));
  EXPECT_FALSE(r.Contains(Vector2(110, 30)));
  EXPECT_FALSE(r.Contains(Vector2(50, 70)));
  EXPECT_TRUE(r.Contains(Vector2(109.9f, 69.9f)));
  // A width of −5 spans x from 5 to 10. The plain test finds nothing in it; passing true accepts
  // the inverted extent.
  EXPECT_FALSE(Rect(10, 20, -5, 5).Contains(Vector2(7, 22)));
  EXPECT_TRUE(Rect(10, 20, -5, 5).Contains(Vector2(7, 22), true));
  EXPECT_EQ(Vector2(60, 45), r.center());
  EXPECT_TRUE(r.Overlaps(Rect(109, 69, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(110, 20, 5, 5)));
  Rect e = r;
  // Moving the left edge keeps the right one at 110, so the width grows from 100 to 110.
  e.SetXMin(0);
  EXPECT_EQ(Rect(0, 20, 110, 50), e);
  EXPECT_EQ(Vector2(0.5f, 0.2f), Rect::PointToNormalized(r, {60, 30}));
  EXPECT_EQ("(x:10.00, y:20.00, width:100.00, height:50.00)", r.ToString());
}

TEST(GeometryTest, MatrixTrsInverseAndPoints) {
  const Quaternion rot = Quaternion::Euler(20, -35, 60);
  const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, rot, {2, 3, 0.5f});
  const Vector3 p(0.5f, -1, 4);
  // TRS scales first, then rotates, then translates; the product of the three matrices below must
  // keep that order.
  ExpectVec(rot * Vector3::Scale(p, {2, 3, 0.5f}) + Vector3(1, 2, 3), trs.MultiplyPoint3x4(p));
  ExpectVec(trs.MultiplyPoint3x4(p), trs.MultiplyPoint(p));
  ExpectVec(p, trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)));
  EXPECT_EQ(Matrix4x4::identity(), trs * trs.inverse());
  // Rotation leaves volume alone, so the determinant is the product of the scales: 2 × 3 × 0.5 =
  // 3.
  EXPECT_NEAR(3.0f, trs.determinant(), 1e-4f);
  ExpectVec({2, 3, 0.5f}, trs.lossyScale());
  ExpectVec({1, 2, 3}, trs.GetPosition());
  // A zero scale on y cannot be undone; the inverse is then the zero matrix.
  EXPECT_EQ(Matrix4x4::zero(), Matrix4x4::Scale({1, 0, 1}).inverse());
  EXPECT_EQ(trs, Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale({2, 3, 0.5f}));
}

TEST(GeometryTest, ProjectionsMapTheViewVolumeOntoClipSpace) {
  // View space looks down −Z: near plane at z = −1, far at z = −11.
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
  ExpectVec({-1, -1, -1}, ortho.MultiplyPoint({-4, -2, -1}));
  ExpectVec({1, 1, 1}, ortho.MultiplyPoint({4, 2, -11}));
  // x = 2 is half of the half width 4, and depth 6 lies midway between 1 and 11, so z comes out as
  // 0.
  ExpectVec({0.5f, 0, 0}, ortho.MultiplyPoint({2, 0, -6}));
  const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 11);
  ExpectVec({0, 0, -1}, persp.MultiplyPoint({0, 0, -1}));
  ExpectVec({0, 0, 1}, persp.MultiplyPoint({0, 0, -11}));
  // At depth 5 the half height is 5 (90° field of view) and the half width 10.
  ExpectVec({1, 1, persp.MultiplyPoint({0, 0, -5}).z}, persp.MultiplyPoint({10, 5, -5}));
  const Vector3 f = Matrix4x4::Frustum(-1, 1, -1, 1, 1, 11).MultiplyPoint({0.5f, 0.5f, -1});
  ExpectVec({0.5f, 0.5f, -1}, f);
}

TEST(GeometryTest, ColorTintsMayCarryAlphaAboveOneAndLerpClamps) {
  const Color tint = Color(1, 0.5f, 0.25f, 2) * Color(0.5f, 0.5f, 1, 0.75f);
  EXPECT_FLOAT_EQ(0.5f, tint.r);
  EXPECT_FLOAT_EQ(0.25f, tint.g);
  EXPECT_FLOAT_EQ(0.25f, tint.b);
  EXPECT_FLOAT_EQ(1.5f, tint.a);
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color::Lerp(Color::black(), Color::white(), 0.5f));
  EXPECT_EQ(Color::white(), Color::Lerp(Color::black(), Color::white(), 3));
  EXPECT_EQ(Color(0, 0, 0, 0.5f), Color::clear() * 0.5f + Color(0, 0, 0, 0.5f));
  // Channels are clamped before conversion, and 0.5 × 255 = 127.5 rounds up to 128.
  EXPECT_EQ((Color32{255, 128, 0, 255}), Color32::FromColor(Color(2, 0.5f, -1, 1)));
  EXPECT_EQ(128 / 255.0f, Color32(0, 0, 0, 128).ToColor().a);
  float h, s, v;
  Color::RGBToHSV(Color(0, 0.5f, 1), h, s, v);
  // Blue is the largest channel, so the hue is (4 + (0 − 0.5) / 1) × 60 = 210 degrees, stored as a
  // fraction of a turn.
  EXPECT_NEAR(210.0f / 360.0f, h, 1e-5f);
  EXPECT_EQ(Color(0, 0.5f, 1), Color::HSVToRGB(h, s, v));
  EXPECT_EQ("RGBA(1.000, 0.500, 0.000, 1.000)", Color(1, 0.5f, 0).ToString());
}

TEST(GeometryTest, SplineParameterRunsWithTheLengthTravelled) {
  const Spline path = Spline::FromPoints({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, false, false);
  EXPECT_EQ(2, path.CurveCount());
  EXPECT_NEAR(7.0f, path.GetLength(), 1e-4f);
  ExpectVec({3, 0, 0}, path.EvaluatePosition(3.0f / 7));
  // Distance 5 uses up the first leg of 3 and goes 2 up the second; as a parameter that is 5/7.
  ExpectVec({3, 2, 0}, path.EvaluatePosition(path.DistanceToT(5)));
  EXPECT_NEAR(5.0f / 7, path.DistanceToT(5), 1e-4f);
  EXPECT_EQ(1.0f, path.DistanceToT(100));
  EXPECT_EQ(0.0f, path.DistanceToT(-1));
  ExpectVec({3, 4, 0}, path.EvaluatePosition(2));

  // Evenly spaced control points: the derivative is 3 × the handle everywhere.
  const Spline straight({{{0, 0, 0}, {}, {1, 0, 0}}, {{3, 0, 0}, {-1, 0, 0}, {}}});
  ExpectVec({3, 0, 0}, straight.EvaluateTangent(0.3f));
  ExpectVec({0.9f, 0, 0}, straight.EvaluatePosition(0.3f));

  // A closed smooth loop through four points comes back to its start and bulges past the square.
  const Spline loop = Spline::FromPoints({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, true, true);
  EXPECT_EQ(4, loop.CurveCount());
  ExpectVec({1, 0, 0}, loop.EvaluatePosition(0));
  ExpectVec({1, 0, 0}, loop.EvaluatePosition(1));
  ExpectVec({-1, 0, 0}, loop.EvaluatePosition(0.5f), 1e-2f);
  // The loop must be longer than the square through its knots, about 5.66, and at most 5% longer
  // than the unit circle.
  EXPECT_GT(loop.GetLength(), 4 * std::sqrt(2.0f));
  EXPECT_LT(loop.GetLength(), 2 * Mathf::PI * 1.05f);
  // Scaled twice along x, the world length of the straight path's first leg doubles.
  const Matrix4x4 stretch = Matrix4x4::Scale({2, 1, 1});
  EXPECT_NEAR(10.0f, path.GetLength(stretch), 1e-4f);
  // World distance 6 is the end of the stretched first leg, yet the answer is 3/7: the parameter
  // still follows the unstretched length.
  EXPECT_NEAR(3.0f / 7, path.DistanceToT(stretch, 6), 1e-4f);
}

TEST(GeometryTest, SplineContainerAnswersInWorldSpace) {
  testing_support::Harness h;
  GameObject& route = GameObject::Create("route");
  route.transform().SetPosition({10, 0, 0});
  route.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  route.transform().SetLocalScale({2, 2, 2});
  auto& container = route.AddComponent<SplineContainer>();
  container.spline() = Spline::FromPoints({{0, 0, 0}, {0, 0, 5}}, false, false);
  EXPECT_NEAR(10.0f, container.CalculateLength(), 1e-4f);
  // Local +z turned to world +x, doubled.
  ExpectVec({15, 0, 0}, container.EvaluatePosition(0.5f));
  // Straight legs have their handles on the knots: the local derivative at mid-curve is 1.5 × 5, doubled.
  ExpectVec({15, 0, 0}, container.EvaluateTangent(0.5f));
  // The distance is in world units: 2.5 of the scaled length 10.
  EXPECT_NEAR(0.25f, container.DistanceToT(2.5f), 1e-4f);
}

}  // namespace geometry_tests
