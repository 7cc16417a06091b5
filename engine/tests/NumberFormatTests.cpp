/*
 * Pins the exact text FormatNumber and ColorToHex produce for floating-point, integer, decimal and
 * colour input. Most tests are tables of value, format and expected text run through one helper
 * under a given culture; rows that need another type or culture are checked singly. The tables
 * share one rounding model: a double or float is first cut to its short digit count, then rounded
 * half away from zero at the last place the format shows. Refused formats are checked by exception
 * type, and in places by message too.
 */
#include "engine/numeric/NumberFormat.h"

#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <limits>

#include "engine/Exception.h"
#include "engine/numeric/NumberParse.h"

using engine::CultureInfo;
using engine::Decimal;
using engine::FormatNumber;

namespace number_format_tests {

const CultureInfo& Inv() {
  return CultureInfo::Invariant();
}
// Dereferences the lookup result directly, so a test must pass a name that Find knows.
const CultureInfo& Culture(const char* name) {
  return *CultureInfo::Find(name);
}

// The group mark expected for ru-RU and fr-FR; it looks like a space in test output but does not
// compare equal to one.
constexpr const char* kNbsp = "\u00A0";

// One row of a table. T matters beyond storage: it selects how the number is formatted, so 0.1f in
// a Case<float> gets seven digits where a double gets fifteen.
template <class T>
struct Case {
  T value;
  const char* format;
  const char* expected;
};

// Takes the array by reference so that its length is deduced and no row can be left out by a wrong
// count. A mismatch is reported without stopping, with the value, format and culture that identify
// the row.
template <class T, std::size_t N>
void ExpectAll(const Case<T> (&cases)[N], const CultureInfo& culture) {
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.format, culture), c.expected)
        << "value " << c.value << " format \"" << c.format << "\" culture \"" << culture.name << "\"";
}


// The vectors that decide which runtime flavour the texts follow: 15/7 significant digits first, then
// half away from zero at the format's last digit.
TEST(NumberFormatTest, FlavourVectors) {
  const volatile float hundred = 100.0f;  // keep the product in single precision at run time
  // The single-precision product is slightly above 15 (its round-trip text is 15.000001), and
  // seven digits hide the excess.
  const float critChance = 0.15f * hundred;
  const volatile float one = 1.0f;
  const double sum = 0.1 + 0.2;
  // 999.999 rounds up through all its digits, so the text gains a place and becomes 1000.
  const double ratio = 999999 / 1000.0;

  EXPECT_EQ(FormatNumber(critChance, "", Inv()), "15");
  EXPECT_EQ(FormatNumber(one / 3.0f, "", Inv()), "0.3333333");
  EXPECT_EQ(FormatNumber(sum, "", Inv()), "0.3");
  EXPECT_EQ(FormatNumber(ratio, "0", Inv()), "1000");

  // The 1.005 row shows the two stages. The stored double is slightly below 1.005, so rounding it
  // directly to two places would give 1.00; cutting to 15 digits first restores 1.005, and the
  // half then goes away from zero to 1.01. The 1e14 and 1e15 rows, and 1e-4 and 1e-5, mark where
  // plain digits give way to an exponent.
  const Case<double> doubles[] = {
      {0.125, "F2", "0.13"},   {2.5, "F0", "3"},
      {2.5, "0", "3"},         {1.005, "F2", "1.01"},
      {999.95, "0.#", "1000"}, {1e15, "", "1E+15"},
      {1e-5, "", "1E-05"},     {1e16, "0.##E0", "1E16"},
      {0.0, "###,###", ""},    {12.345, "0.##", "12.35"},
      {2.25, "F1", "2.3"},     {-2.5, "0", "-3"},
      {0.5, "F0", "1"},        {1e14, "", "100000000000000"},
      {1e-4, "", "0.0001"},
  };
  ExpectAll(doubles, Inv());
  EXPECT_EQ(FormatNumber(1e7f, "", Inv()), "1E+07");
  // The precision of D counts digits without the sign, so -5 is padded to 05 and then signed.
  EXPECT_EQ(FormatNumber(-5, "D2", Inv()), "-05");
}

