/*
 * Checks reading dates and time spans from text, both against an exact format and in free form.
 * Most tests run a table and compare results as text that includes the kind, because the same
 * clock reading may be unspecified, local or UTC depending on the styles. A fixture fixes the
 * local offset and today's date, on which conversions and filled-in dates depend. The Try
 * functions report unreadable text with an empty result and the others by throwing, but
 * contradictory styles throw from both. Round trips through the formatter tie the two directions
 * together.
 */
#include "engine/time/DateTimeParse.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"

using engine::CultureInfo;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeStyles;
using engine::TimeSpan;

namespace date_time_parse_tests {

constexpr auto None = DateTimeStyles::None;
// Applies to text that names no zone: the reading is taken as UTC, and without ToUtc it is then
// converted to local time.
constexpr auto AssumeUtc = DateTimeStyles::AssumeUniversal;
// Converts a result whose zone is known. Given no zone and no assumption, the value stays
// unspecified and unshifted.
constexpr auto ToUtc = DateTimeStyles::AdjustToUniversal;
// Takes text without a zone as local; combined with ToUtc, 06:51 at +03:00 becomes 03:51 UTC.
constexpr auto AssumeLocal = DateTimeStyles::AssumeLocal;
// Keeps the kind that the text itself expresses, so a "Z" stays UTC instead of becoming local
// time.
constexpr auto Roundtrip = DateTimeStyles::RoundtripKind;

const CultureInfo& Culture(const char* name) {
  const CultureInfo* c = CultureInfo::Find(name);
  EXPECT_NE(c, nullptr) << name;
  // Falls back after the recorded failure so that the returned reference is valid.
  return c ? *c : CultureInfo::Invariant();
}

DateTime At(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
  return DateTime(y, mo, d, h, mi, s, 0, kind);
}

// Text of a result with its kind, so a table failure shows both.
std::string Show(const std::optional<DateTime>& value) {
  // A failed parse gets a text of its own, so expected and actual failures compare equal like
  // other results.
  if (!value) return "(none)";
  // Indexed by the numeric value of the kind, so the order must match the enum: Unspecified 0, Utc
  // 1, Local 2.
  static const char* kKinds[] = {"Unspecified", "Utc", "Local"};
  return engine::FormatDateTime(*value, "yyyy-MM-dd HH:mm:ss.fffffff", CultureInfo::Invariant()) + " " +
         kKinds[static_cast<int>(value->Kind())];
}

// Local zone +03:00; the virtual wall clock stands at 2026-01-15 09:00 UTC (12:00 local).
class DateTimeParseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every UTC text that comes back as local time moves by these three hours, as from 06:51 to
    // 09:51.
    clock_->SetLocalOffset(TimeSpan(3, 0, 0));
    engine::TimeSource::Set(clock_);
  }
  // Undoes the global override after each test, even one that failed.
  void TearDown() override { engine::TimeSource::ResetToReal(); }
  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>();
};


