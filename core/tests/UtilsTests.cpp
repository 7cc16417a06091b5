/*
 * Pins down the results and edge cases of the Utils helpers for numbers, text, sides, vectors,
 * curves and arrays. Many tests are tables of cases run through one loop that streams the input
 * into the failure message, so a new edge case is one more row. The tests share no state and can
 * run in any order. Including Utils.h first means it has to compile without help from earlier
 * includes.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/ESide.h"
#include "engine/Exception.h"
#include "engine/numeric/Value.h"

namespace utils_tests {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

TEST(UtilsTest, RoundToStepsFromTheRemainderWithTheSignOfTheValue) {
  struct Case {
    int value;
    int round;
    RoundingRule rule;
    int expected;
  };
  // The remainder carries the sign of the value. 7 % 5 = 2, so Down gives 7 - 2 = 5 and Up adds a
  // step for 10. -7 % 5 = -2, so Down gives -5, towards zero, and Up gives -5 + 5 = 0. None
  // behaves like Down here.
  const Case cases[] = {
      {7, 5, RoundingRule::Up, 10},
      // An exact multiple still moves up one step.
      {10, 5, RoundingRule::Up, 15},
      {7, 5, RoundingRule::Down, 5},
      {7, 5, RoundingRule::None, 5},
      {-7, 5, RoundingRule::Down, -5},
      {-7, 5, RoundingRule::Up, 0},
      {0, 5, RoundingRule::Down, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::RoundTo(c.value, c.round, c.rule), c.expected)
        << c.value << " by " << c.round << " " << engine::Enum::ToString(c.rule);
  }
  EXPECT_EQ(Utils::RoundTo(7, 5), 5) << "Down by default";
}

TEST(UtilsTest, TryParseReadsTheRussianDecimalComma) {
  struct Case {
    const char* text;
    bool ok;
    float expected;
  };
  // Surrounding spaces, a sign and an exponent are accepted. The dot is not a decimal separator
  // here, so "1.5" fails instead of being read as 15.
  const Case cases[] = {
      {"1,5", true, 1.5f},
      {" -0,25 ", true, -0.25f},
      {"3", true, 3.0f},
      {"1e2", true, 100.0f},
      {"1.5", false, 0.0f},
      {"", false, 0.0f},
      // Group separators are not part of the float style.
      {"1 000,5", false, 0.0f},
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so the 0 after a failed parse shows that the output
    // is overwritten and does not keep its old content.
    float value = -1;
    EXPECT_EQ(Utils::TryParse(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
  EXPECT_EQ(Utils::russkayaCultura().name, "ru-RU");
}

TEST(UtilsTest, LayerInMaskTakesTheLayerModulo32) {
  // The cast keeps the bit pattern, so bit 31 is set and the mask is a negative int. Only the low
  // five bits of the layer count: 40 & 31 = 8 and -1 & 31 = 31, so a layer out of range wraps
  // around and is not rejected.
  const int mask = (1 << 0) | (1 << 8) | static_cast<int>(0x80000000u);
  EXPECT_TRUE(Utils::LayerInMask(0, mask));
  EXPECT_TRUE(Utils::LayerInMask(8, mask));
  EXPECT_FALSE(Utils::LayerInMask(9, mask));
  EXPECT_TRUE(Utils::LayerInMask(31, mask));
  EXPECT_TRUE(Utils::LayerInMask(32, mask)) << "32 is bit 0";
  EXPECT_TRUE(Utils::LayerInMask(40, mask)) << "40 is bit 8";
  EXPECT_TRUE(Utils::LayerInMask(-1, mask)) << "-1 is bit 31";
}

TEST(UtilsTest, RemapClampsToTheTargetRange) {
  struct Case {
    float value, from0, to0, from1, to1, expected;
  };
  // The position in the source range is held to 0..1 and then applied to the target. 5 in 0..10 is
  // 0.5, giving 100 + 0.5 × 100 = 150, while -5 is held at 0 and gives 100. With the descending
  // target, 2.5 is 0.25, giving 1 - 0.25 = 0.75.
  const Case cases[] = {
      {5, 0, 10, 100, 200, 150},
      {-5, 0, 10, 100, 200, 100},
      {15, 0, 10, 100, 200, 200},
      {2, 2, 12, 0.4f, 1.2f, 0.4f},
      {12, 2, 12, 0.4f, 1.2f, 1.2f},
      // Descending target range.
      {2.5f, 0, 10, 1, 0, 0.75f},
      // An empty source range takes the start of the target.
      {7, 3, 3, 10, 20, 10},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Utils::Remap(c.value, c.from0, c.to0, c.from1, c.to1), c.expected) << c.value;
  }
  EXPECT_EQ(Utils::Remap(1, 0, 3, 0, 10), 3) << "3.33 truncated";
  EXPECT_EQ(Utils::Remap(2, 0, 3, 0, -10), -6) << "-6.67 truncated toward zero";
  // No clamping here, and an int stays an int: 1 - 3 = -2.
  EXPECT_EQ(Utils::OneMinus(0.25f), 0.75f);
  EXPECT_EQ(Utils::OneMinus(3), -2);
}

// Evaluate is the one member the area helper needs from a curve; the ramp lambda below shows that
// a plain callable works too.
struct ConstantCurve {
  float height;
  float Evaluate(float) const { return height; }
};

TEST(UtilsTest, AnimationCurveAreaSumsTheSamplesInsideTheRange) {
  EXPECT_NEAR(Utils::AnimationCurveArea(ConstantCurve{1}, 0, 1), 1.0f, 1e-5f);
  EXPECT_NEAR(Utils::AnimationCurveArea(ConstantCurve{2}, 0, 1), 2.0f, 1e-5f);
  // Samples 0, 0.25, 0.5 lie in 0..0.5: three steps of 0.25.
  EXPECT_FLOAT_EQ(Utils::AnimationCurveArea(ConstantCurve{1}, 0, 0.5f, 4), 0.75f);
  // Samples never reach 1, so the last step of the range counts nothing.
  EXPECT_FLOAT_EQ(Utils::AnimationCurveArea(ConstantCurve{1}, 0.8f, 1.0f, 4), 0.0f);
  const auto ramp = [](float t) { return t; };
  // Each step counts the value at its start: 0.25 × 1.5 = 0.375, below the true area of 0.5
  // because the ramp rises within each step.
  EXPECT_FLOAT_EQ(Utils::AnimationCurveArea(ramp, 0, 1, 4), 0.25f * (0 + 0.25f + 0.5f + 0.75f));
  // A step count of zero or less yields an area of 0, so there is no division by it.
  EXPECT_EQ(Utils::AnimationCurveArea(ConstantCurve{1}, 0, 1, 0), 0.0f);
  EXPECT_EQ(Utils::AnimationCurveArea(ConstantCurve{1}, 0, 1, -3), 0.0f);
}

TEST(UtilsTest, AdjustCameraSizeShrinksForWideScreensWithinLimits) {
  struct Case {
    float size, aspect, minFactor, expected;
  };
  // The size is divided by the aspect, and the factor stays between minFactor and 1. Aspect 1.25
  // gives 10 / 1.25 = 8; aspect 0.5 would give 20 but stays at 10, so narrow screens never enlarge
  // the view.
  const Case cases[] = {
      {10, 2, 0.5f, 5},     {10, 4, 0.5f, 5},  // the lower limit 10 × 0.5
      {10, 0.5f, 0.5f, 10}, {10, 1.25f, 0.5f, 8}, {10, 4, 0.1f, 2.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Utils::AdjustCameraSize(c.size, c.aspect, c.minFactor), c.expected) << c.aspect;
  }
  EXPECT_FLOAT_EQ(Utils::AdjustCameraSize(10, 4), 5) << "minimum factor 0.5 by default";
}

TEST(UtilsTest, IntersectAABBFindsTheEntryPoint) {
  Vector2 point;
  EXPECT_TRUE(Utils::IntersectAABB({-5, 1}, {1, 0}, {0, 0}, {2, 2}, point));
  EXPECT_EQ(point, Vector2(0, 1));

  EXPECT_TRUE(Utils::IntersectAABB({-1, -1}, {1, 1}, {0, 0}, {2, 2}, point));
  EXPECT_EQ(point, Vector2(0, 0));

  EXPECT_FALSE(Utils::IntersectAABB({-5, 5}, {1, 0}, {0, 0}, {2, 2}, point)) << "passes above the box";
  // Along this line x is inside the box at distances 5 to 7 and y at 0 to 1. The two spans do not
  // overlap, so there is no hit.
  EXPECT_FALSE(Utils::IntersectAABB({-5, 0}, {1, 2}, {0, 0}, {2, 2}, point)) << "passes beside a corner";

  // The test takes the whole line: a box behind the origin still counts, at a negative distance.
  EXPECT_TRUE(Utils::IntersectAABB({5, 1}, {1, 0}, {0, 0}, {2, 2}, point));
  EXPECT_EQ(point, Vector2(0, 1));
}

TEST(UtilsTest, SidesTurnClockwiseByValue) {
  struct Case {
    ESide side;
    int direction;
    ESide expected;
  };
  // The order is Up, Right, Down, Left, and steps wrap modulo 4 in both directions. Right with -3
  // equals one step forward, which is Down.
  const Case cases[] = {
      {ESide::Up, 1, ESide::Right},  {ESide::Left, 1, ESide::Up},  {ESide::Up, -1, ESide::Left},
      {ESide::Down, 2, ESide::Up},   {ESide::Right, 3, ESide::Up}, {ESide::Right, -3, ESide::Down},
      {ESide::Left, 0, ESide::Left},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetNextSide(c.side, c.direction), c.expected)
        << engine::Enum::ToString(c.side) << " + " << c.direction;
  }
  EXPECT_EQ(Utils::GetOppositeSide(ESide::Right), ESide::Left);
  EXPECT_EQ(Utils::GetOppositeSide(ESide::Up), ESide::Down);

  ESide right{}, left{};
  Utils::GetAdjacentSides(ESide::Up, right, left);
  EXPECT_EQ(right, ESide::Right);
  EXPECT_EQ(left, ESide::Left);
  // The first output is the next side clockwise, the second the previous one. From Left the
  // clockwise step wraps round to Up.
  Utils::GetAdjacentSides(ESide::Left, right, left);
  EXPECT_EQ(right, ESide::Up);
  EXPECT_EQ(left, ESide::Down);
}

TEST(UtilsTest, SideVectorsPointTowardsTheSide) {
  EXPECT_EQ(Utils::GetSideVector(ESide::Up), Vector2Int(0, 1));
  EXPECT_EQ(Utils::GetSideVector(ESide::Right), Vector2Int(1, 0));
  EXPECT_EQ(Utils::GetSideVector(ESide::Down), Vector2Int(0, -1));
  EXPECT_EQ(Utils::GetSideVector(ESide::Left), Vector2Int(-1, 0));
  // A value outside the four sides gives the zero vector, not an error.
  EXPECT_EQ(Utils::GetSideVector(static_cast<ESide>(7)), Vector2Int(0, 0));
}

TEST(UtilsTest, VectorConversionsPlaceBoardPointsOnTheHorizontalPlane) {
  // Integer vectors keep y as y, with z defaulting to 0. Float vectors move y into z, at height 1
  // from ToVector3 and height 0 from ToVector3Z, so the overloads are not interchangeable.
  EXPECT_EQ(Utils::ToVector3(Vector2Int(2, 3)), Vector3(2, 3, 0));
  EXPECT_EQ(Utils::ToVector3(Vector2Int(2, 3), 4), Vector3(2, 3, 4));
  EXPECT_EQ(Utils::ToVector3(Vector2(2.5f, 3)), Vector3(2.5f, 1, 3));
  EXPECT_EQ(Utils::ToVector3Z(Vector2(2.5f, 3)), Vector3(2.5f, 0, 3));
  EXPECT_EQ(Utils::SwapYZ(Vector3(1, 2, 3)), Vector3(1, 3, 2));
  EXPECT_EQ(Utils::ToVector2Int(Vector2(2.9f, -2.9f)), Vector2Int(2, -2));
  // In C++ a plain cast of NaN or 1e20 to int is undefined. The helper defines both: NaN becomes 0
  // and too large a value becomes the int maximum.
  EXPECT_EQ(Utils::ToVector2Int(Vector2(std::numeric_limits<float>::quiet_NaN(), 1e20f)),
            Vector2Int(0, std::numeric_limits<int>::max()));
}

// Shaped like the camera's pan bounds.
struct TestBounds {
  Vector2 Min;
  Vector2 Max;
};

TEST(UtilsTest, BoundsMoveAndScaleBothCorners) {
  // Transpose shifts the bounds and swaps no axes: (-1, -2) + (10, 20) = (9, 18).
  const TestBounds moved = Utils::Transpose(TestBounds{{-1, -2}, {3, 4}}, {10, 20});
  EXPECT_EQ(moved.Min, Vector2(9, 18));
  EXPECT_EQ(moved.Max, Vector2(13, 24));

  // Scaling multiplies the coordinates themselves, so it works about the origin and moves the
  // centre from (1, 1) to (2, 0.5).
  const TestBounds scaled = Utils::Scale(TestBounds{{-1, -2}, {3, 4}}, {2, 0.5f});
  EXPECT_EQ(scaled.Min, Vector2(-2, -1));
  EXPECT_EQ(scaled.Max, Vector2(6, 2));
}

TEST(UtilsTest, EscapeURLWritesSpacesAsPercent20) {
  EXPECT_EQ(Utils::EscapeURL("a b+c/d"), "a%20b%2Bc%2Fd");
  // Escaping goes byte by byte over UTF-8, so each Cyrillic letter becomes two escapes.
  EXPECT_EQ(Utils::EscapeURL("Привет"), "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82");
  EXPECT_EQ(Utils::EscapeURL("A-z_0.9~"), "A-z_0.9~");
}

TEST(UtilsTest, SwapAndCastArrayTo) {
  std::string a = "a", b = "b";
  Utils::Swap(a, b);
  EXPECT_EQ(a, "b");
  EXPECT_EQ(b, "a");

  const std::vector<engine::Value> boxed{engine::Value(2.5), engine::Value(3.5), engine::Value("7"),
                                         engine::Value(true)};
  EXPECT_EQ(Utils::CastArrayTo<int>(boxed), (std::vector<int>{2, 4, 7, 1}))
      << "reals to the nearest, halves to even";
  // One element that cannot be converted fails the whole call; no partial array comes back.
  EXPECT_THROW(Utils::CastArrayTo<int>(std::vector<engine::Value>{engine::Value("seven")}),
               engine::FormatError);
  EXPECT_EQ(Utils::CastArrayTo<float>(std::vector<int>{1, 2}), (std::vector<float>{1.0f, 2.0f}));
}

}  // namespace utils_tests