TEST(NumberFormatTest, DefaultTextOfDoubles) {
  // Negative zero loses its sign. 999999999999999.9 has sixteen digits, so cutting to fifteen
  // carries it to 1E+15, which also crosses into exponent form. The case of the format letter
  // decides the case of the exponent letter, as the g row shows.
  const Case<double> cases[] = {
      {0.0, "", "0"},
      {-0.0, "", "0"},
      {1.0 / 3, "", "0.333333333333333"},
      {2.0 / 3, "G", "0.666666666666667"},
      {-1.5, "", "-1.5"},
      {123456789012345678.0, "", "1.23456789012346E+17"},
      {999999999999999.9, "", "1E+15"},
      {std::numeric_limits<double>::max(), "", "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "", "4.94065645841247E-324"},
      {0.00012345, "", "0.00012345"},
      {0.000012345, "g", "1.2345e-05"},
  };
  ExpectAll(cases, Inv());
}

TEST(NumberFormatTest, DefaultTextOfFloatsUsesSevenDigits) {
  // 1234567 fits in seven digits and stays plain, while 12345678 needs eight and switches to an
  // exponent with its last digits rounded: 1.234568E+07.
  const Case<float> cases[] = {
      {0.1f, "", "0.1"},
      {16777216.0f, "", "1.677722E+07"},
      {1234567.0f, "", "1234567"},
      {12345678.0f, "", "1.234568E+07"},
      {3.4028235e38f, "", "3.402823E+38"},
      {-0.0001f, "", "-0.0001"},
      // Exact ties of the shortened digits go away from zero, like any other rounding here.
      {123456.25f, "", "123456.3"},
      {1048576.5f, "", "1048577"},
  };
  ExpectAll(cases, Inv());
}

// The short text is kept when parsing it returns the same value. Otherwise the digits widen, to 17
// for a double and 9 for a float: 0.1 stays 0.1, but a float third needs 0.333333343.
TEST(NumberFormatTest, RoundTripWidensOnlyWhenTheShortTextDoesNotReadBack) {
  const volatile float hundred = 100.0f;
  const volatile float one = 1.0f;
  EXPECT_EQ(FormatNumber(0.1, "R", Inv()), "0.1");
  EXPECT_EQ(FormatNumber(0.1 + 0.2, "R", Inv()), "0.30000000000000004");
  EXPECT_EQ(FormatNumber(1.0 / 3, "R", Inv()), "0.33333333333333331");
  EXPECT_EQ(FormatNumber(1e15, "r", Inv()), "1E+15");
  EXPECT_EQ(FormatNumber(0.1f, "R", Inv()), "0.1");
  EXPECT_EQ(FormatNumber(0.15f * hundred, "R", Inv()), "15.000001");
  EXPECT_EQ(FormatNumber(one / 3.0f, "R", Inv()), "0.333333343");
  // A float cannot hold 16777217, so the literal is already 16777216. Its seven-digit text,
  // 1.677722E+07, would read back as 16777220, so the wider digits are used.
  EXPECT_EQ(FormatNumber(16777217.0f, "R", Inv()), "16777216");
  // Closes the loop through ParseDouble, including the smallest denormal and the largest finite
  // double, where a lost digit would change the value or overflow.
  for (const double v : {0.1 + 0.2, 1.0 / 3, 123.456, 5e-324, 1.7976931348623157e308, 2.0 / 3 * 1e-100}) {
    const auto text = FormatNumber(v, "R", Inv());
    EXPECT_EQ(engine::ParseDouble(text, Inv()), v) << text;
  }
}

TEST(NumberFormatTest, StandardFormatsOfDoubles) {
  // For G the precision also moves the exponent threshold: 1e15 is plain under G16, though the
  // default text uses an exponent. E pads its exponent to three digits where G uses two. F0 of
  // -0.4 rounds to zero and drops the minus. P multiplies by 100 before rounding, so 0.155 becomes
  // 15.5 and then 16 %.
  const Case<double> cases[] = {
      {123.456, "G2", "1.2E+02"},
      {123.456, "G4", "123.5"},
      {0.000012345, "G3", "1.23E-05"},
      {1e15, "G16", "1000000000000000"},
      {0.1, "G17", "0.10000000000000001"},
      {1234.5678, "F", "1234.57"},
      {1234.5678, "F0", "1235"},
      {-0.4, "F0", "0"},
      {1e20, "F0", "100000000000000000000"},
      {0.001, "F5", "0.00100"},
      {1234.5678, "N", "1,234.57"},
      {1234.5678, "n0", "1,235"},
      {-1234.5, "N1", "-1,234.5"},
      {1234567.891, "N3", "1,234,567.891"},
      {0.5, "N0", "1"},
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "e2", "1.23e+003"},
      {0.0, "E2", "0.00E+000"},
      {-0.00012, "E1", "-1.2E-004"},
      {0.1234, "P", "12.34 %"},
      {0.155, "P0", "16 %"},
      {-0.5, "P0", "-50 %"},
      {1234.5, "P0", "123,450 %"},
  };
  ExpectAll(cases, Inv());
}

