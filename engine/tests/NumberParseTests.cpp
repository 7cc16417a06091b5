/*
 * Pins which texts the number and Boolean parsers accept, what value they yield and which error
 * they raise. Tables pair a text with a culture or style set and run it through the throwing
 * parser, the Try form or both. Two failures are kept apart: FormatError for text with the wrong
 * shape, OverflowError for well-formed text whose value the type cannot hold. Where the Try forms
 * are checked on failure, they report false, and the tables also require the output to be reset to
 * zero.
 */
#include "engine/numeric/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/Exception.h"

using engine::CultureInfo;
using engine::NumberStyles;

namespace number_parse_tests {

const CultureInfo& Inv() {
  return CultureInfo::Invariant();
}
// The contrast to the invariant culture: a comma as the decimal mark and a no-break space between
// groups.
const CultureInfo& Ru() {
  return *CultureInfo::Find("ru-RU");
}

enum class Outcome { Ok, Format, Overflow };

// Turns the result of a throwing call into a value that a table can list. The parsed number leaves
// through the callable's capture. Another exception type is not caught here and fails the test.
// The format message is common to the number parsers and is compared here; the overflow text names
// the target type, so callers compare it themselves.
template <class F>
Outcome OutcomeOf(F&& parse) {
  try {
    parse();
    return Outcome::Ok;
  } catch (const engine::FormatError& e) {
    EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    return Outcome::Format;
  } catch (const engine::OverflowError&) {
    return Outcome::Overflow;
  }
}


TEST(NumberParseTest, Integers) {
  struct Case {
    const char* text;
    Outcome outcome;
    std::int32_t value;
  };
  // For rows that fail, the value is 0 because the Try form must leave that behind. The limits are
  // asymmetric: -2147483648 fits while +2147483648 overflows. White space is accepted around the
  // number but not between the sign and the digits.
  const Case cases[] = {
      {"42", Outcome::Ok, 42},
      {" \t42\r\n", Outcome::Ok, 42},
      {"+7", Outcome::Ok, 7},
      {"-0", Outcome::Ok, 0},
      {"007", Outcome::Ok, 7},
      {"2147483647", Outcome::Ok, 2147483647},
      {"-2147483648", Outcome::Ok, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", Outcome::Overflow, 0},
      {"-2147483649", Outcome::Overflow, 0},
      {"2.5", Outcome::Format, 0},
      {"", Outcome::Format, 0},
      {"  ", Outcome::Format, 0},
      {"-", Outcome::Format, 0},
      {"1 2", Outcome::Format, 0},
      {"--1", Outcome::Format, 0},
      {"+-1", Outcome::Format, 0},
      {"- 1", Outcome::Format, 0},
      {"12a", Outcome::Format, 0},
      {"0x10", Outcome::Format, 0},
      {"1,000", Outcome::Format, 0},
      {"\u00A012", Outcome::Format, 0},               // no-break space is not white space here
      {"\u0663", Outcome::Format, 0},                 // an Arabic-Indic digit
      {"99999999999999999999x", Outcome::Format, 0},  // the format is checked before the range
  };
  for (const auto& c : cases) {
    // -1 is not an expected value in this table, so an output that was never written shows up as a
    // mismatch.
    std::int32_t parsed = -1;
    EXPECT_EQ(OutcomeOf([&] { parsed = engine::ParseInt32(c.text, Inv()); }), c.outcome)
        << '"' << c.text << '"';
    // After an exception the assignment has not happened, so there is no parsed value to compare.
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(parsed, c.value) << c.text;
    }
    std::int32_t tried = -1;
    EXPECT_EQ(engine::TryParseInt32(c.text, Inv(), tried), c.outcome == Outcome::Ok) << c.text;
    EXPECT_EQ(tried, c.value) << c.text;
  }
  std::int64_t big = 0;
  EXPECT_TRUE(engine::TryParseInt64("9223372036854775807", Inv(), big));
  EXPECT_EQ(big, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(engine::ParseInt64("-9223372036854775808", Inv()), std::numeric_limits<std::int64_t>::min());
  try {
    engine::ParseInt64("9223372036854775808", Inv());
    ADD_FAILURE();
  } catch (const engine::OverflowError& e) {
    EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int64.");
  }
  try {
    engine::ParseInt32("3000000000", Inv());
    ADD_FAILURE();
  } catch (const engine::OverflowError& e) {
    EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
  }
  // The same text is a format error in the table above; adding the thousands flag is what admits
  // the comma.
  EXPECT_EQ(engine::ParseInt32("1,000", Inv(), NumberStyles::Integer | NumberStyles::AllowThousands), 1000);
}

TEST(NumberParseTest, Doubles) {
  const std::string nb = "\u00A0";
  // The text is a std::string because some rows are joined with the no-break space at run time.
  struct Case {
    std::string text;
    const CultureInfo* culture;
    NumberStyles styles;
    std::optional<double> value;  // empty: FormatError
  };
  const auto F = NumberStyles::Float;
  const auto FT = NumberStyles::FloatAndThousands;
  // Group marks are skipped without checking group sizes, so "1,5" with thousands allowed reads as
  // 15. They still need a digit before them and may not follow the decimal mark. In ru-RU an
  // ordinary space works as a group mark too. A value too small for a double, such as 1e-400,
  // becomes 0 and is not an error. The infinity names are case-sensitive, and ru-RU takes both the
  // word and the symbol.
  const Case cases[] = {
      {"1.5", &Inv(), F, 1.5},
      {"  -3.25e2  ", &Inv(), F, -325.0},
      {"1E-3", &Inv(), F, 0.001},
      {"+.5", &Inv(), F, 0.5},
      {"5.", &Inv(), F, 5.0},
      {"0.1", &Inv(), F, 0.1},
      {"0.30000000000000004", &Inv(), F, 0.1 + 0.2},
      {"0.1000000000000000055511151231257827021181583404541015625", &Inv(), F, 0.1},
      {"1e-400", &Inv(), F, 0.0},
      {"4.9406564584124654e-324", &Inv(), F, 5e-324},
      {"1,5", &Inv(), F, std::nullopt},
      {"1,5", &Inv(), FT, 15.0},
      {"1,234.5", &Inv(), FT, 1234.5},
      {",5", &Inv(), FT, std::nullopt},
      {"1.2,3", &Inv(), FT, std::nullopt},
      {"1,5", &Ru(), F, 1.5},
      {"1.5", &Ru(), F, std::nullopt},
      {"1" + nb + "234,5", &Ru(), FT, 1234.5},
      {"1 234,5", &Ru(), FT, 1234.5},
      {"1 234,5", &Ru(), F, std::nullopt},
      {".", &Inv(), F, std::nullopt},
      {"e5", &Inv(), F, std::nullopt},
      {"1e", &Inv(), F, std::nullopt},
      {"1e+", &Inv(), F, std::nullopt},
      {"1.5.2", &Inv(), F, std::nullopt},
      {"", &Inv(), F, std::nullopt},
      {"Infinity", &Inv(), F, std::numeric_limits<double>::infinity()},
      {" -Infinity ", &Ru(), F, -std::numeric_limits<double>::infinity()},
      {"\u221E", &Ru(), F, std::numeric_limits<double>::infinity()},
      {"+Infinity", &Inv(), F, std::numeric_limits<double>::infinity()},
      {"infinity", &Inv(), F, std::nullopt},
  };
  for (const auto& c : cases) {
    double tried = -1;
    const bool ok = engine::TryParseDouble(c.text, *c.culture, tried, c.styles);
    EXPECT_EQ(ok, c.value.has_value()) << '"' << c.text << "\" " << c.culture->name;
    // A failed row expects 0 here, which proves that the initial -1 was overwritten.
    EXPECT_EQ(tried, c.value.value_or(0.0)) << '"' << c.text << "\" " << c.culture->name;
    if (!c.value) {
      EXPECT_THROW(engine::ParseDouble(c.text, *c.culture, c.styles), engine::FormatError) << c.text;
    }
  }
  // NaN is unequal to itself, so it cannot be a row in the table.
  EXPECT_TRUE(std::isnan(engine::ParseDouble("NaN", Inv())));
  try {
    // A finite text beyond the range is an overflow and does not turn into infinity, although the
    // word Infinity is accepted.
    engine::ParseDouble("1e400", Inv());
    ADD_FAILURE();
  } catch (const engine::OverflowError& e) {
    EXPECT_STREQ(e.what(), "Value was either too large or too small for a Double.");
  }
  double out = 1;
  EXPECT_FALSE(engine::TryParseDouble("-1e309", Inv(), out));
}

// 16777217 lies midway between two floats and goes to the even one, 16777216. The long text is
// slightly more than halfway from 1 to the next float, so it must round up; as a double it would
// become the exact midpoint, which then falls back to 1.
TEST(NumberParseTest, FloatsRoundOnceToSinglePrecision) {
  EXPECT_EQ(engine::ParseFloat("0.1", Inv()), 0.1f);
  EXPECT_EQ(engine::ParseFloat("16777217", Inv()), 16777216.0f);
  EXPECT_EQ(engine::ParseFloat("16777219", Inv()), 16777220.0f);
  // Through double this would round twice and land on the other neighbour.
  EXPECT_EQ(engine::ParseFloat("1.00000005960464477550", Inv()), 1.00000011920928955f);
  // The usual short text of the largest float must still read as that float, while 3.5e38 is
  // beyond it.
  EXPECT_EQ(engine::ParseFloat("3.4028235e38", Inv()), std::numeric_limits<float>::max());
  EXPECT_EQ(engine::ParseFloat("2,5", Ru()), 2.5f);
  EXPECT_THROW(engine::ParseFloat("3.5e38", Inv()), engine::OverflowError);
}

TEST(NumberParseTest, Decimals) {
  const std::string nb = "\u00A0";
  struct Case {
    std::string text;
    const CultureInfo* culture;
    const char* expected;  // nullptr: FormatError
  };
  // Trailing zeros are kept, so 1.50 has two places. At most 28 places survive, and ties there go
  // to the even digit: a final 25 becomes 2 and a final 35 becomes 4. This differs from the
  // half-away rounding used when decimals are formatted.
  const Case cases[] = {
      {"1.50", &Inv(), "1.50"},
      {" -0.001 ", &Inv(), "-0.001"},
      {"1,234.5", &Inv(), "1234.5"},
      {".5", &Inv(), "0.5"},
      {"-0", &Inv(), "0"},
      {"1" + nb + "234,5", &Ru(), "1234.5"},
      {"1 234,5", &Ru(), "1234.5"},
      {"79228162514264337593543950335", &Inv(), "79228162514264337593543950335"},
      {"0.12345678901234567890123456789", &Inv(), "0.1234567890123456789012345679"},
      {"0.00000000000000000000000000025", &Inv(), "0.0000000000000000000000000002"},
      {"0.00000000000000000000000000035", &Inv(), "0.0000000000000000000000000004"},
      {"1e5", &Inv(), nullptr},
      {"1.2.3", &Inv(), nullptr},
      {"abc", &Inv(), nullptr},
  };
  for (const auto& c : cases) {
    engine::Decimal d;
    const bool ok = engine::TryParseDecimal(c.text, *c.culture, d);
    EXPECT_EQ(ok, c.expected != nullptr) << c.text;
    if (c.expected) {
      // Comparing digits instead of values also checks the scale, since 1.5 and 1.50 are
      // numerically equal.
      EXPECT_EQ(d.ToInvariantDigits(), c.expected) << c.text;
    }
  }
  // One more than the largest decimal, which the table accepts.
  EXPECT_THROW(engine::ParseDecimal("79228162514264337593543950336", Inv()), engine::OverflowError);
  EXPECT_THROW(engine::ParseDecimal("1e5", Inv()), engine::FormatError);
  // Exponents are refused by default and need their own flag; 1.5e3 then expands to plain digits.
  EXPECT_EQ(engine::ParseDecimal("1.5e3", Inv(), NumberStyles::Number | NumberStyles::AllowExponent)
                .ToInvariantDigits(),
            "1500");
}

// The Number style takes a sign after the digits; integers take a fraction when it is all zeros.
TEST(NumberParseTest, NumberStyleTakesTrailingSignsAndZeroFractionsOfIntegers) {
  // Fixes the raw values of the combined styles, so renumbering a flag is noticed here even if
  // parsing still agrees with itself.
  EXPECT_EQ(static_cast<unsigned>(NumberStyles::Number), 111u);
  EXPECT_EQ(static_cast<unsigned>(NumberStyles::Integer), 7u);
  EXPECT_EQ(static_cast<unsigned>(NumberStyles::Float), 167u);
  const auto N = NumberStyles::Number;
  const auto trailingOnly = NumberStyles::AllowTrailingSign;
  struct Case {
    const char* text;
    NumberStyles styles;
    Outcome outcome;
    std::int32_t value;
  };
  // White space before a trailing sign needs the white-space flags: " 1 - " passes as Number, but
  // "1 -" fails when the trailing sign alone is allowed. One sign is the limit, so "-1-" is
  // malformed. A fraction that is not zero, as in 10000.5, is an overflow and not a format error,
  // because the text is a valid number that an integer cannot hold.
  const Case cases[] = {
      {"1-", N, Outcome::Ok, -1},
      {"1+", N, Outcome::Ok, 1},
      {" 1 - ", N, Outcome::Ok, -1},
      {"1-", trailingOnly, Outcome::Ok, -1},
      {"1 -", trailingOnly, Outcome::Format, 0},
      {"-1-", N, Outcome::Format, 0},
      {"+1-", N, Outcome::Format, 0},
      {"1--", N, Outcome::Format, 0},
      {"1-", NumberStyles::Integer, Outcome::Format, 0},
      {"-", N, Outcome::Format, 0},
      {"10000.0", N, Outcome::Ok, 10000},
      {"10000.", N, Outcome::Ok, 10000},
      {".0", N, Outcome::Ok, 0},
      {"-0.000", N, Outcome::Ok, 0},
      {"1,000.00-", N, Outcome::Ok, -1000},
      {"2147483647.0", N, Outcome::Ok, 2147483647},
      {"-2147483648.00", N, Outcome::Ok, std::numeric_limits<std::int32_t>::min()},
      {"2147483648.0", N, Outcome::Overflow, 0},
      {"10000.5", N, Outcome::Overflow, 0},
      {"0.01", N, Outcome::Overflow, 0},
      {"10000.0", NumberStyles::Integer, Outcome::Format, 0},
      {"1.0.0", N, Outcome::Format, 0},
      {".", N, Outcome::Format, 0},
  };
  for (const auto& c : cases) {
    std::int32_t parsed = -1;
    EXPECT_EQ(OutcomeOf([&] { parsed = engine::ParseInt32(c.text, Inv(), c.styles); }), c.outcome)
        << '"' << c.text << '"';
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(parsed, c.value) << c.text;
    }
  }
  EXPECT_EQ(engine::ParseInt64("9223372036854775807.000", Inv(), N), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(engine::ParseInt32("5-", Ru(), N), -5);
  // Decimals accept a trailing sign by default; doubles refuse it below unless the flag is added.
  EXPECT_EQ(engine::ParseDecimal("1.50-", Inv()).ToInvariantDigits(), "-1.50");
  EXPECT_EQ(engine::ParseDecimal("0-", Inv()).ToInvariantDigits(), "0");
  EXPECT_THROW(engine::ParseDecimal("-1-", Inv()), engine::FormatError);
  EXPECT_THROW(engine::ParseDouble("1-", Inv()), engine::FormatError);
  EXPECT_EQ(engine::ParseDouble("2.5-", Inv(), NumberStyles::Float | trailingOnly), -2.5);
}

// Digits that are all zeros read as +0 whatever sign stands before or after them; a value that is not
// zero keeps its sign, down to the smallest.
TEST(NumberParseTest, ZeroDigitsReadAsPositiveZero) {
  for (const char* text : {"-0", "-0.0", "-.000", "-0e5", "  -0  ", "+0", "0", "00"}) {
    const double d = engine::ParseDouble(text, Inv());
    EXPECT_EQ(d, 0.0) << text;
    // The equality above cannot tell -0.0 from 0.0, so the sign bit is tested separately.
    EXPECT_FALSE(std::signbit(d)) << text;
    const float f = engine::ParseFloat(text, Inv());
    EXPECT_FALSE(std::signbit(f)) << text;
  }
  // Shows the effect on arithmetic: dividing by a negative zero would give negative infinity.
  EXPECT_EQ(1.0 / engine::ParseDouble("-0", Inv()), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(std::signbit(engine::ParseDouble("-0,0", Ru())));
  EXPECT_FALSE(std::signbit(engine::ParseDouble("0-", Inv(), NumberStyles::Float | NumberStyles::AllowTrailingSign)));
  // The smallest denormal is not zero, so its minus must survive.
  EXPECT_TRUE(std::signbit(engine::ParseDouble("-4.9406564584124654e-324", Inv())));
  EXPECT_EQ(engine::ParseDouble("-0.5", Inv()), -0.5);
}

TEST(NumberParseTest, Booleans) {
  // Case and surrounding white space do not matter, but the whole word is required: T, 1 and true1
  // are refused.
  for (const char* yes : {"True", "true", " TRUE\t", "tRuE"}) EXPECT_TRUE(engine::ParseBool(yes)) << yes;
  for (const char* no : {"False", " false ", "FALSE"}) EXPECT_FALSE(engine::ParseBool(no)) << no;
  for (const char* bad : {"", "yes", "1", "T", "true1"}) {
    // Starts as true so that the reset to false on failure is visible.
    bool v = true;
    EXPECT_FALSE(engine::TryParseBool(bad, v)) << bad;
    EXPECT_FALSE(v);
    try {
      engine::ParseBool(bad);
      ADD_FAILURE() << bad;
    } catch (const engine::FormatError& e) {
      EXPECT_STREQ(e.what(), "String was not recognized as a valid Boolean.");
    }
  }
}

}  // namespace number_parse_tests
