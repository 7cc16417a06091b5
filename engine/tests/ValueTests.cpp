/*
 * Boxes values of many kinds and checks what comes out: the reported type name, the text under a
 * culture, the converted value or the exception. The larger tests are tables whose rows pair a
 * boxed value with its expected outcome, and one loop runs them, so a new case is usually a new
 * row. The enumerations declared first feed the formatting tables, and their aliases, gaps and
 * widths are chosen to make the formats disagree. Expected texts rely on the invariant culture
 * unless a line names another one.
 */
#include "engine/numeric/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/json/JsonLibrary.h"
#include "engine/text/Format.h"

using engine::CultureInfo;
using engine::DateTime;
using engine::Decimal;
using engine::TimeSpan;
using engine::Value;

namespace {

// Declared without the macros used below, so it boxes through the EnumBoxing specialization
// further down. The gap between 1 and 7 lets a test tell the number from the position.
enum class Fruit { Apple = 1, Pear = 7 };

}  // namespace

namespace value_test {

// One and Alias share the value 1, and Two follows Alias, so it is 2. The tests depend on the
// declaration order: "G" answers with One and "F" with Alias for the same number.
DROMAK_ENUM(EAliased, int, Zero, One, Alias = 1, Two, Five = 5, Minus = -3);
// ReadWrite and Both are the same two bits, which shows that a combined member is preferred to
// listing Read and Write, and that the later name wins.
DROMAK_FLAGS_ENUM(EPerm, unsigned, None = 0, Read = 1, Write = 2, ReadWrite = 3, Both = 3, Exec = 4);
// The one-byte type here and the eight-byte type below make the hex width visible: two digits for
// 0xF0, sixteen for -2.
DROMAK_ENUM(ETiny, std::uint8_t, Low = 1, High = 0xF0);
DROMAK_ENUM(EWide, std::int64_t, Down = -2, Up = 2);

}  // namespace value_test

namespace {

using namespace value_test;

// A fixed culture keeps the expected texts independent of the locale of the machine that runs the
// tests.
const CultureInfo& Inv() {
  return CultureInfo::Invariant();
}

}  // namespace

// This specialization has to be declared before the first Value made from a Fruit, because the
// language does not allow specializing a template after it was implicitly instantiated.
template <>
struct engine::EnumBoxing<Fruit> {
  // Supplies the type name, number and text by hand. One comparison picks the text, so a number
  // that is not Apple's boxes as "Pear"; a new member needs its own branch.
  static BoxedEnum Box(Fruit f) {
    return {"Dromak.Fruit", static_cast<std::int64_t>(f), f == Fruit::Apple ? "Apple" : "Pear", 4};
  }
};

// Pins the type name and default text together, because both follow from the kind chosen when the
// value is boxed. A null value has an empty name and an empty text.
TEST(ValueTest, TypeNamesAndDefaultTexts) {
  struct Case {
    Value value;
    const char* typeName;
    const char* text;
  };
  // Some rows guard a detail: 0.1f must print as "0.1" without the extra digits of its binary
  // value, 110 with two decimals keeps its trailing zero as "1.10", and minus 1.5 days splits into
  // one day and twelve hours, "-1.12:00:00". An empty optional boxes as null, a filled one as its
  // content.
  const Case cases[] = {
      {Value(), "", ""},
      {Value(true), "System.Boolean", "True"},
      {Value(false), "System.Boolean", "False"},
      {Value('x'), "System.Char", "x"},
      {Value(u'\u0416'), "System.Char", "\u0416"},
      {Value(-5), "System.Int32", "-5"},
      {Value(std::int64_t{120}), "System.Int64", "120"},
      {Value(std::uint64_t{18446744073709551615u}), "System.UInt64", "18446744073709551615"},
      {Value(0.1f), "System.Single", "0.1"},
      {Value(2.5), "System.Double", "2.5"},
      {Value(1e15), "System.Double", "1E+15"},
      {Value(Decimal::FromParts(110, 2, false)), "System.Decimal", "1.10"},
      {Value("word"), "System.String", "word"},
      {Value(Fruit::Pear), "Dromak.Fruit", "Pear"},
      {Value(TimeSpan(1, 2, 3)), "System.TimeSpan", "01:02:03"},
      {Value(-TimeSpan::FromDays(1.5)), "System.TimeSpan", "-1.12:00:00"},
      {Value(DateTime(2026, 12, 26, 6, 51, 33)), "System.DateTime", "12/26/2026 06:51:33"},
      {Value(std::optional<int>()), "", ""},
      {Value(std::optional<int>(3)), "System.Int32", "3"},
  };
  for (const auto& c : cases) {
    // A failure prints the other column, which identifies the row in the table.
    EXPECT_EQ(c.value.TypeName(), c.typeName) << c.text;
    EXPECT_EQ(c.value.ToString(Inv()), c.text) << c.typeName;
  }
  // The culture passed in picks the decimal separator; the boxed number carries none of its own.
  EXPECT_EQ(Value(2.5).ToString(*CultureInfo::Find("ru-RU")), "2,5");
  EXPECT_EQ(Value(2.5).Format("F3", *CultureInfo::Find("de-DE")), "2,500");
  EXPECT_EQ(Value(Fruit::Pear).Format("D", Inv()), "7");
  EXPECT_EQ(Value(Fruit::Pear).Format("X", Inv()), "00000007");
  // A format that enumerations do not know throws instead of falling back to the name, even though
  // "N" is a usual numeric format.
  EXPECT_THROW(Value(Fruit::Pear).Format("N", Inv()), engine::FormatError);
}