TEST(NumberFormatTest, StandardFormatsOfIntegers) {
  // Hexadecimal shows the two's complement bits at the width of the type: -1 is eight Fs as an
  // int, sixteen as a 64-bit value and four as a 16-bit one. Widening a value before formatting
  // would therefore change its text.
  const Case<int> ints[] = {
      {0, "", "0"},
      {-42, "", "-42"},
      {-5, "D2", "-05"},
      {42, "D5", "00042"},
      {7, "d", "7"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},
      {12345, "G2", "1.2E+04"},
      {123456789, "N0", "123,456,789"},
      {5, "F2", "5.00"},
      {5, "P0", "500 %"},
      {-1234, "N", "-1,234.00"},
      {1234, "E2", "1.23E+003"},
  };
  ExpectAll(ints, Inv());
  const Case<std::int64_t> longs[] = {
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::min(), "D20", "-09223372036854775808"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {1000000000000, "N0", "1,000,000,000,000"},
  };
  ExpectAll(longs, Inv());
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), "", Inv()), "18446744073709551615");
  // The magnitude 2147483648 does not fit in an int32, so plain negation cannot be used to get the
  // digits.
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::int32_t>::min(), "D", Inv()), "-2147483648");
  EXPECT_EQ(FormatNumber(static_cast<std::int16_t>(-1), "X", Inv()), "FFFF");
  // A byte must be formatted as the number 200, not as a character.
  EXPECT_EQ(FormatNumber(static_cast<unsigned char>(200), "x", Inv()), "c8");
}

TEST(NumberFormatTest, CustomPatterns) {
  // Commas at the end of the integer part scale by a thousand each: 1500000 under "0,," is 1.5,
  // shown as 2. In "#,##0," the inner comma groups and the last one scales. The integer places
  // before E set the mantissa width, so 12345 under "00.00E+00" is 12.345 and then 12.35E+03. An E
  // with no digit place after it is plain text. A lone # shows nothing for zero.
  const Case<double> cases[] = {
      {1234.5678, "0.00", "1234.57"},
      {1234.5678, "#,##0.0", "1,234.6"},
      {1234.5678, "00000", "01235"},
      {12.3, "0000.00", "0012.30"},
      {1234567.0, "#,##0", "1,234,567"},
      {1234567.0, "###,###", "1,234,567"},
      {1234567.0, "#,#", "1,234,567"},
      {123456.0, "0", "123456"},
      {1500000.0, "0,,", "2"},
      {1234.0, "0,", "1"},
      {1234567.0, "#,##0,", "1,235"},
      {0.5, "0%", "50%"},
      {0.1234, "0.0%", "12.3%"},
      {0.1234, "0.0\u2030", "123.4\u2030"},
      {0.0, "#", ""},
      {0.0, "0.##", "0"},
      {0.001, "0.##", "0"},
      {10.0, "#.##", "10"},
      {0.5, "#.##", ".5"},
      {1.5, "0", "2"},
      {0.5, "0", "1"},
      {-0.4, "0", "0"},
      {5.0, "'#'0", "#5"},
      {5.0, "\\#0", "#5"},
      {5.0, "\"x\"0", "x5"},
      {12.5, "0.0 'units'", "12.5 units"},
      {12345.0, "0.###E+00", "1.235E+04"},
      {0.00012345, "0.00e-0", "1.23e-4"},
      {1234.5, "0.00E0", "1.23E3"},
      {12345.0, "00.00E+00", "12.35E+03"},
      {0.0, "0.0E0", "0.0E0"},
      {5.0, "0E", "5E"},
  };
  ExpectAll(cases, Inv());
  EXPECT_EQ(FormatNumber(1e16, "0.##E0", Inv()), "1E16");
  EXPECT_EQ(FormatNumber(1234, "#,##0.00", Inv()), "1,234.00");
  EXPECT_EQ(FormatNumber(-1234, "0", Inv()), "-1234");
}