TEST_F(DateTimeParseTest, ExactParseWithStyles) {
  struct Case {
    const char* text;
    const char* format;
    const char* culture;
    DateTimeStyles styles;
    // Empty means the text must be refused.
    std::optional<DateTime> expected;
  };
  // Letter counts are strict: MM needs two digits, so "2026-1-5" fails there and passes with M.
  // Surrounding blanks need AllowWhiteSpaces. Month names match in any case and in both Russian
  // forms. Two-digit 26 means 2026 but 30 means 1930. Offsets are subtracted to reach UTC: 06:51
  // at +02:00 is 04:51, and at -01:30 it is 08:21. A weekday must fit its date, so "Fri" fails for
  // a Saturday. Date parts missing from the format come from the clock, or from 0001-01-01 with
  // NoCurrentDateDefault.
  const Case cases[] = {
      {"2026-12-26 06:51:33", "yyyy-MM-dd HH:mm:ss", "", None,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"2026-12-26 06:51:33", "yyyy-MM-dd HH:mm:ss", "", AssumeUtc | ToUtc,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Utc)},
      // Assumed UTC but not adjusted: the value comes back converted to local time.
      {"2026-12-26 06:51:33", "yyyy-MM-dd HH:mm:ss", "", AssumeUtc,
       At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)},
      {"2026-12-26 06:51:33", "yyyy-MM-dd HH:mm:ss", "", ToUtc,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"2026-12-26 06:51:33", "yyyy-MM-dd HH:mm:ss", "", AssumeLocal,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Local)},
      {"2026-12-26 06:51:33", "yyyy-MM-dd HH:mm:ss", "", AssumeLocal | ToUtc,
       At(2026, 12, 26, 3, 51, 33, DateTimeKind::Utc)},
      {"2026-12-26", "yyyy-MM-dd", "", AssumeUtc | ToUtc, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Utc)},
      {"2026-1-5", "yyyy-MM-dd", "", None, std::nullopt},
      {"2026-1-5", "yyyy-M-d", "", None, At(2026, 1, 5, 0, 0, 0, DateTimeKind::Unspecified)},
      {" 2026-12-26", "yyyy-MM-dd", "", None, std::nullopt},
      {" 2026-12-26\t", "yyyy-MM-dd", "", DateTimeStyles::AllowWhiteSpaces,
       At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"2026-12-26 ", "yyyy-MM-dd", "", None, std::nullopt},
      {"2026-13-01", "yyyy-MM-dd", "", None, std::nullopt},
      {"2026-02-29", "yyyy-MM-dd", "", None, std::nullopt},
      {"20261226_065133", "yyyyMMdd_HHmmss", "", None,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"26.12.2026", "d", "ru-RU", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"26.12.2026", "dd/MM/yyyy", "ru-RU", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"26 декабря 2026", "d MMMM yyyy", "ru-RU", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"26 ДЕКАБРЬ 2026", "d MMMM yyyy", "ru-RU", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"12/26/26", "MM/dd/yy", "", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"12/26/30", "MM/dd/yy", "", None, At(1930, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      // Clock hours: a 12-hour clock reads as AM without a designator; a 24-hour one must agree with it.
      {"6:05 PM", "h:mm tt", "en-US", DateTimeStyles::NoCurrentDateDefault,
       At(1, 1, 1, 18, 5, 0, DateTimeKind::Unspecified)},
      {"12:30 am", "hh:mm tt", "", DateTimeStyles::NoCurrentDateDefault,
       At(1, 1, 1, 0, 30, 0, DateTimeKind::Unspecified)},
      {"12:30", "hh:mm", "", DateTimeStyles::NoCurrentDateDefault,
       At(1, 1, 1, 0, 30, 0, DateTimeKind::Unspecified)},
      {"13:30", "hh:mm", "", None, std::nullopt},
      {"17:15 PM", "HH:mm tt", "", DateTimeStyles::NoCurrentDateDefault,
       At(1, 1, 1, 17, 15, 0, DateTimeKind::Unspecified)},
      {"17:15 AM", "HH:mm tt", "", None, std::nullopt},
      // A format without a date takes today's local date.
      {"10:30", "HH:mm", "", None, At(2026, 1, 15, 10, 30, 0, DateTimeKind::Unspecified)},
      {"2026-12-26 06:51 +02:00", "yyyy-MM-dd HH:mm zzz", "", ToUtc,
       At(2026, 12, 26, 4, 51, 0, DateTimeKind::Utc)},
      {"2026-12-26 06:51 -0130", "yyyy-MM-dd HH:mm zzz", "", ToUtc,
       At(2026, 12, 26, 8, 21, 0, DateTimeKind::Utc)},
      {"2026-12-26 06:51 +2", "yyyy-MM-dd HH:mm z", "", ToUtc, At(2026, 12, 26, 4, 51, 0, DateTimeKind::Utc)},
      {"2026-12-26T06:51:33", "yyyy-MM-ddTHH:mm:ss.FFF", "", None,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"2026-12-26T06:51:33Z", "yyyy-MM-ddTHH:mm:ssZ", "", None,
       At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)},
      {"2026-12-26 06:51:33 GMT", "yyyy-MM-dd HH:mm:ss GMT", "", None,
       At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)},
      // "u" and "r" quote their Z and GMT, so they are plain letters to the date parser.
      {"2026-12-26 06:51:33Z", "u", "", None, At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"Sat, 26 Dec 2026 06:51:33 GMT", "r", "ru-RU", None,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"Fri, 26 Dec 2026 06:51:33 GMT", "r", "", None, std::nullopt},
      {"2026-12-26T06:51:33", "s", "", None, At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"%26", "%d", "", None, std::nullopt},
      {"26", "%d", "", None, At(2026, 1, 26, 0, 0, 0, DateTimeKind::Unspecified)},
  };
  for (const auto& c : cases) {
    // The Try form lets rows that must fail share the loop with rows that must succeed.
    const auto got = engine::TryParseExactDateTime(c.text, c.format, Culture(c.culture), c.styles);
    EXPECT_EQ(Show(got), Show(c.expected)) << '"' << c.text << "\" as \"" << c.format << '"';
  }
}