// Hex digits are upper case for "x" as for "X"; "F" spells the value as the members its bits make up,
// for any enumeration, taking the last declared of equal values.
TEST(ValueTest, EnumerationsFormatHexInUpperCaseAndFlagNames) {
  struct Case {
    Value value;
    const char* format;
    const char* expected;
  };
  // Hex shows the two's complement at the width of the underlying type, so -3 in an int is
  // FFFFFFFD. For "F", 7 in EAliased is Five plus Two (5 + 2), listed in ascending order, and 3 is
  // Alias plus Two. When members cannot make up the whole number, as with 8 or -4, the plain
  // number is printed. Zero gives the zero member if there is one, otherwise "0".
  const Case cases[] = {
      {Value(EAliased::Minus), "x", "FFFFFFFD"},
      {Value(EAliased::Minus), "X", "FFFFFFFD"},
      {Value(EAliased::Five), "x", "00000005"},
      {Value(ETiny::High), "x", "F0"},
      {Value(EWide::Down), "x", "FFFFFFFFFFFFFFFE"},
      {Value(EAliased::One), "G", "One"},
      {Value(EAliased::One), "F", "Alias"},
      {Value(EAliased::One), "f", "Alias"},
      {Value(EAliased::Zero), "F", "Zero"},
      {Value(EAliased::Minus), "F", "Minus"},
      {Value(static_cast<EAliased>(3)), "G", "3"},
      {Value(static_cast<EAliased>(3)), "F", "Alias, Two"},
      {Value(static_cast<EAliased>(7)), "F", "Two, Five"},
      {Value(static_cast<EAliased>(8)), "F", "8"},
      {Value(static_cast<EAliased>(-4)), "F", "-4"},
      {Value(EPerm::ReadWrite), "F", "Both"},
      {Value(EPerm::Read | EPerm::Exec), "F", "Read, Exec"},
      {Value(static_cast<EPerm>(7)), "F", "Both, Exec"},
      {Value(EPerm::None), "F", "None"},
      {Value(static_cast<EPerm>(8)), "F", "8"},
      {Value(ETiny::High), "F", "High"},
      {Value(static_cast<ETiny>(0)), "F", "0"},
      {Value(Fruit::Pear), "F", "Pear"},  // boxed without a name table: its text
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Format(c.format, Inv()), c.expected) << c.format;
  // The same rules must hold when the format comes from a placeholder, and one argument can be
  // used several times with different formats.
  EXPECT_EQ(engine::text::Format(Inv(), "{0:x} {0:F} {0}", static_cast<EAliased>(-3)), "FFFFFFFD Minus Minus");
  // Alias and One are the same number once compiled, so the box cannot know which name was
  // written; the format alone decides.
  EXPECT_EQ(engine::text::Format(Inv(), "{0:F}|{0:G}", EAliased::Alias), "Alias|One");
}