// Sections: positive;negative;zero. A value that rounds to zero takes the zero section; an empty or
// missing negative section falls back to the first one with a minus sign.
TEST(NumberFormatTest, CustomSections) {
  // A negative section receives the magnitude and supplies its own sign, hence (5) and not (-5).
  // With two sections, a value that rounds to zero from above uses the first. In "0';'" the
  // semicolon is quoted, so there is one section and the minus returns.
  const Case<double> cases[] = {
      {5.0, "0;(0)", "5"},           {-5.0, "0;(0)", "(5)"},
      {0.0, "0;(0);'zero'", "zero"}, {-0.4, "0;(0);zero", "zero"},
      {0.4, "0;(0)", "0"},           {-5.0, "0;;zero", "-5"},
      {-5.0, "0';'", "-5;"},         {-1.5, "0.0;minus 0.0", "minus 1.5"},
  };
  ExpectAll(cases, Inv());
}

TEST(NumberFormatTest, CulturesGiveTheirMarksAndPatterns) {
  const std::string nb = kNbsp;
  // The same N2 and "#,##0.00" formats are run under ru-RU: the comma and point in a pattern are
  // placeholders, and the culture supplies the marks that are written.
  const auto& ru = Culture("ru-RU");
  EXPECT_EQ(FormatNumber(1234567.891, "N2", ru), "1" + nb + "234" + nb + "567,89");
  EXPECT_EQ(FormatNumber(1234567.891, "#,##0.00", ru), "1" + nb + "234" + nb + "567,89");
  EXPECT_EQ(FormatNumber(2.5, "", ru), "2,5");
  EXPECT_EQ(FormatNumber(0.125, "P1", ru), "12,5 %");
  EXPECT_EQ(FormatNumber(1e-5, "", ru), "1E-05");
  EXPECT_EQ(FormatNumber(1234.5, "N2", Culture("de-DE")), "1.234,50");
  // Percent layout belongs to the culture as well: no space in en-US, and the sign in front in
  // tr-TR, where a minus still comes before it.
  EXPECT_EQ(FormatNumber(0.5, "P0", Culture("en-US")), "50%");
  EXPECT_EQ(FormatNumber(-0.5, "P0", Culture("en-US")), "-50%");
  EXPECT_EQ(FormatNumber(0.5, "P0", Culture("tr-TR")), "%50");
  EXPECT_EQ(FormatNumber(-0.5, "P0", Culture("tr-TR")), "-%50");
  EXPECT_EQ(FormatNumber(1234.5, "N1", Culture("fr-FR")), "1" + nb + "234,5");

  // Values that are not finite ignore the format: neither F2 nor "0.0" adds digits, and the
  // culture supplies the symbol.
  EXPECT_EQ(FormatNumber(std::nan(""), "", Inv()), "NaN");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "F2", Inv()), "Infinity");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity(), "0.0", Inv()), "-Infinity");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "", ru), "\u221E");
}

