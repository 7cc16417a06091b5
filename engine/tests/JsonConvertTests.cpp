/*
 * Pins how parsed JSON values turn into C++ integers, floating point numbers, booleans, text,
 * enums, dates and time spans. The tests hand a short JSON text to Parse, pass the value to one
 * converter, and compare either the result or the kind of error, which Classify reduces to an
 * Outcome so that good and bad inputs can share one table. The date tests run in a fixture that
 * installs a virtual clock with a known local offset, because one of the date forms is converted
 * to local time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/Exception.h"
#include "engine/TimeSource.h"
#include "engine/json/Convert.h"
#include "engine/json/Json.h"

namespace json_convert_test {
// The enum tests rely on Rare being 1 and Epic being 2, so reordering or inserting members changes
// what their numeric inputs mean.
DROMAK_ENUM(ERarity, int, Common, Rare, Epic);
}  // namespace json_convert_test

namespace engine::json {
namespace {

using json_convert_test::ERarity;

enum class Outcome { Ok, Format, Overflow, Argument };

// Runs the conversion and tells which of the conversion errors it raised.
template <class F>
Outcome Classify(F&& convert) {
  // An exception of some other type is not caught here: it leaves the function and fails the
  // calling test instead of being counted as an Outcome.
  try {
    convert();
    return Outcome::Ok;
  } catch (const FormatError&) {
    return Outcome::Format;
  } catch (const OverflowError&) {
    return Outcome::Overflow;
  } catch (const ArgumentError&) {
    return Outcome::Argument;
  }
}

TEST(JsonConvertTest, ToInt32) {
  struct Case {
    const char* json;
    Outcome outcome;
    std::int32_t value;
  };
  // The value column is compared for Ok rows alone and is filler elsewhere. Rounding applies to
  // JSON numbers but not to numbers inside strings, so 2.5 gives 2 while "2.5" is a format error.
  // The range is checked after rounding: 2147483647.5 lies halfway, goes to the even neighbour
  // 2147483648, and that is one past the largest Int32.
  const Case cases[] = {
      {"5", Outcome::Ok, 5},
      {"2.5", Outcome::Ok, 2},  // halves go to even
      {"3.5", Outcome::Ok, 4},
      {"-2.5", Outcome::Ok, -2},
      {"2.6", Outcome::Ok, 3},
      {"\"7\"", Outcome::Ok, 7},
      {"\" +8 \"", Outcome::Ok, 8},
      {"true", Outcome::Ok, 1},
      {"false", Outcome::Ok, 0},
      {"\"2.5\"", Outcome::Format, 0},
      {"\"abc\"", Outcome::Format, 0},
      {"\"\"", Outcome::Format, 0},
      {"2147483648", Outcome::Overflow, 0},
      {"-2147483649", Outcome::Overflow, 0},
      {"2147483647.5", Outcome::Overflow, 0},
      {"\"99999999999\"", Outcome::Overflow, 0},
      {"null", Outcome::Argument, 0},
      {"{}", Outcome::Argument, 0},
      {"[1]", Outcome::Argument, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 0;
    // Classify returns just the outcome, so the lambda stores the converted number in value by
    // reference for the second check.
    EXPECT_EQ(Classify([&] { value = ToInt32(Parse(c.json)); }), c.outcome) << c.json;
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(value, c.value) << c.json;
    }
  }
  // The table already demands an ArgumentError for null; this block adds its wording, which
  // Classify discards.
  try {
    ToInt32(Parse("null"));
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Can not convert Null to Int32.");
  }
}

TEST(JsonConvertTest, ToInt64) {
  EXPECT_EQ(ToInt64(Parse("9223372036854775807")), INT64_MAX);
  EXPECT_EQ(ToInt64(Parse("\"-9223372036854775808\"")), INT64_MIN);
  // Halves go to even here too: 4 is even, so 4.5 drops to it.
  EXPECT_EQ(ToInt64(Parse("4.5")), 4);
  // This is the largest unsigned 64-bit number. It parses as an integer, yet lies beyond
  // INT64_MAX, so it must be refused rather than wrapped to -1. The next line reaches the same
  // error from a floating point value.
  EXPECT_EQ(Classify([] { ToInt64(Parse("18446744073709551615")); }), Outcome::Overflow);
  EXPECT_EQ(Classify([] { ToInt64(Parse("1e19")); }), Outcome::Overflow);
}

TEST(JsonConvertTest, ToFloatingPoint) {
  EXPECT_EQ(ToDouble(Parse("2")), 2.0);
  EXPECT_EQ(ToDouble(Parse("\"1.5\"")), 1.5);
  EXPECT_EQ(ToDouble(Parse("\" -2.5e1 \"")), -25.0);
  EXPECT_EQ(ToDouble(Parse("\"1,5\"")), 15.0);  // the invariant group separator is skipped
  EXPECT_EQ(ToDouble(Parse("true")), 1.0);
  // NaN compares unequal to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(ToDouble(Parse("\"NaN\""))));
  EXPECT_EQ(ToDouble(Parse("\"-Infinity\"")), -INFINITY);
  // The comparison is exact: both the number and the string must land on the very float that 0.1f
  // denotes.
  EXPECT_EQ(ToSingle(Parse("0.1")), 0.1f);
  EXPECT_EQ(ToSingle(Parse("\"0.1\"")), 0.1f);
  EXPECT_EQ(Classify([] { ToDouble(Parse("\"1.5x\"")); }), Outcome::Format);
  EXPECT_EQ(Classify([] { ToSingle(Parse("[]")); }), Outcome::Argument);
}

TEST(JsonConvertTest, ToBoolean) {
  struct Case {
    const char* json;
    Outcome outcome;
    bool value;
  };
  // Numbers count as true when they are not zero, and -0.5 shows that the fraction is not cut off
  // first. Strings are matched as words, ignoring case and outer spaces, so "1" is a format error
  // although the number 2 converts.
  const Case cases[] = {
      {"true", Outcome::Ok, true},
      {"\"TRUE\"", Outcome::Ok, true},
      {"\" false \"", Outcome::Ok, false},
      {"0", Outcome::Ok, false},
      {"2", Outcome::Ok, true},
      {"0.0", Outcome::Ok, false},
      {"-0.5", Outcome::Ok, true},
      {"\"yes\"", Outcome::Format, false},
      {"\"1\"", Outcome::Format, false},
      {"null", Outcome::Argument, false},
  };
  for (const Case& c : cases) {
    bool value = false;
    EXPECT_EQ(Classify([&] { value = ToBoolean(Parse(c.json)); }), c.outcome) << c.json;
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(value, c.value) << c.json;
    }
  }
}

TEST(JsonConvertTest, ToText) {
  struct Case {
    const char* json;
    // An empty optional stands for JSON null, which keeps it apart from an empty string.
    std::optional<std::string> text;
  };
  // Strings come out without their quotes, booleans are capitalised, whole floats lose their
  // fraction, and arrays and objects are written as compact JSON. The exponent form appears at
  // 1e15 and at 0.00001.
  const Case cases[] = {
      {"\"abc\"", "abc"}, {"120", "120"},         {"-3", "-3"},
      {"2.5", "2.5"},     {"2.0", "2"},           {"0.30000000000000004", "0.3"},  // 15 significant digits
      {"1e15", "1E+15"},  {"0.00001", "1E-05"},   {"true", "True"},
      {"false", "False"}, {"null", std::nullopt}, {"{\"a\": [1, 2]}", R"({"a":[1,2]})"},
      {"[ ]", "[]"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToText(Parse(c.json)), c.text) << c.json;
}

TEST(JsonConvertTest, ToEnum) {
  EXPECT_EQ(ToEnum<ERarity>(Parse("1")), ERarity::Rare);
  EXPECT_EQ(ToEnum<ERarity>(Parse("\"Epic\"")), ERarity::Epic);
  EXPECT_EQ(ToEnum<ERarity>(Parse("\"rare\"")), ERarity::Rare);
  EXPECT_EQ(ToEnum<ERarity>(Parse("\"2\"")), ERarity::Epic);
  EXPECT_EQ(ToEnum<ERarity>(Parse("99")), static_cast<ERarity>(99));  // no member needed
  EXPECT_EQ(Classify([] { ToEnum<ERarity>(Parse("\"Mythic\"")); }), Outcome::Argument);
  // A fraction is refused here, where ToInt32 would have rounded it to 2.
  EXPECT_EQ(Classify([] { ToEnum<ERarity>(Parse("1.5")); }), Outcome::Argument);
  // 4294967296 is 2 to the 32nd, too large for the enum's int; cutting it to 32 bits would give 0
  // and pass for Common.
  EXPECT_EQ(Classify([] { ToEnum<ERarity>(Parse("4294967296")); }), Outcome::Overflow);
}

class JsonDateConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_shared<VirtualTimeSource>();
    clock_->SetLocalOffset(TimeSpan(2, 0, 0));
    // The time source is shared by the whole process, so TearDown has to put the real one back or
    // later tests would run on this clock.
    TimeSource::Set(clock_);
  }
  void TearDown() override { TimeSource::ResetToReal(); }

  std::shared_ptr<VirtualTimeSource> clock_;
};

TEST_F(JsonDateConvertTest, ToDateTimeKeepsTheKindTheTextGives) {
  DateTime utc = ToDateTime(Parse("\"2024-03-01T10:20:30.5Z\""));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.Ticks(), DateTime(2024, 3, 1, 10, 20, 30, 500).Ticks());

  DateTime plain = ToDateTime(Parse("\"2024-03-01T10:20:30\""));
  EXPECT_EQ(plain.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(plain.Hour(), 10);

  // An offset is converted to local time (here UTC+2).
  DateTime local = ToDateTime(Parse("\"2024-03-01T10:20:30+03:00\""));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // 10:20:30 at +03:00 is 07:20:30 UTC, and the fixture's two hours make it 09:20:30.
  EXPECT_EQ(local.Ticks(), DateTime(2024, 3, 1, 9, 20, 30).Ticks());

  // Other texts go through the invariant general parser (month first).
  DateTime general = ToDateTime(Parse("\"03/01/2024 10:20:30\""));
  EXPECT_EQ(general.Ticks(), DateTime(2024, 3, 1, 10, 20, 30).Ticks());

  EXPECT_EQ(Classify([] { ToDateTime(Parse("\"soon\"")); }), Outcome::Format);
  // A bare number is the wrong kind of value, hence Argument; unreadable text is Format.
  EXPECT_EQ(Classify([] { ToDateTime(Parse("5")); }), Outcome::Argument);
}

TEST(JsonConvertTest, ToTimeSpan) {
  // The text reads as days, a dot, then hours, minutes, seconds and a fraction: 1 day, 02:03:04
  // and 500 ms. With two parts they are hours and minutes, so "00:10" is ten minutes, and a lone
  // number counts days.
  EXPECT_EQ(ToTimeSpan(Parse("\"1.02:03:04.5\"")).Ticks(), TimeSpan(1, 2, 3, 4, 500).Ticks());
  EXPECT_EQ(ToTimeSpan(Parse("\"00:10\"")).Ticks(), TimeSpan(0, 10, 0).Ticks());
  EXPECT_EQ(ToTimeSpan(Parse("\"-3\"")).Ticks(), -3 * TicksPerDay);
  // Any of the conversion errors is accepted for unreadable text.
  EXPECT_NE(Classify([] { ToTimeSpan(Parse("\"later\"")); }), Outcome::Ok);
  EXPECT_EQ(Classify([] { ToTimeSpan(Parse("60")); }), Outcome::Argument);
}

}  // namespace
}  // namespace engine::json