TEST(ValueTest, JsonTokensBoxAsWhatTheReaderProduced) {
  const auto doc = engine::Json::parse(
      R"({"i":2,"f":2.0,"s":"2","b":true,"n":null,"o":{"a":[1]},"big":18446744073709551615})");
  // The spelling in the JSON text decides the kind: 2 is an integer, 2.0 a double though it is
  // whole, and "2" stays a string. The largest number, 2^64 - 1, does not fit a signed 64-bit
  // integer and so boxes as unsigned.
  EXPECT_EQ(Value::FromJson(doc["i"]).TypeName(), "System.Int64");
  EXPECT_EQ(Value::FromJson(doc["f"]).TypeName(), "System.Double");
  EXPECT_EQ(Value::FromJson(doc["s"]).TypeName(), "System.String");
  EXPECT_EQ(Value::FromJson(doc["b"]), Value(true));
  EXPECT_TRUE(Value::FromJson(doc["n"]).IsNull());
  EXPECT_EQ(Value::FromJson(doc["big"]).TypeName(), "System.UInt64");
  // Objects are not unpacked into a simpler kind: the box holds the JSON itself, gives it back
  // through As, and prints it indented by two spaces.
  const Value object = Value::FromJson(doc["o"]);
  EXPECT_EQ(object.GetKind(), Value::Kind::Json);
  EXPECT_EQ(object.TypeName(), "JObject");
  EXPECT_EQ(object.As<engine::Json>(), doc["o"]);
  EXPECT_EQ(object.ToString(Inv()), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(ValueTest, ChangeTypeConvertsByDotNetRules) {
  // Halves round to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Rounding up would break
  // the first and the fourth check, truncation the second and third.
  EXPECT_EQ(Value(2.5).ChangeType<std::int32_t>(), 2);
  EXPECT_EQ(Value(3.5).ChangeType<std::int32_t>(), 4);
  EXPECT_EQ(Value(1.5).ChangeType<std::int32_t>(), 2);
  EXPECT_EQ(Value(0.5).ChangeType<std::int32_t>(), 0);
  EXPECT_EQ(Value(-2.5f).ChangeType<std::int64_t>(), -2);
  EXPECT_EQ(Value(Decimal::FromParts(35, 1, false)).ChangeType<std::int32_t>(), 4);
  EXPECT_EQ(Value(std::int64_t{120}).ChangeType<std::string>(), "120");
  EXPECT_EQ(Value(7).ChangeType<std::string>(), "7");
  EXPECT_EQ(Value(0.1f).ChangeType<std::string>(), "0.1");
  EXPECT_EQ(Value(true).ChangeType<std::string>(), "True");
  // Null converts to an empty string, but the failure table below shows that converting it to an
  // Int32 throws.
  EXPECT_EQ(Value().ChangeType<std::string>(), "");
  EXPECT_EQ(Value(Fruit::Apple).ChangeType<std::string>(), "Apple");
  // An enumeration converts to a string by name and to an integer by number.
  EXPECT_EQ(Value(Fruit::Pear).ChangeType<std::int32_t>(), 7);
  // Blanks around a number are accepted when parsing.
  EXPECT_EQ(Value(" 12 ").ChangeType<std::int32_t>(), 12);
  EXPECT_EQ(Value("120").ChangeType<std::int64_t>(), 120);
  EXPECT_EQ(Value("2.5").ChangeType<double>(), 2.5);
  EXPECT_EQ(Value("1e3").ChangeType<float>(), 1000.0f);
  EXPECT_EQ(Value("2,5").ChangeType<double>(), 25.0);  // invariant: the comma groups digits
  EXPECT_EQ(Value("0.53").ChangeType<Decimal>(), Decimal::FromParts(53, 2, false));
  // 0.53 has no exact binary form, so the result must come from the short digits of the float, not
  // from its full expansion.
  EXPECT_EQ(Value(0.53f).ChangeType<Decimal>(), Decimal::FromParts(53, 2, false));
  EXPECT_EQ(Value(7).ChangeType<double>(), 7.0);
  EXPECT_EQ(Value(Decimal(3)).ChangeType<double>(), 3.0);
  EXPECT_EQ(Value(true).ChangeType<std::int32_t>(), 1);
  EXPECT_EQ(Value(true).ChangeType<double>(), 1.0);
  EXPECT_FALSE(Value(0).ChangeType<bool>());
  EXPECT_TRUE(Value(2.5).ChangeType<bool>());
  EXPECT_TRUE(Value("True").ChangeType<bool>());
  EXPECT_EQ(Value('A').ChangeType<std::int32_t>(), 65);
  EXPECT_EQ(Value(65).ChangeType<char32_t>(), U'A');
  const DateTime when(2024, 2, 29);
  EXPECT_EQ(Value(when).ChangeType<DateTime>(), when);
  EXPECT_EQ(Value("2024-02-29").ChangeType<DateTime>(), when);
  EXPECT_EQ(Value(DateTime(2026, 12, 26, 6, 51, 33)).ChangeType<std::string>(), "12/26/2026 06:51:33");
  EXPECT_EQ(Value(TimeSpan(1, 0, 0)).ChangeType<TimeSpan>(), TimeSpan(1, 0, 0));
}

// Checks the exception's type and its exact message, since both are part of the conversion's
// contract.
TEST(ValueTest, ChangeTypeFailuresCarryTheirMessages) {
  struct Case {
    Value value;
    Value::Kind target;
    const char* type;
    const char* message;
  };
  const char* kFormat = "Input string was not in a correct format.";
  const char* kInt32 = "Value was either too large or too small for an Int32.";
  // The rows separate three failures: text that is no number of the target type, a number out of
  // range, and a pair of kinds with no conversion. Text "2.5" is a format error for Int32,
  // although the double 2.5 would round. NaN counts as out of range, and 70000 exceeds the 65535
  // of a 16-bit character.
  const Case cases[] = {
      {Value("word"), Value::Kind::Int32, "FormatException", kFormat},
      {Value("2.5"), Value::Kind::Int32, "FormatException", kFormat},
      {Value("word"), Value::Kind::Double, "FormatException", kFormat},
      {Value("1.2.3"), Value::Kind::Decimal, "FormatException", kFormat},
      {Value("yes"), Value::Kind::Bool, "FormatException", "String was not recognized as a valid Boolean."},
      {Value("3000000000"), Value::Kind::Int32, "OverflowException", kInt32},
      {Value(std::int64_t{3000000000}), Value::Kind::Int32, "OverflowException", kInt32},
      {Value(1e10), Value::Kind::Int32, "OverflowException", kInt32},
      {Value(std::nan("")), Value::Kind::Int32, "OverflowException", kInt32},
      {Value(1e19), Value::Kind::Int64, "OverflowException",
       "Value was either too large or too small for an Int64."},
      {Value(-1), Value::Kind::UInt64, "OverflowException",
       "Value was either too large or too small for a UInt64."},
      {Value(1e30), Value::Kind::Decimal, "OverflowException",
       "Value was either too large or too small for a Decimal."},
      {Value(70000), Value::Kind::Char, "OverflowException",
       "Value was either too large or too small for a character."},
      {Value(true), Value::Kind::DateTime, "InvalidCastException",
       "Invalid cast from 'System.Boolean' to 'System.DateTime'."},
      {Value(5), Value::Kind::TimeSpan, "InvalidCastException",
       "Invalid cast from 'System.Int32' to 'System.TimeSpan'."},
      {Value('A'), Value::Kind::Double, "InvalidCastException",
       "Invalid cast from 'System.Char' to 'System.Double'."},
      {Value(DateTime()), Value::Kind::Int32, "InvalidCastException",
       "Invalid cast from 'System.DateTime' to 'System.Int32'."},
      {Value(TimeSpan()), Value::Kind::String, "InvalidCastException", "Object must implement IConvertible."},
      {Value("tomorrow"), Value::Kind::DateTime, "FormatException", nullptr},
      {Value(), Value::Kind::Int32, "InvalidCastException",
       "Null object cannot be converted to a value type."},
  };
  for (const auto& c : cases) {
    try {
      (void)c.value.ChangeType(c.target);
      // Reached only if the conversion returned. The failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << c.type << " from " << c.value.ToString(Inv());
    } catch (const engine::Exception& e) {
      EXPECT_EQ(e.TypeName(), c.type) << c.value.ToString(Inv());
      // A null message in the table means that only the exception type is checked.
      if (c.message != nullptr) {
        EXPECT_EQ(e.Message(), c.message);
      }
    }
  }
}

TEST(ValueTest, AccessAndEquality) {
  const Value v(std::int64_t{5});
  EXPECT_TRUE(v.Is<std::int64_t>());
  EXPECT_FALSE(v.Is<std::int32_t>());
  EXPECT_TRUE(v.IsNumber());
  EXPECT_EQ(v.As<std::int64_t>(), 5);
  // As demands the exact kind and never converts, even where 5 would fit; ChangeType is the call
  // that converts.
  EXPECT_THROW(v.As<std::int32_t>(), engine::InvalidCast);
  EXPECT_THROW(Value().As<double>(), engine::InvalidCast);
  EXPECT_EQ(Value("a"), Value(std::string("a")));
  EXPECT_NE(Value(5), Value(std::int64_t{5}));  // the kind counts, not only the number
  // Decimals compare by value: 1.10 equals 1.1 although the two print differently.
  EXPECT_EQ(Value(Decimal::FromParts(110, 2, false)), Value(Decimal::FromParts(11, 1, false)));
  EXPECT_EQ(Value(Fruit::Apple), Value(Fruit::Apple));
  EXPECT_NE(Value(Fruit::Apple), Value(Fruit::Pear));
  EXPECT_EQ(Value(), Value(nullptr));
}
