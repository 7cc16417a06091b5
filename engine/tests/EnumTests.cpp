/*
 * Checks the enum macros and the text conversions built on them. The macros at the top declare
 * enums with gaps, negative values, aliases, flags and no members; the tests then read their
 * member tables, turn values into text and back, and list them in order. Tables of cases hold most
 * of the edge cases, so a new one is usually a new row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Enum.h"

namespace enum_test {

// Members without a value continue from the one before: Common is 0, Rare 1, and Legendary 6 after
// Epic = 5. The gap from 2 to 4 provides values without a name.
DROMAK_ENUM(ERarity, int, Common, Rare, Epic = 5, Legendary);
// One and Alias are both 1, which lets the tests check which name is printed and how duplicates
// are listed.
DROMAK_ENUM(ESigned, int, Minus = -1, Zero, One, Alias = 1);
DROMAK_FLAGS_ENUM(EAccess, unsigned, None = 0, Read = 1, Write = 2, ReadWrite = 3, Exec = 4);
// Has no member for 0, so an empty set of flags prints as "0" and not as a name, unlike EAccess
// with its None.
DROMAK_FLAGS_ENUM(ENoZero, int, A = 1, B = 2);
DROMAK_ENUM(ESmall, std::uint8_t, Low, High = 255);
DROMAK_ENUM(EEmpty, int);

struct Holder {
  // The value is an expression, and the member name must still come out as "Active" without it.
  // The nested form is for enums declared inside a class.
  DROMAK_NESTED_ENUM(EState, int, Locked, Active = 1 << 3);
};

}  // namespace enum_test

namespace engine {
namespace {

using namespace enum_test;

TEST(EnumDeclarationTest, MembersKeepDeclarationOrderAndValues) {
  const EnumInfo& info = EnumInfoOf<ERarity>();
  EXPECT_EQ(info.Name(), "ERarity");
  ASSERT_EQ(info.Members().size(), 4u);
  EXPECT_EQ(info.Members()[2].name, "Epic");
  EXPECT_EQ(static_cast<int>(ERarity::Legendary), 6);
  EXPECT_EQ(EnumInfoOf<Holder::EState>().Members()[1].name, "Active");
  EXPECT_EQ(Enum::ToString(Holder::EState::Active), "Active");
  EXPECT_TRUE(EnumInfoOf<EEmpty>().Members().empty());
  // With no members to search, the value falls back to its number.
  EXPECT_EQ(Enum::ToString(static_cast<EEmpty>(2)), "2");
}

TEST(EnumToStringTest, NamesNumbersAndFlags) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Enum::ToString(ERarity::Epic), "Epic"},
      {Enum::ToString(static_cast<ERarity>(3)), "3"},
      {Enum::ToString(static_cast<ERarity>(-7)), "-7"},
      {Enum::ToString(ESigned::One), "One"},  // Alias has the same value; the first declared wins
      {Enum::ToString(ESigned::Minus), "Minus"},
      {Enum::ToString(EAccess::None), "None"},
      {Enum::ToString(EAccess::Read | EAccess::Exec), "Read, Exec"},
      {Enum::ToString(EAccess::Read | EAccess::Write), "ReadWrite"},  // the combined member wins
      {Enum::ToString(EAccess::ReadWrite | EAccess::Exec), "ReadWrite, Exec"},
      {Enum::ToString(static_cast<EAccess>(8 | 1)), "9"},  // a bit without a member: the number
      {Enum::ToString(static_cast<ENoZero>(0)), "0"},
      {Enum::ToString(ENoZero::A | ENoZero::B), "A, B"},
      {Enum::ToString(ESmall::High), "High"},
      {Enum::ToLowerString(ERarity::Legendary), "legendary"},
  };
  // Both sides are ready-made strings, so a failure prints the actual and the expected text.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumParseTest, TableOfTexts) {
  struct Case {
    const char* text;
    bool ignoreCase;
    bool ok;
    int value;
  };
  // Names may be surrounded by white space and joined by commas, and the values of joined names
  // are combined with OR even for an enum that is not a flags enum: "Rare, Epic" gives 1 | 5 = 5.
  // An empty part between or after commas makes the whole text fail.
  const Case cases[] = {
      {"Rare", false, true, 1},
      {"  Epic\t", false, true, 5},
      {"\xC2\xA0"
       "Epic",
       false, true, 5},                      // no-break space trims too
      {"Rare\xE3\x80\x80", false, true, 1},  // so does a trailing ideographic space
      {"Rare\xC0\xA0", false, false, 0},     // an overlong space is no white space
      {"rare", false, false, 0},
      {"rare", true, true, 1},
      {"RARE", true, true, 1},
      {"3", false, true, 3},  // a number without a member still parses
      {"-12", false, true, -12},
      {"+2", false, true, 2},
      {" 7 ", false, true, 7},
      {"Rare, Epic", false, true, 1 | 5},
      {"Rare,epic", true, true, 1 | 5},
      {"Rare,,Epic", false, false, 0},
      {"Rare,", false, false, 0},
      {"", false, false, 0},
      {"   ", false, false, 0},
      {"1a", false, false, 0},
      {"-", false, false, 0},
      {"Mythic", true, false, 0},
      {"99999999999", false, false, 0},
  };
  for (const Case& c : cases) {
    ERarity value = ERarity::Common;
    bool ok = Enum::TryParse(c.text, value, c.ignoreCase);
    EXPECT_EQ(ok, c.ok) << "'" << c.text << "'";
    // The value is compared only for a text that should parse and did. A wrong success or failure
    // has already been reported by the line above.
    if (ok && c.ok) {
      EXPECT_EQ(static_cast<int>(value), c.value) << "'" << c.text << "'";
    }
  }
}

TEST(EnumParseTest, FlagsAndUnderlyingRanges) {
  EXPECT_EQ(Enum::Parse<EAccess>("Read, Exec"), EAccess::Read | EAccess::Exec);
  // A number is accepted up to the limit of the underlying type, even when it has bits without a
  // member. One more, 4294967296, no longer fits in 32 bits and is refused below.
  EXPECT_EQ(Enum::Parse<EAccess>("4294967295"), static_cast<EAccess>(0xFFFFFFFFu));
  EXPECT_FALSE(Enum::TryParse<EAccess>("-1").has_value());
  EXPECT_FALSE(Enum::TryParse<EAccess>("4294967296").has_value());
  // The same rule for an 8-bit type: 255 is its largest value, 256 is refused.
  EXPECT_EQ(Enum::Parse<ESmall>("255"), ESmall::High);
  EXPECT_FALSE(Enum::TryParse<ESmall>("256").has_value());
  EXPECT_EQ(Enum::Parse<ERarity>("-2147483648"), static_cast<ERarity>(INT32_MIN));
  EXPECT_FALSE(Enum::TryParse<ERarity>("2147483648").has_value());
}

TEST(EnumParseTest, ParseFailuresRaiseTheirErrors) {
  EXPECT_THROW(Enum::Parse<ERarity>("Mythic"), ArgumentError);
  EXPECT_THROW(Enum::Parse<ERarity>(" "), ArgumentError);
  // 2147483648 is one above the largest int. A number out of range raises a different error from
  // an unknown name or a blank text.
  EXPECT_THROW(Enum::Parse<ERarity>("2147483648"), OverflowError);
  try {
    Enum::Parse<ERarity>("Mythic");
  } catch (const ArgumentError& e) {
    // The reported type name is "ArgumentException", which differs from the C++ class name
    // ArgumentError.
    EXPECT_EQ(e.TypeName(), "ArgumentException");
    EXPECT_STREQ(e.what(), "Requested value 'Mythic' was not found.");
  }
}

TEST(EnumValuesTest, AscendingByUnsignedValueWithDuplicates) {
  // -1 is the largest unsigned value, so it comes last; the duplicate stays after its first name.
  EXPECT_EQ(Enum::GetValues<ESigned>(),
            (std::vector<ESigned>{ESigned::Zero, ESigned::One, ESigned::Alias, ESigned::Minus}));
  // The names follow the same order as the values, so the two lists can be read in parallel.
  EXPECT_EQ(Enum::GetNames<ESigned>(), (std::vector<std::string>{"Zero", "One", "Alias", "Minus"}));
  EXPECT_EQ(Enum::GetNames<ERarity>(), (std::vector<std::string>{"Common", "Rare", "Epic", "Legendary"}));
}

TEST(EnumValuesTest, IsDefinedAndHasFlag) {
  EXPECT_TRUE(Enum::IsDefined(ERarity::Epic));
  EXPECT_FALSE(Enum::IsDefined(static_cast<ERarity>(3)));
  // ReadWrite is a declared member with the value 3, whereas Read | Exec is 5, which no member
  // has.
  EXPECT_TRUE(Enum::IsDefined(EAccess::ReadWrite));
  EXPECT_FALSE(Enum::IsDefined(EAccess::Read | EAccess::Exec));  // combinations are not members
  // ReadWrite is 3 and contains the bit 2 of Write; Read is 1 and does not.
  EXPECT_TRUE(Enum::HasFlag(EAccess::ReadWrite, EAccess::Write));
  EXPECT_FALSE(Enum::HasFlag(EAccess::Read, EAccess::Write));
}

}  // namespace
}  // namespace engine