// An unquoted "Z" in a custom format is the UTC marker, spelled "Z" or "GMT" in any case; a quoted or
// escaped one is the letter.
TEST_F(DateTimeParseTest, ExactFormatZReadsTheUtcMarker) {
  struct Case {
    const char* text;
    const char* format;
    DateTimeStyles styles;
    std::optional<DateTime> expected;
  };
  // The final Z is unquoted and so acts as the marker here; the last two rows spell the format out
  // to quote or escape it.
  const char* kIso = "yyyy-MM-ddTHH:mm:ssZ";
  // The marker is required once the format has it, and a numeric +00:00 does not stand in for it.
  // Text left over, as in "Zulu", fails. With zzz in the same format both must agree: +00:00 with
  // Z passes, +02:00 with Z does not. Conversion can cross a year: 23:30 UTC on 31 December is
  // 02:30 local on 1 January. A quoted or escaped Z says nothing about the zone, so the kind stays
  // unspecified even with RoundtripKind.
  const Case cases[] = {
      {"2026-12-26T06:51:33Z", kIso, None, At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)},
      {"2026-12-26T06:51:33Z", kIso, Roundtrip, At(2026, 12, 26, 6, 51, 33, DateTimeKind::Utc)},
      {"2026-12-26T06:51:33Z", kIso, ToUtc, At(2026, 12, 26, 6, 51, 33, DateTimeKind::Utc)},
      {"2026-12-26T06:51:33z", kIso, None, At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)},
      {"2026-12-26T06:51:33gmt", kIso, Roundtrip, At(2026, 12, 26, 6, 51, 33, DateTimeKind::Utc)},
      {"2026-12-26T06:51:33", kIso, None, std::nullopt},
      {"2026-12-26T06:51:33Zulu", kIso, None, std::nullopt},
      {"2026-12-26T06:51:33+00:00", kIso, None, std::nullopt},
      {"2026-12-31T23:30:00Z", kIso, None, At(2027, 1, 1, 2, 30, 0, DateTimeKind::Local)},
      {"06:51 Z", "HH:mm Z", DateTimeStyles::NoCurrentDateDefault, At(1, 1, 1, 9, 51, 0, DateTimeKind::Local)},
      {"2026-12-26 06:51 +00:00 Z", "yyyy-MM-dd HH:mm zzz Z", Roundtrip,
       At(2026, 12, 26, 6, 51, 0, DateTimeKind::Utc)},
      {"2026-12-26 06:51 +02:00 Z", "yyyy-MM-dd HH:mm zzz Z", None, std::nullopt},
      {"2026-12-26T06:51:33Z", "yyyy-MM-ddTHH:mm:ss'Z'", None,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
      {"2026-12-26T06:51:33Z", "yyyy-MM-ddTHH:mm:ss\\Z", Roundtrip,
       At(2026, 12, 26, 6, 51, 33, DateTimeKind::Unspecified)},
  };
  for (const auto& c : cases) {
    const auto got = engine::TryParseExactDateTime(c.text, c.format, CultureInfo::Invariant(), c.styles);
    EXPECT_EQ(Show(got), Show(c.expected)) << '"' << c.text << "\" as \"" << c.format << '"';
  }
}

