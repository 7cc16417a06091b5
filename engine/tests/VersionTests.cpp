/*
 * Checks how version texts are parsed, printed, rejected and ordered. A missing third or fourth
 * component is kept as -1, and the other rules lean on that: it is left out when printing and
 * sorts below zero when comparing. The throwing and the non-throwing parser run on the same
 * tables, so they must agree on what is valid.
 */
#include "engine/collections/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Exception.h"

namespace version_tests {

using engine::Version;

TEST(VersionTest, ParsesTwoToFourComponentsAndPrintsThePresentOnes) {
  struct Case {
    const char* text;
    int major, minor, build, revision;
  };
  // Leading zeros are read but not kept, and the largest int is still accepted.
  const Case cases[] = {
      {"1.36", 1, 36, -1, -1}, {"1.36.0", 1, 36, 0, -1}, {"1.40.0.7", 1, 40, 0, 7},
      {"0.0", 0, 0, -1, -1},   {"01.002", 1, 2, -1, -1}, {"2147483647.0", 2147483647, 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Version v = Version::Parse(c.text);
    EXPECT_EQ(v.Major(), c.major);
    EXPECT_EQ(v.Minor(), c.minor);
    EXPECT_EQ(v.Build(), c.build);
    EXPECT_EQ(v.Revision(), c.revision);
    EXPECT_EQ(Version::TryParse(c.text), v);
  }
  EXPECT_EQ(Version::Parse("1.40.0.7").ToString(), "1.40.0.7");
  EXPECT_EQ(Version::Parse("01.002").ToString(), "1.2");
  EXPECT_EQ(Version(1, 30, 0).ToString(), "1.30.0");
  EXPECT_EQ(Version().ToString(), "0.0");
}

TEST(VersionTest, AnythingElseFailsWithTheErrorOfItsKind) {
  // The order matters: the value indexes the array of exception names in the loop below.
  enum Kind { Count, Format, Overflow };
  struct Case {
    const char* text;
    Kind kind;
  };
  // "1" has too few components, while "1." has two with the second empty, so it is a format error.
  // Signs, blanks and bytes beyond ASCII are not digits. 2147483648 is one more than an int holds.
  const Case cases[] = {
      {"", Count},
      {"1", Count},
      {"1.2.3.4.5", Count},
      {"1.", Format},
      {".1", Format},
      {"1..2", Format},
      {" 1.2", Format},
      {"1.2 ", Format},
      {"+1.2", Format},
      {"-1.2", Format},
      {"1.2a", Format},
      {"1.2-beta", Format},
      {"1.\xd9\xa3", Format},
      {"2147483648.0", Overflow},
      {"1.99999999999", Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(Version::TryParse(c.text).has_value());
    try {
      Version::Parse(c.text);
      ADD_FAILURE() << "parsed";
    } catch (const engine::Exception& e) {
      const char* expected[] = {"ArgumentException", "FormatException", "OverflowException"};
      EXPECT_EQ(e.TypeName(), expected[c.kind]);
    }
  }
  // The constructor refuses negative components, so a caller cannot pass -1 to mean a missing
  // part.
  EXPECT_THROW(Version(1, -1), engine::ArgumentOutOfRange);
  EXPECT_THROW(Version(1, 2, 3, -4), engine::ArgumentOutOfRange);
}

TEST(VersionTest, ComparesComponentByComponentWithMissingPartsLowest) {
  // The list rises strictly: "1.4" sorts below "1.4.0" because the missing part is lower than
  // zero, and "1.4.1" below "1.30" because 4 < 30 as numbers, though not as text.
  const std::vector<const char*> ascending{"1.4",  "1.4.0",  "1.4.0.0", "1.4.1",
                                           "1.30", "1.30.0", "1.36.9",  "2.0"};
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    SCOPED_TRACE(std::string(ascending[i]) + " < " + ascending[i + 1]);
    EXPECT_LT(Version::Parse(ascending[i]), Version::Parse(ascending[i + 1]));
    EXPECT_GT(Version::Parse(ascending[i + 1]), Version::Parse(ascending[i]));
  }
  EXPECT_EQ(Version::Parse("1.30.0"), Version(1, 30, 0));
  // A missing part is not a zero, so these two differ.
  EXPECT_NE(Version::Parse("1.30"), Version(1, 30, 0));
}

}  // namespace version_tests
