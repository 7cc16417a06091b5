/*
 * Exercises the engine's regex wrapper and its digit-grouping helper against expected strings,
 * positions and group lists. One test covers searching, whole matching, case and escaping, a table
 * covers the replacement syntax, and the last one holds the hand-written grouping against
 * std::regex. The tests share no state, so their order does not matter.
 */
#include "engine/text/Regex.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/Exception.h"

namespace text = engine::text;
using text::Regex;

TEST(RegexTest, WholeMatchSearchAndCase) {
  // The wildcard filter form: literal characters escaped, '*' as ".*", anchored at both ends.
  const Regex filter("^tile\\..*$");
  EXPECT_TRUE(filter.IsMatch("tile.abc"));
  EXPECT_FALSE(filter.IsMatch("tileXabc"));
  EXPECT_FALSE(filter.IsMatch("Tile.abc"));
  // Each doubled backslash is one in the pattern, so "\+" asks for a real plus sign: "a+b#"
  // matches, while "aab#" would match only if the plus meant repetition.
  const Regex escaped("^a\\+b\\#\\(c\\)\\{1\\}\\[x\\]\\^\\$\\|\\?.*$");
  EXPECT_TRUE(escaped.IsMatch("a+b#(c){1}[x]^$|?tail"));
  EXPECT_FALSE(escaped.IsMatch("aab#(c){1}[x]^$|?"));
  EXPECT_TRUE(Regex("^ab$", text::RegexOptions::IgnoreCase).IsFullMatch("AB"));
  EXPECT_TRUE(Regex("b+").IsMatch("abbc"));
  EXPECT_FALSE(Regex("b+").IsFullMatch("abbc"));
  EXPECT_EQ(Regex(text::Regex::Escape("1+1=2?")).Match("is 1+1=2?")->position, 3u);

  const auto digits = Regex("\\d+").Match("energy_25_x7");
  ASSERT_TRUE(digits);
  EXPECT_EQ(digits->value, "25");
  EXPECT_EQ(digits->position, 7u);
  EXPECT_FALSE(Regex("\\d+").Match("energy"));
  EXPECT_EQ(Regex("\\d").Matches("a1b22").size(), 3u);

  const auto groups = Regex("(a)|(b)").Match("b");
  ASSERT_TRUE(groups);
  // The list leaves out the whole match and keeps a slot for a group that took no part: nothing
  // for (a), "b" for (b).
  EXPECT_EQ(groups->groups, (std::vector<std::optional<std::string>>{std::nullopt, "b"}));

  EXPECT_THROW(Regex("("), engine::ArgumentError);
}

TEST(RegexTest, ReplaceExpandsGroupReferences) {
  struct Case {
    const char* pattern;
    const char* input;
    const char* replacement;
    const char* expected;
  };
  // An empty pattern matches at 0, 1 and 2 in "ab", both ends included, which gives "-a-b-".
  const Case cases[] = {
      {"(token=)([^&]+)(&|$)", "a=1&token=abc&b=2", "$1redacted$3", "a=1&token=redacted&b=2"},
      {"<[^>]+>", "<b>Hi</b> <color=#FF0000>x</color>", "", "Hi x"},
      {"(\\d+)", "a12b3", "[$1]", "a[12]b[3]"},
      {"(\\d+)", "a12", "$$1", "a$1"},
      {"(\\d+)", "a12", "<$0|$&>", "a<12|12>"},
      {"(\\d+)", "a12", "$9", "a$9"},    // no such group: left as it stands
      {"(\\d+)", "a12", "$10", "a120"},  // the longest number that names a group
      {"b", "abc", "[$`|$']", "a[a|c]c"},
      {"x", "abc", "y", "abc"},
      {"", "ab", "-", "-a-b-"},
      {"$", "ab", "!", "ab!"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.expected) << c.pattern;
  EXPECT_EQ(Regex::Replace("x1y2", "\\d", "#"), "x#y#");
}

TEST(RegexTest, HandWrittenThousandsGroupingMatchesTheRegex) {
  // A separator goes where the digits up to the next non-digit come in threes, but not at a word
  // boundary: "123456" becomes "123,456" with no leading comma.
  const std::regex grouping("\\B(?=(\\d{3})+(?!\\d))");
  for (const char* s : {"", "1", "12", "123", "1234", "123456", "1234567", "-1234567", "1234.5678", "abc1234",
                        "abc123", "x 123456 y", "12 345678", "a_1234", "1,234", "0001000", "+1000000000"}) {
    // Digits after a point are grouped too: "1234.5678" gives "1,234.5,678".
    EXPECT_EQ(text::InsertThousandsSeparators(s, ","), std::regex_replace(std::string(s), grouping, ","))
        << '"' << s << '"';
  }
  EXPECT_EQ(text::InsertThousandsSeparators("1234567", "\u00A0"), "1\u00A0234\u00A0567");
  EXPECT_EQ(text::InsertThousandsSeparators("цена1234", " "),
            "цена1 234");  // letters beyond ASCII are word characters
  EXPECT_EQ(text::InsertThousandsSeparators("12345", ""), "12345");
}
