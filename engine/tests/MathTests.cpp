/*
 * Pins down the numeric rules of Math at the values where implementations tend to differ: halves,
 * neighbours of halves, signed zero, NaN and the ends of the integer ranges. The tests share
 * nothing but constants and can run in any order. The main distinction is what happens to a result
 * that does not fit: checked conversions throw, saturating ones stop at the nearest limit, and
 * wrapping arithmetic keeps the low bits. NaN follows the same split, giving 0 in the saturating
 * conversions and an exception in the checked ones.
 */
#include "engine/numeric/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Exception.h"

using engine::Math;
using engine::MidpointRounding;

namespace {

constexpr auto kEven = MidpointRounding::ToEven;
constexpr auto kAway = MidpointRounding::AwayFromZero;
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(MathTest, RoundHalvesToEvenOrAwayFromZero) {
  struct Case {
    double x;
    double even;
    double away;
  };
  const Case cases[] = {
      {0.5, 0, 1},
      {1.5, 2, 2},
      {2.5, 2, 3},
      {3.5, 4, 4},
      {12.5, 12, 13},
      {87.5, 88, 88},
      {-0.5, -0.0, -1},
      {-1.5, -2, -2},
      {-2.5, -2, -3},
      {2.4999999999999996, 2, 2},
      {2.6, 3, 3},
      {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},  // already integral at 2^52 + 1
  };
  for (const auto& c : cases) {
    // Without a mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while away
    // from zero gives 3 and 4.
    EXPECT_EQ(Math::Round(c.x), c.even) << c.x;
    EXPECT_EQ(Math::Round(c.x, kAway), c.away) << c.x;
    // Narrowing can move a value onto a half: 2.4999999999999996 becomes exactly 2.5f, and the
    // result is still 2 because 2 is even.
    EXPECT_EQ(Math::Round(static_cast<float>(c.x)), static_cast<float>(c.even)) << c.x;
  }
  // Negative zero compares equal to zero, so the sign has to be read from its bit.
  EXPECT_TRUE(std::signbit(Math::Round(-0.4)));
  EXPECT_TRUE(std::isnan(Math::Round(kNaN)));
  EXPECT_EQ(Math::Round(kInf), kInf);
}

// The fraction is taken on the magnitude, so values one step away from a half stay on their side and a
// negative value that rounds to zero keeps its sign.
TEST(MathTest, RoundDecidesOnTheExactFraction) {
  struct Case {
    double x;
    double even;
    double away;
  };
  // The neighbours of 0.5 catch the shortcut of adding a half and flooring: 0.49999999999999994 +
  // 0.5 rounds to 1.0 in double, which would give 1 instead of 0.
  const Case cases[] = {
      {-0.49999999999999994, -0.0, -0.0},
      {0.49999999999999994, 0.0, 0.0},
      {-0.5000000000000001, -1, -1},
      {-1.4999999999999998, -1, -1},
      {-1.5000000000000002, -2, -2},
      {-2.5, -2, -3},
      {-4503599627370495.5, -4503599627370496.0, -4503599627370496.0},  // the largest half below 2^52
      {4503599627370494.5, 4503599627370494.0, 4503599627370495.0},
      {-5e-324, -0.0, -0.0},
      {-0.0, -0.0, -0.0},
      {0.0, 0.0, 0.0},
      {-1e300, -1e300, -1e300},
  };
  for (const auto& c : cases) {
    for (const auto& [mode, expected] : {std::pair{kEven, c.even}, std::pair{kAway, c.away}}) {
      const double r = Math::Round(c.x, mode);
      EXPECT_EQ(r, expected) << c.x;
      // The comparison above accepts 0.0 for -0.0, so the sign is checked separately.
      EXPECT_EQ(std::signbit(r), std::signbit(expected)) << c.x;
    }
  }
  EXPECT_TRUE(std::signbit(Math::Round(-0.49999997f, kAway)));
  // The nearest float beyond the half, so it must go to -1, while the one just inside it, on the
  // line above, goes to negative zero.
  EXPECT_EQ(Math::Round(-0.50000006f, kAway), -1.0f);
  EXPECT_EQ(Math::ToInt32(-0.49999999999999994), 0);
}

// Scale, round and scale back in double. 1.005 lies just below its half and stays there when scaled;
// 2.675 lies just below too, but its product with 100 rounds to exactly 267.5, which goes to even.
TEST(MathTest, RoundToDigitsScalesInDouble) {
  struct Case {
    double x;
    int digits;
    MidpointRounding mode;
    double expected;
  };
  // 0.125 scales to exactly 12.5, which gives 0.12 to even and 0.13 away from zero. Doubles near
  // 1e17 are 16 apart and have no fraction, so that value must come back unchanged.
  const Case cases[] = {
      {0.125, 2, kEven, 0.12},          {0.375, 2, kEven, 0.38},  {0.125, 2, kAway, 0.13},
      {-0.125, 2, kEven, -0.12},        {1.005, 2, kEven, 1.0},   {1.005, 2, kAway, 1.0},
      {2.675, 2, kEven, 2.68},          {123.456, 0, kEven, 123}, {123.456, 1, kEven, 123.5},
      {1e17 + 64, 3, kEven, 1e17 + 64},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Math::Round(c.x, c.digits, c.mode), c.expected) << c.x << " " << c.digits;
  EXPECT_EQ(Math::Round(0.125f, 2), 0.12f);
  EXPECT_EQ(Math::Round(2.5f, 0, kAway), 3.0f);
  // A digit count out of range is refused with an exception, not clamped.
  EXPECT_THROW(Math::Round(1.0, 16), engine::ArgumentOutOfRange);
  EXPECT_THROW(Math::Round(1.0, -1), engine::ArgumentOutOfRange);
}

TEST(MathTest, SingleToIntRoundingSaturates) {
  const float nanF = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Math::RoundToInt(2.5f), 2);
  EXPECT_EQ(Math::RoundToInt(3.5f), 4);
  EXPECT_EQ(Math::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Math::RoundToInt(1e10f), kIntMax);
  EXPECT_EQ(Math::RoundToInt(-1e10f), kIntMin);
  // NaN has no nearest limit and becomes 0.
  EXPECT_EQ(Math::RoundToInt(nanF), 0);
  // Floor goes towards minus infinity and not towards zero, so -0.5 gives -1; ceiling takes -0.9
  // up to 0.
  EXPECT_EQ(Math::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Math::FloorToInt(3e9f), kIntMax);
  EXPECT_EQ(Math::CeilToInt(0.1f), 1);
  EXPECT_EQ(Math::CeilToInt(-0.9f), 0);
}

