/*
 * Checks how dates and time spans become text, mostly through tables that pair a value, a format
 * and a culture with the exact expected string. One letter selects a standard format, anything
 * longer is read as a custom pattern, and malformed patterns must throw. The date tests that print
 * a zone offset run in a fixture with a virtual clock at a fixed offset, so their results do not
 * depend on the machine. The remaining suites use plain tests, since nothing they print needs an
 * offset. Further tests go through composite formatting and the ToString members, which have to
 * agree with the free functions.
 */
#include "engine/time/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/TimeSource.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"

using engine::CultureInfo;
using engine::DateTime;
using engine::DateTimeKind;
using engine::FormatDateTime;
using engine::FormatTimeSpan;
using engine::TimeSpan;

namespace date_time_format_tests {

const CultureInfo& Culture(const char* name) {
  const CultureInfo* c = CultureInfo::Find(name);
  // An unknown name records a failure and then continues with the invariant culture, so the rest
  // of a table still runs.
  EXPECT_NE(c, nullptr) << name;
  return c ? *c : CultureInfo::Invariant();
}

// Saturday 2026-12-26 06:51:33.1234567.
DateTime Sample(DateTimeKind kind) {
  // A tick is 100 nanoseconds, so 1,234,567 ticks are the .1234567 seconds that fill all seven
  // fraction digits.
  return DateTime(2026, 12, 26, 6, 51, 33, 0, kind).AddTicks(1'234'567);
}

class DateTimeFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Local values print +03:00 because of this line.
    clock_->SetLocalOffset(TimeSpan(3, 0, 0));
    engine::TimeSource::Set(clock_);
  }
  // The time source is global, so it must be put back or later tests would run on the virtual
  // clock.
  void TearDown() override { engine::TimeSource::ResetToReal(); }
  // Shared with the time source, so a test can still change the offset after SetUp has installed
  // the clock.
  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>();
};


