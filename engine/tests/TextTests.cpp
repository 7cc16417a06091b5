/*
 * Checks the text helpers against literal expected results: trimming, splitting, ordinal
 * comparison, culture-dependent casing, character classes, percent-escaping and e-mail validation.
 * Strings are passed as UTF-8 bytes, while indexes and ordering are expected in UTF-16 units, so
 * some numbers differ from what counting bytes or code points would give. Several tests walk a
 * table of inputs and go on after a failure, so one run reports each row that is wrong.
 */
#include "engine/text/Text.h"

#include <gtest/gtest.h>

#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Email.h"
#include "engine/text/Unicode.h"
#include "engine/text/Uri.h"
#include "engine/text/Utf.h"

namespace text = engine::text;
using engine::CultureInfo;
using text::SplitOptions;
using text::StringComparison;
using Items = std::vector<std::string>;

namespace {
// EXPECT_NE fails the calling test but does not stop it, so a missing culture is replaced by the
// invariant one and the caller still gets a valid reference.
const CultureInfo& Culture(const char* name) {
  const CultureInfo* c = CultureInfo::Find(name);
  EXPECT_NE(c, nullptr) << name;
  return c ? *c : CultureInfo::Invariant();
}
}  // namespace

TEST(TextTest, TrimUsesUnicodeWhiteSpace) {
  const std::string padded = "\u00A0\u3000 \t\n\u2029abc d\u202F\u205F\u1680\u0085\r";
  EXPECT_EQ(text::Trim(padded), "abc d");
  EXPECT_EQ(text::TrimStart(padded), "abc d\u202F\u205F\u1680\u0085\r");
  EXPECT_EQ(text::TrimEnd(padded), "\u00A0\u3000 \t\n\u2029abc d");
  EXPECT_EQ(text::Trim("\u200Bx\u200B"), "\u200Bx\u200B");  // zero-width space is not white space
  // A given set replaces white space as what is trimmed, and it applies only at the ends: the '-'
  // between a and b stays.
  EXPECT_EQ(text::Trim("**a-b--", U"*-"), "a-b");
  // The set is matched by whole characters, not by bytes: ä takes two bytes in UTF-8, and both
  // leading ones go while the last stays.
  EXPECT_EQ(text::TrimStart("ääbä", U"ä"), "bä");
  EXPECT_EQ(text::Trim("   "), "");

  EXPECT_TRUE(text::IsNullOrWhiteSpace("\u00A0\u3000\t"));
  // The cast gives nullptr a definite type for choosing the overload; a null pointer counts as
  // blank, and so does an optional without a value.
  EXPECT_TRUE(text::IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(text::IsNullOrWhiteSpace(std::optional<std::string>()));
  EXPECT_FALSE(text::IsNullOrWhiteSpace(" a "));
  EXPECT_TRUE(text::IsNullOrEmpty(std::optional<std::string>("")));
  EXPECT_TRUE(text::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(text::IsNullOrEmpty(std::string(" ")));
}

// The copy-free trim drops the same Unicode white space as Trim and views the rest in place.
TEST(TextTest, TrimViewTrimsAsTrimDoesWithoutACopy) {
  // The loop variable has the name of the namespace alias, but lookup before :: ignores variables,
  // so text::TrimView still finds the namespace. The string must be a named object because the
  // view points into it.
  for (const std::string text : {" \t a b \u00A0", "\u3000\u00A0", "", "x", " \u00A0x\u3000y\t"}) {
    const std::string_view view = text::TrimView(text);
    EXPECT_EQ(view, text::Trim(text)) << text;
    // An empty view may point anywhere, so only one with content has to lie within the bytes of
    // the input.
    EXPECT_TRUE(view.empty() || (view.data() >= text.data() && view.data() + view.size() <= text.data() + text.size()));
  }
}

// The parsers' trim: only ' ' and '\t'–'\r', so a no-break space or other Unicode white space stays.
TEST(TextTest, TrimAsciiDropsOnlyAsciiWhiteSpace) {
  EXPECT_EQ(text::TrimAscii(" \t\n\v\f\r1.5\r\n "), "1.5");
  EXPECT_EQ(text::TrimAscii("\u00A0 1 \u3000"), "\u00A0 1 \u3000");
  // These two control characters lie just outside the accepted ones: 0x0E follows '\r' (0x0D) and
  // 0x1F precedes the blank (0x20).
  EXPECT_EQ(text::TrimAscii("\x1Fz z\x0E"), "\x1Fz z\x0E");
  EXPECT_EQ(text::TrimAscii(" \t "), "");
}

TEST(TextTest, SplitKeepsOrDropsEmptyItems) {
  struct Case {
    std::vector<std::string> got;
    Items expected;
  };
  // Trimming comes before the removal of empty items: in " a , ,b" the middle item is a single
  // blank, which becomes empty and is then dropped. With TrimEntries alone an item emptied this
  // way stays, as the last one of " a , b ," shows. An empty separator splits nothing.
  const Case cases[] = {
      {text::Split("a,,b", ','), {"a", "", "b"}},
      {text::Split("a,,b", ',', SplitOptions::RemoveEmptyEntries), {"a", "b"}},
      {text::Split("a b  c ", ' '), {"a", "b", "", "c", ""}},
      {text::Split(" a , b ,", ',', SplitOptions::TrimEntries), {"a", "b", ""}},
      {text::Split(" a , ,b", ',', SplitOptions::TrimEntries | SplitOptions::RemoveEmptyEntries), {"a", "b"}},
      {text::Split("", ','), {""}},
      {text::Split("", ',', SplitOptions::RemoveEmptyEntries), {}},
      {text::Split("x→y→", U'→'), {"x", "y", ""}},
      {text::Split("a::b::", "::"), {"a", "b", ""}},
      {text::Split("a:b", ""), {"a:b"}},
      {text::SplitAny("1;2,3", U";,"), {"1", "2", "3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

  EXPECT_EQ(text::Join(", ", Items{"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(text::Join("", {"x", "y"}), "xy");
  EXPECT_EQ(text::Join(";", Items{}), "");
  EXPECT_EQ(text::Replace("{GV} and {GV}{GV}", "{GV}", "x"), "x and xx");
  // The search runs from the left without overlaps: the first two letters become "b" and the
  // third, left alone, no longer matches.
  EXPECT_EQ(text::Replace("aaa", "aa", "b"), "ba");
  // An empty search string has no sensible match, so it is refused with an exception instead of
  // returning the input.
  EXPECT_THROW(text::Replace("a", "", "b"), engine::ArgumentError);
}

TEST(TextTest, OrdinalComparisonsWithAndWithoutCase) {
  const auto ic = StringComparison::OrdinalIgnoreCase;
  EXPECT_TRUE(text::Contains("Hello Привет", "привет", ic));
  EXPECT_FALSE(text::Contains("Hello Привет", "привет"));
  EXPECT_TRUE(text::StartsWith("Привет", "ПРИ", ic));
  EXPECT_FALSE(text::StartsWith("Привет", "ПРИ"));
  EXPECT_TRUE(text::EndsWith("file.JSON", ".json", ic));
  EXPECT_FALSE(text::EndsWith("a", "ab"));
  EXPECT_EQ(text::IndexOf("Hello Привет", "ПРИВЕТ", ic), 6);
  // The emoji takes two UTF-16 units, so 'a' is at 2 and 'b' at 3; counting bytes would give 5,
  // counting code points 2.
  EXPECT_EQ(text::IndexOf("😀ab", "b"), 3);
  EXPECT_TRUE(text::Equals("Straße", "STRAßE", ic));
  // Ignoring case compares character by character, so ß is never expanded to "ss".
  EXPECT_FALSE(text::Equals("strasse", "STRAßE", ic));
  EXPECT_FALSE(text::Equals("ı", "I", ic));  // invariant casing leaves the dotless i alone

  EXPECT_LT(text::Compare("a", "b"), 0);
  EXPECT_GT(text::Compare("b", "a"), 0);
  EXPECT_LT(text::Compare("ab", "abc"), 0);
  EXPECT_EQ(text::Compare("ЁЖ", "ёж", ic), 0);
  // Ordinal order puts 'B' (0x42) before 'a' (0x61); ignoring case compares the letters themselves
  // and turns the result round.
  EXPECT_LT(text::Compare("B", "a"), 0);
  EXPECT_GT(text::Compare("B", "a", ic), 0);
  // By UTF-16 units: a character past U+FFFF starts with a surrogate, which sorts below U+FF61.
  EXPECT_GT(text::Compare("\uFF61", "😀"), 0);
  // U+D7FF is the last unit below the surrogates, so it sorts before the emoji's first unit,
  // 0xD83D.
  EXPECT_LT(text::Compare("\uD7FF", "😀"), 0);
}

TEST(TextTest, CaseMappingInvariantAndTurkish) {
  struct Case {
    const char* culture;
    const char* in;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"", "abc ÿ ёж ω µ ǆ ǅ ő ŉ ß", "ABC Ÿ ЁЖ Ω Μ Ǆ Ǆ Ő ŉ ß", "abc ÿ ёж ω µ ǆ ǆ ő ŉ ß"},
      {"", "ÀÉÞ ΣΆ ЇҐ Ա Ẁ", "ÀÉÞ ΣΆ ЇҐ Ա Ẁ", "àéþ σά їґ ա ẁ"},
      {"", "ıiİI", "ıIİI", "ıiİi"},
      {"en-US", "ıiİI", "IIİI", "ıiİi"},
      {"tr-TR", "ıiİI", "IİİI", "ıiiı"},
      {"ru-RU", "Ёлка", "ЁЛКА", "ёлка"},
  };
  for (const auto& c : cases) {
    const CultureInfo& culture = Culture(c.culture);
    const std::string upper =
        culture.IsInvariant() ? text::ToUpperInvariant(c.in) : text::ToUpper(c.in, culture);
    const std::string lower =
        culture.IsInvariant() ? text::ToLowerInvariant(c.in) : text::ToLower(c.in, culture);
    EXPECT_EQ(upper, c.upper) << c.culture << ' ' << c.in;
    EXPECT_EQ(lower, c.lower) << c.culture << ' ' << c.in;
    EXPECT_EQ(text::Utf16Length(upper), text::Utf16Length(c.in));
  }
  EXPECT_EQ(text::ToUpperInvariant(U'ä'), U'Ä');
  EXPECT_EQ(text::ToUpper(U'i', Culture("tr-TR")), U'İ');
  EXPECT_EQ(text::ToLowerInvariant(U'😀'), U'😀');
}

TEST(TextTest, CharacterClasses) {
  for (char32_t c : {U'\t', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680', U'\u2000', U'\u200A', U'\u2028',
                     U'\u2029', U'\u202F', U'\u205F', U'\u3000'})
    EXPECT_TRUE(text::IsWhiteSpace(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'a', U'\u200B', U'\u2060', U'\uFEFF', U'\u180E'})
    EXPECT_FALSE(text::IsWhiteSpace(c)) << static_cast<unsigned>(c);
  // Letters without upper and lower case count too: 中 has no case, ǅ is title case and ʰ is a
  // modifier letter.
  for (char32_t c : {U'a', U'Z', U'Я', U'ß', U'中', U'ǅ', U'ʰ'})
    EXPECT_TRUE(text::IsLetter(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'1', U'_', U' ', U'😀', U'\u0301'})
    EXPECT_FALSE(text::IsLetter(c)) << static_cast<unsigned>(c);
  // U+0663 is the Arabic-Indic digit three: IsDigit takes decimal digits of other scripts,
  // IsAsciiDigit only 0 to 9.
  EXPECT_TRUE(text::IsDigit(U'\u0663'));
  EXPECT_FALSE(text::IsAsciiDigit(U'\u0663'));
  EXPECT_TRUE(text::IsAsciiDigit(U'7'));
  EXPECT_FALSE(text::IsDigit(U'a'));
}

TEST(TextTest, EscapeDataStringVectors) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Letters, digits and "-._~" pass; anything else is written as one %XX for each UTF-8 byte, so П
  // becomes %D0%9F. A byte that is not valid UTF-8 is first replaced by U+FFFD, hence %EF%BF%BD
  // for 0xFF. A '%' is escaped as well, so escaping twice changes the text again.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b/c?d=e&f#g", "a%20b%2Fc%3Fd%3De%26f%23g"},
      {"!*'()+,;:@$", "%21%2A%27%28%29%2B%2C%3B%3A%40%24"},
      {"Привет", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
      {"😀", "%F0%9F%98%80"},
      {"100%", "100%25"},
      {"\xFF", "%EF%BF%BD"},
      {"users/abc 1/save.json", "users%2Fabc%201%2Fsave.json"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::EscapeDataString(c.in), c.out) << c.in;
    EXPECT_EQ(text::EscapeUrl(c.in), c.out) << c.in;
  }
}

TEST(TextTest, EmailAddressIsOneAddrSpec) {
  // Blanks are allowed within a quoted local part, a domain needs no dot, and both sides may hold
  // non-ASCII letters.
  for (const char* good : {"user@example.com", "first.last+tag@sub.example.co", "\"john doe\"@example.com",
                           "a@localhost", "o'brien@example.ie", "пользователь@пример.рф", "x_y-z@a-b.c"})
    EXPECT_TRUE(text::IsEmailAddress(good)) << good;
  // The whole string has to be the address: a display name, angle brackets or a blank at either
  // end is refused, not stripped, and so is an empty piece between dots.
  for (const char* bad : {"",
                          "user",
                          "@example.com",
                          "user@",
                          "user@@example.com",
                          "John <john@example.com>",
                          "<john@example.com>",
                          "user.@example.com",
                          ".user@example.com",
                          "us..er@example.com",
                          "user@example..com",
                          "user@.example.com",
                          "user@example.com.",
                          "user @example.com",
                          " user@example.com",
                          "user@example.com ",
                          "a\"b@example.com",
                          "\"unclosed@example.com",
                          "a@b@c.com",
                          "user@exa mple.com"})
    EXPECT_FALSE(text::IsEmailAddress(bad)) << bad;
}