TEST(MathTest, CheckedConversionRoundsToEvenAndRefusesOverflow) {
  EXPECT_EQ(Math::ToInt32(2.5), 2);
  EXPECT_EQ(Math::ToInt32(3.5), 4);
  EXPECT_EQ(Math::ToInt32(-2.5), -2);
  // The range is judged after rounding: 2147483647.4 comes down to the maximum and fits.
  // 2147483647.5 is a half whose even neighbour is 2147483648, so it overflows below, while
  // -2147483648.5 goes to the even minimum and fits.
  EXPECT_EQ(Math::ToInt32(2147483647.4), kIntMax);
  EXPECT_EQ(Math::ToInt32(-2147483648.5), kIntMin);
  EXPECT_EQ(Math::ToInt64(1.5e15 + 0.5), 1500000000000000);
  for (const double x : {2147483647.5, -2147483649.0, kNaN, kInf}) {
    try {
      Math::ToInt32(x);
      // Reached only if the conversion did not throw. The try block is used so that the message
      // can be checked along with the type.
      ADD_FAILURE() << x;
    } catch (const engine::OverflowError& e) {
      EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
    }
  }
  EXPECT_THROW(Math::ToInt64(9.3e18), engine::OverflowError);
  EXPECT_THROW(Math::ToInt64(-kInf), engine::OverflowError);
}

TEST(MathTest, CastsTruncateAndSaturate) {
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(2.9), 2);
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(-2.9), -2);
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(kNaN), 0);
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(kInf), kIntMax);
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(-kInf), kIntMin);
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(3e9), kIntMax);
  // The fraction is cut off, not rounded, so this is the maximum itself.
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(2147483647.9), kIntMax);
  EXPECT_EQ(Math::SaturatingCast<std::int32_t>(-2147483648.9), kIntMin);
  EXPECT_EQ(Math::SaturatingCast<std::int64_t>(1e19), kLongMax);
  EXPECT_EQ(Math::SaturatingCast<std::int64_t>(-9.3e18), kLongMin);
  // The literal is 2^53 + 1, which a double cannot hold; it is already 9007199254740992 before the
  // cast, which then changes nothing.
  EXPECT_EQ(Math::SaturatingCast<std::int64_t>(9007199254740993.0), 9007199254740992);
  EXPECT_EQ(Math::SaturatingCast<std::uint8_t>(300.0), 255);
  EXPECT_EQ(Math::SaturatingCast<std::uint8_t>(-5.0), 0);
  // Unsigned targets stop at 0 for negative input instead of wrapping to a huge value.
  EXPECT_EQ(Math::SaturatingCast<std::uint64_t>(-1.0), 0u);
  EXPECT_EQ(Math::SaturatingCast<std::uint64_t>(2e19), std::numeric_limits<std::uint64_t>::max());
}

TEST(MathTest, WrappingAndSaturatingIntegerArithmetic) {
  EXPECT_EQ(Math::WrapAdd(kIntMax, 1), kIntMin);
  EXPECT_EQ(Math::WrapSubtract(kIntMin, 1), kIntMax);
  // The product is 2^32, whose low 32 bits are all zero.
  EXPECT_EQ(Math::WrapMultiply(65536, 65536), 0);
  EXPECT_EQ(Math::WrapMultiply(1040, 1000000), 1040000000);
  // 3000000000 exceeds the 32-bit maximum, and taking away 2^32 leaves -1294967296. The product on
  // the line above is under the limit and stays as it is.
  EXPECT_EQ(Math::WrapMultiply(3000, 1000000), -1294967296);

  EXPECT_EQ(Math::SaturatingAdd(kIntMax, 1), kIntMax);
  EXPECT_EQ(Math::SaturatingAdd(kIntMin, -1), kIntMin);
  EXPECT_EQ(Math::SaturatingAdd(5, -3), 2);
  EXPECT_EQ(Math::SaturatingAdd(kLongMax, kLongMax), kLongMax);
  EXPECT_EQ(Math::SaturatingSubtract(kIntMin, 1), kIntMin);
  // Negating the minimum gives 2^31, one more than the maximum, so both this and the
  // multiplication by -1 stop at the maximum.
  EXPECT_EQ(Math::SaturatingSubtract(0, kIntMin), kIntMax);
  EXPECT_EQ(Math::SaturatingMultiply(kIntMin, -1), kIntMax);
  // The true product is 2^40; its sign decides which limit is returned, as the negated case below
  // shows.
  EXPECT_EQ(Math::SaturatingMultiply(1 << 20, 1 << 20), kIntMax);
  EXPECT_EQ(Math::SaturatingMultiply(-(1 << 20), 1 << 20), kIntMin);
  EXPECT_EQ(Math::SaturatingMultiply(std::int64_t{-3}, std::int64_t{4}), -12);
}