TEST_F(DateTimeFormatTest, StandardFormats) {
  struct Case {
    DateTimeKind kind;
    const char* format;
    const char* culture;
    const char* expected;
  };
  // The kind decides the tail of "o": Z for UTC, the clock's offset for local, nothing for
  // unspecified. The formats "o", "u", "r" and "s" ignore the culture, as the Russian row with
  // "Sat, 26 Dec" shows, while "d", "D", "t", "T" and "G" take their patterns from it. An empty
  // format gives the same text as "G".
  const Case cases[] = {
      {DateTimeKind::Utc, "o", "", "2026-12-26T06:51:33.1234567Z"},
      {DateTimeKind::Local, "o", "", "2026-12-26T06:51:33.1234567+03:00"},
      {DateTimeKind::Unspecified, "O", "ru-RU", "2026-12-26T06:51:33.1234567"},
      // "u" and "r" print the value as it is: a local time is not converted.
      {DateTimeKind::Local, "u", "", "2026-12-26 06:51:33Z"},
      {DateTimeKind::Utc, "u", "ru-RU", "2026-12-26 06:51:33Z"},
      {DateTimeKind::Local, "r", "ru-RU", "Sat, 26 Dec 2026 06:51:33 GMT"},
      {DateTimeKind::Utc, "s", "de-DE", "2026-12-26T06:51:33"},
      {DateTimeKind::Utc, "d", "", "12/26/2026"},
      {DateTimeKind::Utc, "d", "en-US", "12/26/2026"},
      {DateTimeKind::Utc, "d", "en-GB", "26/12/2026"},
      {DateTimeKind::Utc, "d", "ru-RU", "26.12.2026"},
      {DateTimeKind::Utc, "G", "", "12/26/2026 06:51:33"},
      {DateTimeKind::Utc, "", "", "12/26/2026 06:51:33"},
      {DateTimeKind::Utc, "G", "en-US", "12/26/2026 6:51:33 AM"},
      {DateTimeKind::Utc, "G", "ru-RU", "26.12.2026 6:51:33"},
      {DateTimeKind::Utc, "D", "", "Saturday, 26 December 2026"},
      {DateTimeKind::Utc, "D", "ru-RU", "26 декабря 2026 г."},
      {DateTimeKind::Utc, "t", "en-US", "6:51 AM"},
      {DateTimeKind::Utc, "T", "", "06:51:33"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(Sample(c.kind), c.format, Culture(c.culture)), c.expected)
        << '"' << c.format << "\" " << c.culture;
}

TEST_F(DateTimeFormatTest, CustomFormats) {
  const DateTime value = Sample(DateTimeKind::Utc);
  // An afternoon value for the 12-hour clock: 18:05 prints as 6:05 PM. Its local kind also makes K
  // print an offset.
  const DateTime evening(2026, 3, 5, 18, 5, 9, 100, DateTimeKind::Local);
  // Hour 0 has to print as 12 on a 12-hour clock, and the one-digit day and month show where zero
  // padding starts.
  const DateTime midnight(2009, 3, 5, 0, 7, 0, 0, DateTimeKind::Unspecified);
  struct Case {
    DateTime value;
    const char* format;
    const char* culture;
    const char* expected;
  };
  // Quoted and escaped characters are copied, and two quoted pieces side by side simply join, so
  // 'o''clock' gives oclock. The "f" letters print a fixed number of digits; "F" drops trailing
  // zeros, so .1000000 under FFF is "1". Russian has no day-half designators, hence the trailing
  // space in "18:05 ". MMMM takes the genitive name when the pattern also has a day number and the
  // plain name otherwise. "%" lets a single letter count as a custom pattern.
  const Case cases[] = {
      {value, "yyyyMMdd_HHmmss", "", "20261226_065133"},
      {value, "yyyy-MM-dd HH:mm", "", "2026-12-26 06:51"},
      {value, "MM-dd HH:mm", "", "12-26 06:51"},
      {value, "yyyy-MM-ddTHH:mm:ssZ", "", "2026-12-26T06:51:33Z"},
      {value, "yyyy-MM-dd HH:mm:ss", "ru-RU", "2026-12-26 06:51:33"},
      {value, "dd/MM/yyyy", "ru-RU", "26.12.2026"},  // '/' is the culture's separator
      {value, "dd'/'MM", "ru-RU", "26/12"},
      {value, "dd\\/MM", "ru-RU", "26/12"},
      {value, "HH\\:mm 'o''clock'", "", "06:51 oclock"},
      {value, "\"at\" H \\h", "", "at 6 h"},
      {value, "fff|ff|f|fffffff", "", "123|12|1|1234567"},
      {value, "FFFFFFF", "", "1234567"},
      {DateTime(2026, 1, 1).AddTicks(1'000'000), "ss.FFF", "", "00.1"},
      {DateTime(2026, 1, 1), "ss.FFF", "", "00"},  // no digits, so no point either
      {DateTime(2026, 1, 1), "ss.fff", "", "00.000"},
      {evening, "h:mm tt", "", "6:05 PM"},
      {evening, "hh:mm:ss t", "en-US", "06:05:09 P"},
      {midnight, "h:m:s tt", "", "12:7:0 AM"},
      {evening, "HH:mm tt", "ru-RU", "18:05 "},
      {midnight, "y|yy|yyy|yyyy|yyyyy", "", "9|09|2009|2009|02009"},
      {midnight, "M|MM|MMM|MMMM", "", "3|03|Mar|March"},
      {midnight, "d|dd|ddd|dddd", "", "5|05|Thu|Thursday"},
      {value, "d MMMM", "ru-RU", "26 декабря"},
      {value, "MMMM yyyy", "ru-RU", "декабрь 2026"},
      {value, "dddd, d MMM", "ru-RU", "суббота, 26 дек"},
      {value, "%d", "", "26"},
      {value, "%M/%y", "", "12/26"},
      {value, "K|z|zz|zzz", "", "Z|+0|+00|+00:00"},
      {evening, "K|z|zz|zzz", "", "+03:00|+3|+03|+03:00"},
      {midnight, "K|zzz", "", "|+03:00"},  // an unspecified value reads as local for the offset
      {value, "gg yyyy", "", "A.D. 2026"},
      {value, "Привет, HH ч.", "", "Привет, 06 ч."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(c.value, c.format, Culture(c.culture)), c.expected) << '"' << c.format << '"';
}

TEST_F(DateTimeFormatTest, NegativeOffsetsAndMalformedFormats) {
  // Replaces the offset from SetUp; the sign has to apply to the half hour too, giving -05:30.
  clock_->SetLocalOffset(-TimeSpan(5, 30, 0));
  const DateTime local(2026, 7, 1, 12, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(FormatDateTime(local, "o", CultureInfo::Invariant()), "2026-07-01T12:00:00.0000000-05:30");
  // The short form prints whole hours, so the 30 minutes do not appear.
  EXPECT_EQ(FormatDateTime(local, "%z", CultureInfo::Invariant()),
            "-5");  // a lone "z" would be a standard format

  // In order: an unknown standard letter, a custom letter standing alone, "%" with nothing after
  // it, an unclosed quote, a backslash at the end, eight fraction digits where ticks have seven,
  // and a doubled "%".
  for (const char* bad : {"q", "z", "%", "'abc", "HH\\", "ffffffff", "%%"})
    EXPECT_THROW(FormatDateTime(local, bad, CultureInfo::Invariant()), engine::FormatError) << bad;
}

// "M" and "Y" of every table entry: the first day of a year, a leap day and the last day of a year. Days
// stand before the month in most entries, so those take the genitive month name.
TEST(MonthDayYearMonthFormatTest, EveryCultureInTheTable) {
  struct Case {
    const char* culture;
    const char* firstDay;   // "M" of 2026-01-01
    const char* leapDay;    // "M" of 2024-02-29
    const char* lastMonth;  // "Y" of 2026-12-31
  };
  const Case cases[] = {
      {"", "January 01", "February 29", "2026 December"},
      {"en-US", "January 1", "February 29", "December 2026"},
      {"en-GB", "1 January", "29 February", "December 2026"},
      {"ru-RU", "1 января", "29 февраля", "декабрь 2026 г."},
      {"uk-UA", "1 січня", "29 лютого", "грудень 2026 р."},
      {"de-DE", "1. Januar", "29. Februar", "Dezember 2026"},
      {"fr-FR", "1 janvier", "29 février", "décembre 2026"},
      {"es-ES", "1 de enero", "29 de febrero", "diciembre de 2026"},
      {"it-IT", "1 gennaio", "29 febbraio", "dicembre 2026"},
      {"pt-BR", "1 de janeiro", "29 de fevereiro", "dezembro de 2026"},
      {"tr-TR", "1 Ocak", "29 Şubat", "Aralık 2026"},
  };
  std::vector<std::string> covered;
  for (const auto& c : cases) {
    const CultureInfo& culture = Culture(c.culture);
    covered.push_back(culture.name);
    // The late time on the leap day must not push the result on to 1 March.
    const DateTime first(2026, 1, 1), leap(2024, 2, 29, 23, 59, 59), last(2026, 12, 31, 12, 0, 0);
    // The lower-case letters are the same formats.
    for (const char* monthDay : {"M", "m"}) {
      EXPECT_EQ(FormatDateTime(first, monthDay, culture), c.firstDay) << monthDay << ' ' << c.culture;
      EXPECT_EQ(FormatDateTime(leap, monthDay, culture), c.leapDay) << monthDay << ' ' << c.culture;
    }
    for (const char* yearMonth : {"Y", "y"})
      EXPECT_EQ(FormatDateTime(last, yearMonth, culture), c.lastMonth) << yearMonth << ' ' << c.culture;
  }
  std::vector<std::string> all;
  for (const auto* c : CultureInfo::All()) all.push_back(c->name);
  // Compares names and order with the whole table, so a new culture fails here until it gets a row
  // of its own.
  EXPECT_EQ(covered, all);
}

TEST(MonthDayYearMonthFormatTest, CompositeItemsAndMembers) {
  const DateTime november(2026, 11, 17, 9, 30, 0);
  struct Case {
    const char* culture;
    const char* pattern;
    const char* expected;
  };
  // A negative width pads on the right, a positive one on the left: "November 17" has 11
  // characters, so width -15 adds four spaces after it and width 12 one before it. The Russian
  // "ноябрь 2026 г." has 14 units and gets two spaces at width 16, though in UTF-8 it is longer
  // than 16 bytes and counting bytes would add none.
  const Case cases[] = {
      {"en-US", "{0:M}", "November 17"},
      {"en-US", "[{0,-15:m}]", "[November 17    ]"},
      {"en-US", "[{0,15:Y}]", "[  November 2026]"},
      {"ru-RU", "{0:M}", "17 ноября"},
      // Alignment counts UTF-16 units, one per Cyrillic letter.
      {"ru-RU", "[{0,-16:y}]", "[ноябрь 2026 г.  ]"},
      {"de-DE", "{0:d}, {0:M}, {0:Y}", "17.11.2026, 17. November, November 2026"},
      {"", "[{0,12:m}]", "[ November 17]"},
      // Two letters are a custom format: "yy" is the two-digit year, "MM" the month number.
      {"en-US", "{0:yy}|{0:MM}", "26|11"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::text::Format(Culture(c.culture), c.pattern, november), c.expected) << c.pattern;

  // Without a culture argument ToString uses the current culture; an explicit one, as in the
  // Spanish line, overrides it.
  engine::ScopedCurrentCulture ru(Culture("ru-RU"));
  EXPECT_EQ(november.ToString("M"), "17 ноября");
  EXPECT_EQ(november.ToString("Y"), "ноябрь 2026 г.");
  EXPECT_EQ(november.ToString("y", Culture("es-ES")), "noviembre de 2026");
}

TEST(MonthDayYearMonthFormatTest, UnknownStandardLetterNamesItself) {
  for (const char* bad : {"q", "X", "e"}) {
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too: it must
    // contain the letter in double quotes.
    try {
      FormatDateTime(DateTime(2026, 11, 17), bad, Culture("ru-RU"));
      ADD_FAILURE() << bad;
    } catch (const engine::FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + '"'), std::string::npos) << e.what();
    }
  }
}

TEST(TimeSpanFormatTest, StandardAndCustomFormats) {
  // Four arguments are days, hours, minutes and seconds; three start at hours, and a single one
  // counts ticks.
  const TimeSpan span(1, 2, 3, 4);
  const TimeSpan negative = -(span + TimeSpan::FromMilliseconds(500));
  // The fifth argument is milliseconds, so this is 1 minute and 2.345 seconds.
  const TimeSpan small(0, 0, 1, 2, 345);
  struct Case {
    TimeSpan value;
    const char* format;
    const char* culture;
    const char* expected;
  };
  // "c" ignores the culture and prints either seven fraction digits or none. "g" leaves out zero
  // days and trailing zeros, "G" keeps both, and these two use the culture's decimal separator.
  // MinValue is one tick larger in magnitude than MaxValue, so it cannot be formatted by negating
  // it first. In custom patterns an escaped point is a literal and stays even when FF prints
  // nothing, giving "02.", and FF cuts .345 to 34.
  const Case cases[] = {
      {span, "c", "", "1.02:03:04"},
      {span, "", "ru-RU", "1.02:03:04"},
      {negative, "c", "", "-1.02:03:04.5000000"},
      {TimeSpan(0, 0, 5), "c", "", "00:00:05"},
      {TimeSpan(0, 0, 5) + TimeSpan(1), "T", "", "00:00:05.0000001"},
      {-TimeSpan(0, 0, 5), "t", "", "-00:00:05"},
      {TimeSpan::MinValue(), "c", "", "-10675199.02:48:05.4775808"},
      {TimeSpan::MaxValue(), "c", "", "10675199.02:48:05.4775807"},
      {span, "g", "", "1:2:03:04"},
      {negative, "g", "", "-1:2:03:04.5"},
      {TimeSpan::FromSeconds(5.5), "g", "ru-RU", "0:00:05,5"},
      {span, "G", "", "1:02:03:04.0000000"},
      {TimeSpan::FromSeconds(5.5), "G", "de-DE", "0:00:00:05,5000000"},
      // Custom: hours of the day only, no sign.
      {span, "hh\\:mm\\:ss", "", "02:03:04"},
      {negative, "hh\\:mm\\:ss", "", "02:03:04"},
      {span, "h\\:m\\:s", "", "2:3:4"},
      {span, "d\\.hh", "", "1.02"},
      {span, "dd\\ \\d", "", "01 d"},
      {span, "%d", "", "1"},
      {small, "mm\\:ss\\.fff", "", "01:02.345"},
      {small, "ss\\.FF", "", "02.34"},
      {TimeSpan::FromSeconds(2), "ss\\.FF", "", "02."},
      {span, "'[ 'hh' ]'", "", "[ 02 ]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatTimeSpan(c.value, c.format, Culture(c.culture)), c.expected) << '"' << c.format << '"';

  // Time span patterns are stricter than date patterns: a plain ":" has to be escaped or quoted,
  // and each letter has a maximum run, so three h, nine d or eight f are refused.
  for (const char* bad : {"hh:mm", "hhh", "ddddddddd", "ffffffff", "x", "hh\\", "'open", "%"})
    EXPECT_THROW(FormatTimeSpan(span, bad, CultureInfo::Invariant()), engine::FormatError) << bad;
}

TEST(TimeSpanFormatTest, EmptyCultureTextsFallBack) {
  // A culture without a decimal separator or genitive month names formats with "." and the plain names.
  CultureInfo bare = Culture("ru-RU");
  // Works on a copy, so the shared table entry keeps its separator and month names.
  bare.numberDecimalSeparator.clear();
  bare.monthGenitiveNames.fill("");
  EXPECT_EQ(FormatTimeSpan(TimeSpan::FromSeconds(5.5), "g", bare), "0:00:05.5");
  EXPECT_EQ(FormatTimeSpan(TimeSpan::FromSeconds(5.5), "G", bare), "0:00:00:05.5000000");
  EXPECT_EQ(FormatDateTime(DateTime(2026, 12, 26), "d MMMM", bare), "26 " + bare.monthNames[11]);
}

TEST(TimeSpanFormatTest, MembersFormatThroughTheSameRules) {
  engine::ScopedCurrentCulture ru(Culture("ru-RU"));
  // The default form stays culture-free even with Russian current, whereas "g" in the next line
  // takes the Russian comma.
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString("g"), "0:00:01,5");
  EXPECT_EQ(DateTime(2026, 12, 26, 15, 0, 0).ToString(), "26.12.2026 15:00:00");
  EXPECT_EQ(DateTime(2026, 12, 26).ToString("d", CultureInfo::Invariant()), "12/26/2026");
}

}  // namespace date_time_format_tests