TEST_F(DateTimeParseTest, RoundTripFormatKeepsTheKind) {
  const DateTime utc = DateTime(2026, 12, 26, 6, 51, 33, 0, DateTimeKind::Utc).AddTicks(1'234'567);
  const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
  const DateTime plain = DateTime::SpecifyKind(utc, DateTimeKind::Unspecified);
  const auto& inv = CultureInfo::Invariant();
  // The kinds leave different marks in the text, Z, +03:00 or nothing, and each has to be read
  // back as the kind that wrote it.
  for (const DateTime& value : {utc, local, plain}) {
    const std::string text = engine::FormatDateTime(value, "o", inv);
    const DateTime back = engine::ParseExactDateTime(text, "o", inv, Roundtrip);
    // Ticks and kind are checked separately, so a shifted clock reading and a lost kind show up as
    // different failures.
    EXPECT_EQ(back.Ticks(), value.Ticks()) << text;
    EXPECT_EQ(back.Kind(), value.Kind()) << text;
  }
  // Without RoundtripKind a "Z" value comes back as local time.
  EXPECT_EQ(Show(engine::ParseExactDateTime("2026-12-26T06:51:33.0000000Z", "o", inv)),
            Show(At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)));
  // Reading "o" needs all seven fraction digits; three are refused instead of being padded.
  EXPECT_THROW(engine::ParseExactDateTime("2026-12-26T06:51:33.000Z", "o", inv), engine::FormatError);
}