TEST(NumberFormatTest, DecimalsKeepTheirDigits) {
  // Parsing from text keeps the scale and avoids binary rounding, so 1.10 stays two places long
  // and 1.005 is an exact tie.
  auto d = [](const char* text) { return engine::ParseDecimal(text, Inv()); };
  const Case<Decimal> cases[] = {
      {d("1.10"), "", "1.10"},
      {d("0.00"), "", "0.00"},
      {d("-1.5"), "G", "-1.5"},
      {d("1.005"), "F2", "1.01"},
      {d("2.5"), "F0", "3"},
      {d("-2.5"), "0", "-3"},
      {d("2.45"), "0.0", "2.5"},
      {d("1234.5"), "N2", "1,234.50"},
      {d("1.10"), "0.##", "1.1"},
      {d("0.125"), "P1", "12.5 %"},
      {d("123.456"), "E2", "1.23E+002"},
      {d("123.456"), "G2", "1.2E+02"},
      {Decimal(1) / Decimal(3), "", "0.3333333333333333333333333333"},
      {Decimal::MaxValue(), "", "79228162514264337593543950335"},
  };
  ExpectAll(cases, Inv());
  EXPECT_EQ(FormatNumber(d("1.10"), "", Culture("ru-RU")), "1,10");
  EXPECT_THROW(FormatNumber(d("1"), "R", Inv()), engine::FormatError);
  EXPECT_THROW(FormatNumber(d("1"), "D", Inv()), engine::FormatError);
}

TEST(NumberFormatTest, UnsupportedSpecifiersThrow) {
  // D and X are valid for integers but not for a double. The try block is used instead of
  // EXPECT_THROW so that the message can be compared too.
  for (const char* format : {"D", "X2", "C", "Z"}) {
    try {
      FormatNumber(1.5, format, Inv());
      ADD_FAILURE() << format;
    } catch (const engine::FormatError& e) {
      EXPECT_STREQ(e.what(), "Format specifier was invalid.") << format;
    }
  }
  EXPECT_THROW(FormatNumber(5, "Q", Inv()), engine::FormatError);
  // More than two digits after the letter make it a custom pattern: "F" and "1" are literals.
  EXPECT_EQ(FormatNumber(5, "F100", Inv()), "F105");
}

// Round-trip text exists for floats and doubles only; every integer type refuses it.
TEST(NumberFormatTest, IntegersRefuseTheRoundTripFormat) {
  // Each row calls with a different integer type, which a single value field could not hold
  // without converting it, so the row stores the call itself.
  struct Case {
    std::function<std::string()> format;
    const char* what;
  };
  const Case cases[] = {
      {[] { return FormatNumber(42, "R", Inv()); }, "int R"},
      {[] { return FormatNumber(0, "r", Inv()); }, "int r"},
      {[] { return FormatNumber(-7, "R2", Inv()); }, "int R2"},
      {[] { return FormatNumber(std::numeric_limits<std::int64_t>::min(), "R", Inv()); }, "long R"},
      {[] { return FormatNumber(std::numeric_limits<std::uint64_t>::max(), "R", Inv()); }, "ulong R"},
      {[] { return FormatNumber(static_cast<std::uint8_t>(200), "r", Inv()); }, "byte r"},
  };
  for (const auto& c : cases) {
    try {
      c.format();
      ADD_FAILURE() << c.what;
    } catch (const engine::FormatError& e) {
      EXPECT_STREQ(e.what(), "Format specifier was invalid.") << c.what;
    }
  }
  // The same letter on the same number succeeds once the type is floating point.
  EXPECT_EQ(FormatNumber(42.0, "R", Inv()), "42");
  EXPECT_EQ(FormatNumber(42.0f, "r", Inv()), "42");
}

TEST(NumberFormatTest, ColorHexRoundsChannelsHalfToEven) {
  // Channels are limited to 0..1 and scaled by 255: 0.5 gives 127.5, then the even 128, or 80 in
  // hex. 1.5 becomes FF, while a negative value and NaN become 00.
  EXPECT_EQ(engine::ColorToHex(1.0f, 0.5f, 0.0f), "FF8000");
  EXPECT_EQ(engine::ColorToHex(0.9372549f, 0.8666667f, 0.70980394f, 0.5f), "EFDDB580");
  EXPECT_EQ(engine::ColorToHex(1.5f, -0.2f, std::nanf("")), "FF0000");
  // 2.5 and 3.5 of 255: the even neighbour, 2 and 4.
  EXPECT_EQ(engine::ColorToHex(2.5f / 255.0f, 3.5f / 255.0f, 0.0f), "020400");
  // The flag appends alpha: 0.25 · 255 = 63.75, rounded to 64, or 40 in hex.
  EXPECT_EQ(engine::ColorToHex(engine::Color(0, 0, 1, 0.25f), true), "0000FF40");
}

}  // namespace number_format_tests
