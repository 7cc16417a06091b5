/*
 * These tests fix how text moves between UTF-8 and UTF-16 and how broken input is repaired.
 * Strings are stored as UTF-8, but lengths, cuts and searches count UTF-16 units, so a character
 * outside the basic plane counts as two. Malformed input turns into U+FFFD instead of failing,
 * while positions out of range throw in the substring and search functions.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include "engine/Exception.h"

namespace text = engine::text;

TEST(UtfTest, Utf8AndUtf16RoundTrip) {
  // The characters take one, two, three and four bytes in UTF-8. In UTF-16 the first three need
  // one unit each and the emoji two.
  const std::string s = "aЯ€😀";
  const std::u16string units = u"a\u042F\u20AC\xD83D\xDE00";
  EXPECT_EQ(text::Utf8ToUtf16(s), units);
  EXPECT_EQ(text::Utf16ToUtf8(units), s);
  // U+FFFD in the input is an ordinary character and not a sign of an error.
  EXPECT_TRUE(text::IsValidUtf8(s + "\uFFFD"));
  EXPECT_EQ(text::EncodeUtf8(U'\U0010FFFF'), "\xF4\x8F\xBF\xBF");
  // A surrogate is no character by itself and has no UTF-8 form.
  EXPECT_EQ(text::EncodeUtf8(0xD800), "\uFFFD");
}

// Each maximal invalid subsequence becomes one U+FFFD (the Unicode standard's recommended practice).
TEST(UtfTest, InvalidUtf8IsReplacedPerMaximalSubsequence) {
  struct Case {
    const char* bytes;
    const char* expected;
  };
  const Case cases[] = {
      // The standard's own example: a truncated 4-byte and 3-byte sequence, a lone lead, stray continuations.
      {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", "a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
      {"\xC3", "\uFFFD"},
      {"\xE2\x82"
       "A",
       "\uFFFDA"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong lead
      {"\xE0\x80\x80", "\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xFF\xFE", "\uFFFD\uFFFD"},
      {"ok\xF0\x9F\x98", "ok\uFFFD"},
  };
  for (const auto& c : cases) {
    // The expected text serves as the message because the input bytes are not printable.
    EXPECT_FALSE(text::IsValidUtf8(c.bytes)) << c.expected;
    EXPECT_EQ(text::ToValidUtf8(c.bytes), c.expected);
    // Decoding to UTF-16 has to replace the same sequences as the direct repair, so both ways give
    // one result.
    EXPECT_EQ(text::Utf16ToUtf8(text::Utf8ToUtf16(c.bytes)), c.expected);
  }
}

TEST(UtfTest, UnpairedSurrogatesEncodeAsReplacement) {
  // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
  EXPECT_EQ(text::Utf16ToUtf8(u"a\xD800"
                              u"b"),
            "a\uFFFDb");
  EXPECT_EQ(text::Utf16ToUtf8(u"\xDC00"), "\uFFFD");
  EXPECT_EQ(text::Utf16ToUtf8(u"\xDE00\xD83D"), "\uFFFD\uFFFD");  // a pair in the wrong order
  EXPECT_EQ(text::Utf16ToUtf8(u"\xD83D"), "\uFFFD");
}

TEST(UtfTest, LeadingByteOrderMarkIsDroppedOnce) {
  // The second mark is content and stays, so the function must not strip in a loop.
  EXPECT_EQ(text::StripBom("\xEF\xBB\xBF\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");
  EXPECT_EQ(text::StripBom("x"), "x");
  EXPECT_EQ(text::StripBom(""), "");
}

TEST(UtfTest, LengthsAndCutsCountUtf16Units) {
  struct Case {
    const char* s;
    std::size_t units;
  };
  // The invalid byte counts as 1, the length of the U+FFFD it turns into.
  const Case lengths[] = {{"", 0}, {"abc", 3}, {"Привет", 6}, {"😀", 2}, {"a😀b", 4}, {"\xFF", 1}, {"€", 1}};
  for (const auto& c : lengths) EXPECT_EQ(text::Utf16Length(c.s), c.units) << c.s;

  // The first n units never end inside a surrogate pair.
  const std::string name = "Привет😀!";
  EXPECT_EQ(text::Utf16Left(name, 6), "Привет");
  // Units 6 and 7 are the two halves of the emoji. A cut at 7 would split them, so the result
  // stops at 6. Lengths past the end are simply clamped.
  EXPECT_EQ(text::Utf16Left(name, 7), "Привет");
  EXPECT_EQ(text::Utf16Left(name, 8), "Привет😀");
  EXPECT_EQ(text::Utf16Left(name, 9), name);
  EXPECT_EQ(text::Utf16Left(name, 100), name);
  EXPECT_EQ(text::Utf16Left(name, 0), "");

  EXPECT_EQ(text::Utf16Substring("a😀b", 1, 2), "😀");
  // The units are a at 0, the emoji at 1 and 2, and b at 3. This range ends inside the emoji and
  // the next one starts inside it; the half is dropped both times.
  EXPECT_EQ(text::Utf16Substring("a😀b", 0, 2), "a");
  EXPECT_EQ(text::Utf16Substring("a😀b", 2, 2), "b");
  EXPECT_EQ(text::Utf16Substring("a😀b", 3), "b");
  // A start equal to the length is allowed and gives an empty string; one further throws.
  EXPECT_EQ(text::Utf16Substring("a😀b", 4), "");
  EXPECT_EQ(text::Utf16Substring("Привет, мир", 8, 3), "мир");
  EXPECT_THROW(text::Utf16Substring("a😀b", 5), engine::ArgumentOutOfRange);
  // 1 + 4 is past the length of 4. Unlike Utf16Left, this throws instead of clamping.
  EXPECT_THROW(text::Utf16Substring("a😀b", 1, 4), engine::ArgumentOutOfRange);

  EXPECT_EQ(text::Utf16Reverse("abc"), "cba");
  // The pair keeps its inner order; reversing unit by unit would leave two stray surrogates.
  EXPECT_EQ(text::Utf16Reverse("Я😀z"), "z😀Я");
  EXPECT_EQ(text::Utf16Reverse(""), "");

  EXPECT_EQ(text::Utf16IndexOf("Привет, мир", "мир"), 8);
  // The search starts at 2, inside the first emoji, so the match is the second one at 4.
  EXPECT_EQ(text::Utf16IndexOf("a😀b😀", "😀", 2), 4);
  EXPECT_EQ(text::Utf16IndexOf("a😀b", "b"), 3);
  EXPECT_EQ(text::Utf16IndexOf("abc", "x"), -1);
  // An empty search text matches at the start position, even when that is the end of the string.
  EXPECT_EQ(text::Utf16IndexOf("abc", "", 3), 3);
  EXPECT_THROW(text::Utf16IndexOf("abc", "a", 4), engine::ArgumentOutOfRange);
  EXPECT_EQ(text::Utf16LastIndexOf("a😀b😀", "😀"), 4);
}
