/*
 * Checks the engine's decimal type: exact arithmetic, rounding, conversions and range errors.
 * Inputs are parsed from text and results are mostly compared as text, because equality ignores
 * the number of decimal places while the digits reveal it. Together the tables fix two limits that
 * the rules share, a 96-bit whole-number magnitude and at most 28 places. Where a result exceeds
 * the places it is rounded, and where it exceeds the magnitude it throws.
 */
#include "engine/numeric/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"

using engine::Decimal;
using engine::MidpointRounding;

namespace {

// Parses with the invariant culture, so the point is the decimal separator on any machine.
// Trailing zeros in the text are kept as places, which the tables rely on.
Decimal D(const char* text) {
  return engine::ParseDecimal(text, engine::CultureInfo::Invariant());
}
std::string Text(const Decimal& d) {
  return d.ToInvariantDigits();
}

}  // namespace

TEST(DecimalTest, ArithmeticIsExactAndKeepsScale) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* expected;
  };
  // A sum takes the larger number of places, so -1.5 + 1.5 is 0.0, while a product adds them, so
  // 1.10 * 2 is 2.20. In the rounding rows the exact products are 1.5, 2.5 and 3.5 units of the
  // 28th place, giving 2, 2 and 4. In the last row, 33.55 at the tail would need 33.6 with one
  // place, already above 96 bits, so it falls to the whole number 34.
  const Case cases[] = {
      {"0.1", '+', "0.2", "0.3"},
      {"1.10", '+', "2.205", "3.305"},
      {"-1.5", '+', "1.5", "0.0"},
      {"1", '-', "0.001", "0.999"},
      {"-2", '-', "-2.50", "0.50"},
      {"1.5", '*', "1.5", "2.25"},
      {"1.10", '*', "2", "2.20"},
      {"-0.1", '*', "0.1", "-0.01"},
      {"79228162514264337593543950335", '-', "1", "79228162514264337593543950334"},
      // Beyond 28 places the product rounds, halves to even.
      {"0.0000000000001", '*', "0.0000000000000001", "0.0000000000000000000000000000"},
      {"0.00000000000005", '*', "0.000000000000003", "0.0000000000000000000000000002"},
      {"0.00000000000005", '*', "0.000000000000005", "0.0000000000000000000000000002"},
      {"0.00000000000005", '*', "0.000000000000007", "0.0000000000000000000000000004"},
      // A sum that no longer fits drops places instead.
      {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
      {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
  };
  for (const auto& c : cases) {
    const Decimal a = D(c.a), b = D(c.b);
    // Any operator other than plus or minus is taken as multiplication.
    const Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : a * b;
    EXPECT_EQ(Text(r), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
  }
}

TEST(DecimalTest, DivisionGivesUpToTwentyNineDigitsRoundedToEven) {
  struct Case {
    const char* a;
    const char* b;
    const char* expected;
  };
  // The quotient stops at 28 places or at the 96-bit magnitude, whichever comes first: 10 / 3 has
  // 28 places, but 100 / 3 has room for only 27. A quotient of half a unit in the 28th place
  // rounds to 0, and one and a half units round to 2.
  const Case cases[] = {
      {"1", "3", "0.3333333333333333333333333333"},
      {"2", "3", "0.6666666666666666666666666667"},
      {"10", "3", "3.3333333333333333333333333333"},
      {"100", "3", "33.333333333333333333333333333"},
      {"10", "4", "2.5"},
      {"1.00", "1", "1.00"},
      {"1", "0.001", "1000"},
      {"-1", "8", "-0.125"},
      {"1536", "1024", "1.5"},
      {"99.99", "3", "33.33"},
      {"1", "20000000000000000000000000000", "0"},
      {"3", "20000000000000000000000000000", "0.0000000000000000000000000002"},
      {"79228162514264337593543950335", "10", "7922816251426433759354395033.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(D(c.a) / D(c.b)), c.expected) << c.a << " / " << c.b;
  // A zero divisor is recognised whatever its number of places.
  EXPECT_THROW(D("1") / D("0.00"), engine::DivideByZero);
  EXPECT_THROW(Decimal::MaxValue() / D("0.1"), engine::OverflowError);
}

// The quotient's places: exact at the operands' own places it keeps them, else its trailing zeros go,
// down to plain 0 for a quotient too small for 28 places.
TEST(DecimalTest, InexactQuotientsDropTrailingZeros) {
  struct Case {
    const char* a;
    const char* b;
    const char* expected;
  };
  // The places to keep are the dividend's minus the divisor's, never below zero: 3.00 / 1.5 has
  // one and gives 2.0, 3.0 / 1.5 has none and gives 2. As 1.0 / 8 is not exact at one place, it
  // extends to 0.125. For 7.60 / 2.1 the 28th place happens to be 0, so 27 remain.
  const Case cases[] = {
      {"7.60", "-2.1", "-3.619047619047619047619047619"},
      {"-7.60", "-2.1", "3.619047619047619047619047619"},
      {"1.0", "8", "0.125"},
      {"1", "4", "0.25"},
      {"10.00", "4", "2.50"},
      {"3.00", "1.5", "2.0"},
      {"3.0", "1.5", "2"},
      {"5.5", "0.11", "50"},
      {"0.000", "7", "0.000"},
      {"0", "0.01", "0"},
      {"0.0000000000000000000000000001", "1", "0.0000000000000000000000000001"},
      {"0.0000000000000000000000000001", "2", "0"},
      {"0.0000000000000000000000000001", "3", "0"},
      {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
      {"0.0000000000000000000000000005", "2", "0.0000000000000000000000000002"},
      {"1", "30000000000000000000000000000", "0"},
      {"2", "3", "0.6666666666666666666666666667"},
      {"79228162514264337593543950335", "3", "26409387504754779197847983445"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(D(c.a) / D(c.b)), c.expected) << c.a << " / " << c.b;
}

// A zero product keeps its places only when both magnitudes fit in 32 bits; a product of such two that
// needs more than 47 places is plain 0, while one that needs 29..47 rounds to 28 zero places.
TEST(DecimalTest, ZeroAndTinyProductsTakeTheirPlacesFromTheOperandWidths) {
  struct Case {
    const char* a;
    const char* b;
    const char* expected;
  };
  // The width test looks at the digits without the point: 4529610.5589 counts as 45296105589, over
  // 32 bits, so its zero product is plain 0, while 1.5 counts as 15 and keeps its place.
  // 4294967295 is the last magnitude that fits. With small operands, 23 + 24 = 47 places still
  // rounds to 28 zeros, but 24 + 24 = 48 gives 0. The last two rows have a wide operand and simply
  // round at 28 places.
  const Case cases[] = {
      {"4529610.5589", "0", "0"},
      {"0", "4529610.5589", "0"},
      {"4529610.5589", "0.00", "0"},
      {"1.5", "0", "0.0"},
      {"-1.5", "0.000", "0.0000"},
      {"4294967295", "0.0", "0.0"},
      {"4294967296", "0.0", "0"},
      {"0.00000000000000000000000000", "0.00", "0.0000000000000000000000000000"},
      {"0.00000000000000000000000001", "0.000", "0.0000000000000000000000000000"},
      {"0.00000000000000000000001", "0.000000000000000000000001", "0.0000000000000000000000000000"},
      {"0.000000000000000000000001", "0.000000000000000000000001", "0"},
      {"0.0000000000000000000000000001", "0.0000000000000000000000000001", "0"},
      {"0.1234567890123", "0.0000000000000000000000000001", "0.0000000000000000000000000000"},
      {"12345678901.23", "0.0000000000000000000000000001", "0.0000000000000000012345678901"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(D(c.a) * D(c.b)), c.expected) << c.a << " * " << c.b;
}

TEST(DecimalTest, OverflowIsReported) {
  // Caught by hand because the message text is checked too; the explicit failure covers the case
  // where nothing is thrown.
  try {
    (void)(Decimal::MaxValue() + Decimal(1));
    ADD_FAILURE();
  } catch (const engine::OverflowError& e) {
    EXPECT_STREQ(e.what(), "Value was either too large or too small for a Decimal.");
  }
  EXPECT_THROW((void)(Decimal::MaxValue() * D("1.5")), engine::OverflowError);
  EXPECT_THROW((void)(Decimal::MinValue() - D("1")), engine::OverflowError);
  // The range is symmetric, so negation cannot overflow, unlike that of a two's complement
  // integer.
  EXPECT_EQ(Decimal::MinValue(), -Decimal::MaxValue());
}

TEST(DecimalTest, ComparisonIgnoresScale) {
  EXPECT_EQ(D("1.10"), D("1.1"));
  EXPECT_EQ(D("0.000"), Decimal());
  // Negating zero must still compare equal to zero, so a sign on zero cannot take part in the
  // comparison.
  EXPECT_EQ(-D("0"), Decimal());
  EXPECT_LT(D("1.1"), D("1.11"));
  EXPECT_LT(D("-2"), D("1"));
  // Places must be aligned before digits are compared: 2.5 becomes 25000 against 24999. Comparing
  // the raw 25 with 24999 would reverse the order.
  EXPECT_LT(D("-2.5"), D("-2.4999"));
  EXPECT_GT(Decimal::MaxValue(), D("79228162514264337593543950334"));
  // Too many digits for 96 bits: the text rounds to the whole number.
  EXPECT_EQ(D("79228162514264337593543950334.9"), Decimal::MaxValue());
}

// Conversion from binary floating point goes through the value's 15 (7) significant digits.
TEST(DecimalTest, FromDoubleAndFloatTakeTheShortDigits) {
  // The volatile read keeps the product below from being computed at compile time, so the run-time
  // float multiplication is what gets converted.
  const volatile float hundred = 100.0f;
  EXPECT_EQ(Text(Decimal::FromFloat(0.53f)), "0.53");
  EXPECT_EQ(Text(Decimal::FromFloat(0.15f * hundred)), "15");
  EXPECT_EQ(Text(Decimal::FromDouble(0.1)), "0.1");
  EXPECT_EQ(Text(Decimal::FromDouble(0.1 + 0.2)), "0.3");
  EXPECT_EQ(Text(Decimal::FromDouble(1.0 / 3)), "0.333333333333333");
  EXPECT_EQ(Text(Decimal::FromDouble(-123.456)), "-123.456");
  EXPECT_EQ(Text(Decimal::FromDouble(1e20)), "100000000000000000000");
  // Limits at the two ends differ: too small a value rounds at the 28th place, here 1.5 units to
  // 2, and finally to 0, while too large a value, NaN or infinity throws.
  EXPECT_EQ(Text(Decimal::FromDouble(1.5e-28)), "0.0000000000000000000000000002");
  EXPECT_EQ(Text(Decimal::FromDouble(1e-30)), "0");
  EXPECT_THROW(Decimal::FromDouble(1e29), engine::OverflowError);
  EXPECT_THROW(Decimal::FromDouble(std::nan("")), engine::OverflowError);
  EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), engine::OverflowError);

  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  // The 28 digits kept for one third are more than a double can hold, so converting back gives the
  // same double as dividing directly, and exact equality is justified.
  EXPECT_EQ((D("1") / D("3")).ToDouble(), 1.0 / 3);
  EXPECT_EQ(D("-2.5").ToFloat(), -2.5f);
  EXPECT_EQ(Decimal::MaxValue().ToDouble(), 79228162514264337593543950335.0);
}

// A float becomes seven significant digits, the last rounded half to even on the float's exact value,
// then loses up to six trailing zeros; a value that rounds up to eight digits keeps one of them.
TEST(DecimalTest, FromFloatRoundsToSevenDigitsHalfToEven) {
  struct Case {
    float value;
    const char* expected;
  };
  // The float 0.0001f lies slightly below 0.0001, so its seven digits 9999999.7 round up to
  // 10000000. Dropping six zeros leaves 10, hence 0.00010. The float nearest 123456789 is
  // 123456792, which gives 1234568 and two filler zeros. At 7.2342988e-23 the 28-place limit cuts
  // in as well, and the zero it produces is dropped.
  const Case cases[] = {
      {0.0001f, "0.00010"},
      {0.001f, "0.001"},
      {0.1f, "0.1"},
      {2.5f, "2.5"},
      {1234.5f, "1234.5"},
      {-4256452.5f, "-4256452"},
      {4256453.5f, "4256454"},
      {1e6f, "1000000"},
      {1e7f, "10000000"},
      {123456789.0f, "123456800"},
      {7.2342988e-23f, "0.000000000000000000000072343"},
      {1e-28f, "0.0000000000000000000000000001"},
      {4e-29f, "0"},
      {1e-30f, "0"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {7.9228157e28f, "79228160000000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(Decimal::FromFloat(c.value)), c.expected) << c.value;
  // This float is 2^96, one more than the largest decimal. Its seven digits, 7.922816e28, would
  // fit, so the range must be judged on the value before rounding; the last row above has the same
  // digits and is accepted.
  EXPECT_THROW(Decimal::FromFloat(7.9228163e28f), engine::OverflowError);
  EXPECT_THROW(Decimal::FromFloat(-std::numeric_limits<float>::max()), engine::OverflowError);
}

TEST(DecimalTest, RoundingOperations) {
  struct Case {
    const char* value;
    int decimals;
    MidpointRounding mode;
    const char* expected;
  };
  // The mode matters only on an exact midpoint: 1.005 to two places is 1.00 or 1.01, while 2.51
  // goes to 3 regardless. Rounding never adds places, so 1.2 stays 1.2, and a result of zero shows
  // no sign.
  const Case cases[] = {
      {"2.5", 0, MidpointRounding::ToEven, "2"},
      {"3.5", 0, MidpointRounding::ToEven, "4"},
      {"2.5", 0, MidpointRounding::AwayFromZero, "3"},
      {"-2.5", 0, MidpointRounding::AwayFromZero, "-3"},
      {"2.51", 0, MidpointRounding::ToEven, "3"},
      {"1.005", 2, MidpointRounding::ToEven, "1.00"},
      {"1.005", 2, MidpointRounding::AwayFromZero, "1.01"},
      {"1.015", 2, MidpointRounding::ToEven, "1.02"},
      {"1.2", 2, MidpointRounding::ToEven, "1.2"},
      {"-0.4", 0, MidpointRounding::ToEven, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Text(Decimal::Round(D(c.value), c.decimals, c.mode)), c.expected)
        << c.value << " " << c.decimals;
  // The limit is 28 places, the most a value can hold.
  EXPECT_THROW(Decimal::Round(D("1"), 29), engine::ArgumentOutOfRange);

  struct Whole {
    const char* value;
    const char* floor;
    const char* ceiling;
    const char* truncated;
  };
  // Negative values tell the three apart: floor moves -0.01 to -1, while ceiling and truncation
  // give an unsigned 0. Whole inputs lose their places, so 2.00 becomes 2.
  const Whole wholes[] = {
      {"-1.5", "-2", "-1", "-1"},
      {"1.5", "1", "2", "1"},
      {"2.00", "2", "2", "2"},
      {"-0.01", "-1", "0", "0"},
  };
  for (const auto& w : wholes) {
    EXPECT_EQ(Text(Decimal::Floor(D(w.value))), w.floor) << w.value;
    EXPECT_EQ(Text(Decimal::Ceiling(D(w.value))), w.ceiling) << w.value;
    EXPECT_EQ(Text(Decimal::Truncate(D(w.value))), w.truncated) << w.value;
  }
  // A price divided by a factor and raised to the next cent, less one cent.
  EXPECT_EQ(Text(Decimal::Ceiling(D("9.99") / D("0.7")) - D("0.01")), "14.99");
}

TEST(DecimalTest, IntegerConversionsTruncateAndCheckRange) {
  // The magnitude of the smallest 64-bit integer is one above the largest, so both directions must
  // handle it without negating it as a signed integer.
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToInt64(),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Text(Decimal(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
  EXPECT_EQ(D("2.9").ToInt64(), 2);
  EXPECT_EQ(D("-2.9").ToInt32(), -2);
  // The fraction is cut before the range is checked, so this value passes although it lies below
  // the 32-bit minimum.
  EXPECT_EQ(D("-2147483648.7").ToInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_THROW(D("2147483648").ToInt32(), engine::OverflowError);
  EXPECT_THROW(D("9223372036854775808").ToInt64(), engine::OverflowError);
  EXPECT_THROW(Decimal::FromParts(1, 29, false), engine::ArgumentOutOfRange);
  // The parts are the digits as an integer, the number of places and the sign: 110 with two places
  // is 1.10, its trailing zero kept.
  EXPECT_EQ(Text(Decimal::FromParts(110, 2, true)), "-1.10");
}
