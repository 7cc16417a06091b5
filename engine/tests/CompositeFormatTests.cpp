/*
 * Pins down composite formatting, where numbered items in a pattern are filled from the arguments
 * under the culture passed to the call. The cases move from item syntax, alignment and doubled
 * braces to format texts handed on to numbers, dates and spans, then to culture choice, rejected
 * patterns and the heap use of FormatTo. Inv() keeps the expected decimal marks fixed wherever
 * culture is not itself under test.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Exception.h"
#include "tests/support/AllocationCounter.h"

using engine::CultureInfo;
using engine::text::Format;

namespace {

const CultureInfo& Inv() {
  return CultureInfo::Invariant();
}

}  // namespace

TEST(CompositeFormatTest, ItemsAlignmentAndBraces) {
  EXPECT_EQ(Format(Inv(), "{0}", 5), "5");
  EXPECT_EQ(Format(Inv(), "{0:D2}{1}:{2:D2}{3}", 5, "m", 7, "s"), "05m:07s");
  // 2.25 is exact in binary, so this is a true half: it rounds away from zero to 2.3, not to the
  // even 2.2.
  EXPECT_EQ(Format(Inv(), "{0:F1} KB", 2.25), "2.3 KB");
  EXPECT_EQ(Format(Inv(), "{0:0.##}%", 12.345), "12.35%");
  EXPECT_EQ(Format(Inv(), "{1:0}s after {0}", "retry", 2.5), "3s after retry");
  EXPECT_EQ(Format(Inv(), "{0}{0}{1}", 'a', true), "aaTrue");
  // Three braces in a row read from the left: the first two make a literal brace and the third
  // opens the item, so the second group gives {1}.
  EXPECT_EQ(Format(Inv(), "{{0}} {{{0}}}", 1), "{0} {1}");
  EXPECT_EQ(Format(Inv(), "a}}b{{"), "a}b{");
  EXPECT_EQ(Format(Inv(), "[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format(Inv(), "[{0,-5}]", 42), "[42   ]");
  // Blanks may follow the index and surround the width. 1.25 becomes "1.3", three units, and width
  // -4 adds one blank on the right.
  EXPECT_EQ(Format(Inv(), "[{0 , -4 :F1}]", 1.25), "[1.3 ]");
  // The width is a minimum: longer text is never cut.
  EXPECT_EQ(Format(Inv(), "[{0,2}]", "long"), "[long]");
  // Alignment counts UTF-16 units: three Cyrillic letters are three, an emoji is two.
  EXPECT_EQ(Format(Inv(), "[{0,4}]", "абв"), "[ абв]");
  EXPECT_EQ(Format(Inv(), "[{0,3}]", "\U0001F600"), "[ \U0001F600]");
  EXPECT_EQ(Format(Inv(), "[{0}|{1}]", engine::Value(), std::optional<int>()), "[|]");
  EXPECT_EQ(Format(Inv(), "no items"), "no items");
  EXPECT_EQ(Format(Inv(), "{0:P0} of {5}", 0.155, 1, 2, 3, 4, "six"), "16 % of six");
}

TEST(CompositeFormatTest, FormatTextReachesTheArgumentUntouched) {
  EXPECT_EQ(Format(Inv(), "{1:hh\\:mm\\:ss}", 0, engine::TimeSpan(1, 2, 3)), "01:02:03");
  EXPECT_EQ(Format(Inv(), "{0:yyyy-MM-dd}", engine::DateTime(2024, 2, 29, 13, 5, 0)), "2024-02-29");
  EXPECT_EQ(Format(Inv(), "{0}", engine::TimeSpan(0, 0, 90)), "00:01:30");
  // A doubled brace inside the format text becomes one brace and does not close the item; the
  // quotes then make it a literal.
  EXPECT_EQ(Format(Inv(), "{0:0'}}'}", 5), "5}");
  EXPECT_EQ(Format(Inv(), "{0:}", 1.5), "1.5");
}

TEST(CompositeFormatTest, CultureComesFromTheCall) {
  const auto& ru = *CultureInfo::Find("ru-RU");
  // German also writes a decimal comma, so the invariant "2.5" below would fail if the current
  // culture leaked into the call.
  engine::ScopedCurrentCulture current(*CultureInfo::Find("de-DE"));
  EXPECT_EQ(Format(ru, "{0:N2}", 1234.5), "1\u00A0234,50");
  EXPECT_EQ(Format(ru, "{0}", 2.5), "2,5");
  EXPECT_EQ(Format(Inv(), "{0}", 2.5), "2.5");
  EXPECT_EQ(Format(*CultureInfo::Find("en-US"), "{0:P1}", 0.5), "50.0%");
}

TEST(CompositeFormatTest, MalformedPatternsThrow) {
  // A blank before the index is refused, though one after it is accepted. In "{0:}}" the doubled
  // brace counts as format text, so the item never closes.
  for (const char* pattern : {"{", "}", "a}b", "{0", "{0 ", "{a}", "{ 0}", "{-1}", "{0,}", "{0,-}", "{0,x}",
                              "{0:F2", "{0:{}", "{0}}", "{0:}}", "x{0}}"}) {
    try {
      Format(Inv(), pattern, 1);
      ADD_FAILURE() << pattern;
    } catch (const engine::FormatError& e) {
      EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << pattern;
    }
  }
  // These are well formed, but two arguments allow only indices 0 and 1. One bad index fails the
  // whole call, even after a good item.
  for (const char* pattern : {"{2}", "{0} {2}", "{1000000}"}) {
    try {
      Format(Inv(), pattern, 1, 2);
      ADD_FAILURE() << pattern;
    } catch (const engine::FormatError& e) {
      EXPECT_STREQ(
          e.what(),
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
          "list.")
          << pattern;
    }
  }
  EXPECT_THROW(Format(Inv(), "{0}"), engine::FormatError);
}

// Formatting into a kept buffer appends to what it holds and, once the buffer has room, allocates nothing:
// a warning written every minute costs no heap traffic.
TEST(CompositeFormatTest, FormatToAppendsIntoTheBuffersRoom) {
  std::string out = "x: ";
  engine::text::FormatTo(out, Inv(), "[{0,4}] {1}", 7, "ok");
  EXPECT_EQ(out, "x: [   7] ok");
  out.clear();
  engine::text::FormatTo(out, Inv(), "#{0}: code={1}", 12, 0);
  EXPECT_EQ(out, "#12: code=0");
  // Counting starts after two calls have given the buffer its room.
  testing_support::AllocationScope allocations;
  out.clear();
  engine::text::FormatTo(out, Inv(), "#{0}: code={1}", 13, 0);
  // Read before the text comparison, so that only FormatTo falls inside the measured stretch.
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(out, "#13: code=0");
}