TEST_F(DateTimeParseTest, GeneralParseReadsCommonFormsPerCulture) {
  struct Case {
    const char* text;
    const char* culture;
    DateTimeStyles styles;
    std::optional<DateTime> expected;
  };
  // Year-first dates read alike in every culture, while 05/01/2024 is 1 May for the invariant
  // culture and 5 January for en-GB. The order is not swapped to rescue a text, so 31/12/2024
  // fails as invariant. An offset gives local time by default: 10:00+02:00 is 08:00 UTC and 11:00
  // local. RoundtripKind keeps Z as UTC but still turns a numeric offset into local time. Outer
  // blanks, including a no-break space, are accepted without a style. GMT counts as a zone here,
  // unlike in the exact "r" format. A lone year or trailing junk fails.
  const Case cases[] = {
      {"2024-05-01", "", None, At(2024, 5, 1, 0, 0, 0, DateTimeKind::Unspecified)},
      {"2024-05-01T10:00:00Z", "", None, At(2024, 5, 1, 13, 0, 0, DateTimeKind::Local)},
      {"2024-05-01T10:00:00Z", "", ToUtc, At(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01T10:00:00Z", "", Roundtrip, At(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01T10:00:00Z", "", AssumeUtc, At(2024, 5, 1, 13, 0, 0, DateTimeKind::Local)},
      {"2024-05-01T10:00:00+02:00", "", ToUtc, At(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01T10:00:00+02:00", "ru-RU", None, At(2024, 5, 1, 11, 0, 0, DateTimeKind::Local)},
      {"2024-05-01T10:00:00+02:00", "", Roundtrip, At(2024, 5, 1, 11, 0, 0, DateTimeKind::Local)},
      {"2024-05-01 10:00 -0530", "", ToUtc, At(2024, 5, 1, 15, 30, 0, DateTimeKind::Utc)},
      {"2024-05-01T10:00+05", "", ToUtc, At(2024, 5, 1, 5, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01 10:00", "", None, At(2024, 5, 1, 10, 0, 0, DateTimeKind::Unspecified)},
      {"2024-05-01 10:00", "", ToUtc, At(2024, 5, 1, 10, 0, 0, DateTimeKind::Unspecified)},
      {"2024-05-01 10:00", "", AssumeUtc, At(2024, 5, 1, 13, 0, 0, DateTimeKind::Local)},
      {"2024-05-01 10:00", "ru-RU", AssumeUtc | ToUtc, At(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01 10:00", "", AssumeLocal | ToUtc, At(2024, 5, 1, 7, 0, 0, DateTimeKind::Utc)},
      {"  2024-05-01\u00A0", "", None, At(2024, 5, 1, 0, 0, 0, DateTimeKind::Unspecified)},
      // The culture's order of day and month.
      {"05/01/2024", "", None, At(2024, 5, 1, 0, 0, 0, DateTimeKind::Unspecified)},
      {"05/01/2024", "en-GB", None, At(2024, 1, 5, 0, 0, 0, DateTimeKind::Unspecified)},
      {"01.05.2024 15:00:00", "ru-RU", None, At(2024, 5, 1, 15, 0, 0, DateTimeKind::Unspecified)},
      {"5/1/2024 3:04:05 PM", "en-US", None, At(2024, 5, 1, 15, 4, 5, DateTimeKind::Unspecified)},
      {"5/1/24 12:04 am", "en-US", None, At(2024, 5, 1, 0, 4, 0, DateTimeKind::Unspecified)},
      {"31/12/2024", "", None, std::nullopt},
      {"2024-13-01", "", None, std::nullopt},
      {"2024-05-01 25:00", "", None, std::nullopt},
      {"2024-05-01 13:00 PM", "", None, At(2024, 5, 1, 13, 0, 0, DateTimeKind::Unspecified)},
      // Month names, the English ones in every culture.
      {"Sat, 26 Dec 2026 06:51:33 GMT", "", ToUtc, At(2026, 12, 26, 6, 51, 33, DateTimeKind::Utc)},
      {"Sat, 26 Dec 2026 06:51:33 GMT", "ru-RU", None, At(2026, 12, 26, 9, 51, 33, DateTimeKind::Local)},
      {"Mon, 26 Dec 2026 06:51:33 GMT", "", None, std::nullopt},
      {"26 декабря 2026", "ru-RU", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"26 декабря 2026 г. 10:15", "ru-RU", None, At(2026, 12, 26, 10, 15, 0, DateTimeKind::Unspecified)},
      {"26 December 2026", "", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"December 26, 2026 6:00 PM", "en-US", None, At(2026, 12, 26, 18, 0, 0, DateTimeKind::Unspecified)},
      {"26 de diciembre de 2026", "es-ES", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      {"26-Dec-2026", "de-DE", None, At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)},
      // A time alone is today's; fractions up to ticks.
      {"10:30", "", None, At(2026, 1, 15, 10, 30, 0, DateTimeKind::Unspecified)},
      {"2024-05-01T10:00:00.1234567", "", None,
       At(2024, 5, 1, 10, 0, 0, DateTimeKind::Unspecified).AddTicks(1'234'567)},
      {"2024-05-01T10:00:00.5Z", "", ToUtc, At(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc).AddMilliseconds(500)},
      {"", "", None, std::nullopt},
      {"hello", "", None, std::nullopt},
      {"2024", "", None, std::nullopt},
      {"2024-05-01 10:00 junk", "", None, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = engine::TryParseDateTime(c.text, Culture(c.culture), c.styles);
    EXPECT_EQ(Show(got), Show(c.expected)) << '"' << c.text << "\" in \"" << c.culture << '"';
  }
  // The same text that gives an empty result in the table has to throw from the plain function.
  EXPECT_THROW(engine::ParseDateTime("hello", CultureInfo::Invariant()), engine::FormatError);
}

// In a free-form text an afternoon designator after a 24-hour time only has to agree with it; before
// hour 12 it moves the time to the afternoon, and a morning one never follows an hour past 12.
TEST_F(DateTimeParseTest, GeneralParseTakesDesignatorsAfterTwentyFourHourTimes) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Worked cases: 0:15 PM becomes 12:15, 11:15 PM becomes 23:15, and 12:15 AM becomes 0:15. 17:15
  // PM stays as it is, whereas 17:15 AM contradicts itself and fails. 24:00 fails because hours
  // end at 23. Rows without a date take 15 January 2026 from the clock.
  const Case cases[] = {
      {"17:15 PM", At(2026, 1, 15, 17, 15, 0, DateTimeKind::Unspecified)},
      {"2024-05-01 17:15 PM", At(2024, 5, 1, 17, 15, 0, DateTimeKind::Unspecified)},
      {"23:59:59 PM", At(2026, 1, 15, 23, 59, 59, DateTimeKind::Unspecified)},
      {"12:15 PM", At(2026, 1, 15, 12, 15, 0, DateTimeKind::Unspecified)},
      {"0:15 PM", At(2026, 1, 15, 12, 15, 0, DateTimeKind::Unspecified)},
      {"11:15 PM", At(2026, 1, 15, 23, 15, 0, DateTimeKind::Unspecified)},
      {"12:15 AM", At(2026, 1, 15, 0, 15, 0, DateTimeKind::Unspecified)},
      {"0:15 AM", At(2026, 1, 15, 0, 15, 0, DateTimeKind::Unspecified)},
      {"13:15 AM", std::nullopt},
      {"17:15 AM", std::nullopt},
      {"24:00 PM", std::nullopt},
  };
  for (const auto& c : cases) {
    // en-US has AM and PM as its own designators, so the rows do not rest on a fallback.
    const auto got = engine::TryParseDateTime(c.text, Culture("en-US"), None);
    EXPECT_EQ(Show(got), Show(c.expected)) << '"' << c.text << '"';
  }
}

TEST_F(DateTimeParseTest, InvalidStyleCombinationsThrowEvenFromTry) {
  const auto& inv = CultureInfo::Invariant();
  // A bad style combination is a mistake in the call, not in the text, so it throws although this
  // text is readable. Two assumptions about the zone contradict each other.
  EXPECT_THROW(engine::TryParseDateTime("2024-05-01", inv, AssumeLocal | AssumeUtc), engine::ArgumentError);
  // Keeping the kind and forcing UTC cannot both be honoured.
  EXPECT_THROW(engine::TryParseExactDateTime("2024-05-01", "yyyy-MM-dd", inv, Roundtrip | ToUtc),
               engine::ArgumentError);
}

TEST_F(DateTimeParseTest, AnyCultureTriesInvariantFirstThenTheTableWithLogs) {
  {
    engine::LogCapture log;
    DateTime result;
    // Text the invariant culture can read is taken without a warning, and the result is UTC.
    ASSERT_TRUE(engine::TryParseDateTimeAnyCulture("2024-05-01T10:00:00Z", result));
    EXPECT_EQ(Show(result), Show(At(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
  }
  {
    // Day first: not the invariant culture's order, so a culture of the table reads it, as local time.
    engine::LogCapture log;
    DateTime result;
    // Month 26 rules out the month-first cultures, so en-GB is the first table entry that fits,
    // although its own separator is "/". Midnight local time at +03:00 is 21:00 UTC on the day
    // before.
    ASSERT_TRUE(engine::TryParseDateTimeAnyCulture("26.12.2026", result));
    EXPECT_EQ(Show(result), Show(At(2026, 12, 25, 21, 0, 0, DateTimeKind::Utc)));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "DateTime: 26.12.2026 format is culture specific!"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(
        engine::LogType::Log,
        "DateTime: 26.12.2026 parsed with culture English (United Kingdom): 2026-12-25 21:00:00Z!"))
        << log.Dump();
    // Passing false leaves out the conversion: the date stays 26 December at midnight with an
    // unspecified kind.
    ASSERT_TRUE(engine::TryParseDateTimeAnyCulture("26.12.2026", result, false));
    EXPECT_EQ(Show(result), Show(At(2026, 12, 26, 0, 0, 0, DateTimeKind::Unspecified)));
  }
  {
    engine::LogCapture log;
    // Starts from a real time so that the check for MinValue proves the failed call overwrites the
    // result.
    DateTime result = DateTime::UtcNow();
    EXPECT_FALSE(engine::TryParseDateTimeAnyCulture("not a date", result));
    EXPECT_EQ(result, DateTime::MinValue());
    // Compares the whole log: a failed search leaves the warning and no line about a parsed value.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DateTime: not a date format is culture specific!"});
  }
}

TEST(TimeSpanParseTest, ConstantAndGeneralForms) {
  const auto& inv = CultureInfo::Invariant();
  const auto& ru = Culture("ru-RU");
  struct Case {
    const char* text;
    // A pointer to one of the two references above, so rows can switch culture without copying it.
    const CultureInfo* culture;
    // True reads with the exact "c" format, false with the free-form parser.
    bool constant;
    std::optional<TimeSpan> expected;
  };
  // A bare number means days, and two parts joined by ":" are hours and minutes. Days are set off
  // by "." in the constant form; four parts joined by ":" pass in the general form alone. The
  // decimal comma works for Russian in the general form, while "c" ignores the culture and refuses
  // it. The seconds digits may be missing before a fraction, so "00:00:.5" is 500 milliseconds.
  // "1.2" fails because days after "." need a time with them.
  const Case cases[] = {
      {"1.02:03:04", &inv, true, TimeSpan(1, 2, 3, 4)},
      {"02:03", &inv, true, TimeSpan(2, 3, 0)},
      {"02:03:04.5", &inv, true, TimeSpan(0, 2, 3, 4, 500)},
      {"-1.02:03:04.1234567", &inv, true, -(TimeSpan(1, 2, 3, 4) + TimeSpan(1'234'567))},
      {"5", &inv, true, TimeSpan(5, 0, 0, 0)},
      {"-5", &inv, false, -TimeSpan(5, 0, 0, 0)},
      {" 0:0:1 ", &inv, true, TimeSpan(0, 0, 1)},
      {"00:00:.5", &inv, true, TimeSpan::FromMilliseconds(500)},
      {"1:02:03:04", &inv, false, TimeSpan(1, 2, 3, 4)},
      {"1:02:03:04", &inv, true, std::nullopt},
      {"00:00:01,5", &ru, false, TimeSpan::FromMilliseconds(1500)},
      {"00:00:01,5", &ru, true, std::nullopt},
      {"1.2", &inv, false, std::nullopt},
      {"abc", &inv, false, std::nullopt},
      {"", &inv, false, std::nullopt},
      {"1:", &inv, false, std::nullopt},
      {"--1", &inv, false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = c.constant ? engine::TryParseExactTimeSpan(c.text, "c", *c.culture)
                                : engine::TryParseTimeSpan(c.text, *c.culture);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    // Ticks are compared when both sides hold a value; a mismatch in presence has already been
    // reported above.
    if (got && c.expected) {
      EXPECT_EQ(got->Ticks(), c.expected->Ticks()) << c.text;
    }
  }

  // These are well formed but out of range, so they raise OverflowError, not FormatError. Hours
  // end at 23, minutes and seconds at 59, and fractions at seven digits. The largest span is
  // 10675199 days and 02:48:05, so the last text is too big although each of its parts is in
  // range.
  for (const char* tooBig : {"24:00", "00:60", "00:00:60", "10675200", "00:00:00.12345678", "10675199.23:00"})
    EXPECT_THROW(engine::ParseTimeSpan(tooBig, inv), engine::OverflowError) << tooBig;
  EXPECT_THROW(engine::ParseTimeSpan("1:x", inv), engine::FormatError);
  // "hh" wants two digits, so a single "1" does not match.
  EXPECT_THROW(engine::ParseExactTimeSpan("1", "hh", inv), engine::FormatError);

  // The extremes and a single negative tick are where sign handling breaks: building MinValue as a
  // positive number and negating it would overflow.
  for (const TimeSpan span : {TimeSpan::MinValue(), TimeSpan::MaxValue(), -TimeSpan(1),
                              TimeSpan(0, 0, 0, 0, 1), TimeSpan(3, 23, 59, 59)}) {
    const std::string text = engine::FormatTimeSpan(span, "c", inv);
    EXPECT_EQ(engine::ParseExactTimeSpan(text, "c", inv), span) << text;
  }
}

}  // namespace date_time_parse_tests
