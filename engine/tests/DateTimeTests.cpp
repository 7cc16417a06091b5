/*
 * Checks the engine's date, time span and local-zone arithmetic against hand-computed values, with
 * tables that list inputs beside expected results. The plain tests need no set-up, since they
 * build each value from fields, ticks or Unix time. Tests on the LocalZoneTest fixture first swap
 * in a virtual clock, because conversions between UTC and local time and the current time both
 * read the installed time source. Equality ignores a value's kind, so kinds are asserted
 * separately wherever they matter.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Exception.h"
#include "engine/TimeSource.h"
#include "engine/time/TimeZone.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(DateTimeTest, CivilDatesRoundTripThroughTicks) {
  struct Case {
    int y, m, d, h, min, s, ms;
    std::int64_t unixMs;
    engine::DayOfWeek dow;
    int dayOfYear;
  };
  // The rows sit on calendar edges. Day 60 is 29 February in leap year 2000 but 1 March in 2100,
  // which has no leap day, and the last millisecond of 1969 must give -1 rather than 0.
  const Case cases[] = {
      {1970, 1, 1, 0, 0, 0, 0, 0, engine::DayOfWeek::Thursday, 1},
      {2000, 2, 29, 12, 0, 0, 0, 951825600000, engine::DayOfWeek::Tuesday, 60},
      {2026, 12, 26, 6, 51, 33, 250, 1798267893250, engine::DayOfWeek::Saturday, 360},
      {1969, 12, 31, 23, 59, 59, 999, -1, engine::DayOfWeek::Wednesday, 365},
      {2100, 3, 1, 0, 0, 0, 0, 4107542400000, engine::DayOfWeek::Monday, 60},
  };
  for (const auto& c : cases) {
    const DateTime t(c.y, c.m, c.d, c.h, c.min, c.s, c.ms, DateTimeKind::Utc);
    EXPECT_EQ(t.ToUnixMilliseconds(), c.unixMs) << c.y;
    const auto back = DateTime::FromUnixMilliseconds(c.unixMs);
    EXPECT_EQ(back, t);
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.m);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.min);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfWeek(), c.dow) << c.y;
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.y;
  }
  // Ticks count from 1 January of year 1, so Unix conversions have to shift by UnixEpochTicks.
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTimeTest, ArithmeticAndMonthsClampToTheMonthsLength) {
  const DateTime jan31(2024, 1, 31, 10, 0, 0);
  // The day is cut to the target month's length and the time of day stays. From 31 January 2024,
  // one month gives 29 February, thirteen give 28 February 2025, and minus two crosses the year to
  // 30 November 2023.
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  EXPECT_EQ(jan31.AddDays(1).Date(), DateTime(2024, 2, 1));
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
  // A constructor call without a kind yields Unspecified, and month arithmetic must carry the kind
  // through.
  EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Unspecified);
  EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime(2023, 13, 1), engine::ArgumentOutOfRange);
}

TEST(TimeSpanTest, ComponentsTruncateAndFractionsRoundToMilliseconds) {
  const TimeSpan span = TimeSpan::FromSeconds(90061.5);  // 1 d 1 h 1 min 1.5 s
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 1);
  EXPECT_EQ(span.Seconds(), 1);
  EXPECT_EQ(span.Milliseconds(), 500);
  // Components truncate toward zero and carry the span's sign: about -25.02 hours becomes -25,
  // which leaves -1 after whole days. Flooring would give -2.
  EXPECT_EQ((-span).Hours(), -1);
  EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).Ticks(), ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * 10'000LL);

  // Sub-millisecond parts never survive: the value is rounded to whole milliseconds, halves away from zero.
  struct Case {
    // A function pointer lets one table drive all five unit factories. Expected values are in
    // milliseconds whatever the unit, so 1e-5 minutes, which is 0.6 ms, appears as 1.
    TimeSpan (*make)(double);
    double value;
    std::int64_t ms;
  };
  const Case cases[] = {
      {TimeSpan::FromMilliseconds, 0.00006, 0}, {TimeSpan::FromMilliseconds, 0.4999, 0},
      {TimeSpan::FromMilliseconds, 0.5, 1},     {TimeSpan::FromMilliseconds, -0.5, -1},
      {TimeSpan::FromMilliseconds, 1.5, 2},     {TimeSpan::FromMilliseconds, -1.5, -2},
      {TimeSpan::FromMilliseconds, 2.5, 3},     {TimeSpan::FromSeconds, 0.0015, 2},
      {TimeSpan::FromSeconds, 0.00004, 0},      {TimeSpan::FromSeconds, -0.0004, 0},
      {TimeSpan::FromMinutes, 1e-5, 1},         {TimeSpan::FromHours, 0.1, 360'000},
      {TimeSpan::FromDays, 0.5, 43'200'000},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make(c.value).Ticks(), c.ms * 10'000) << c.value;

  // Too large a value and NaN are different failures: the first is an overflow, the second a bad
  // argument.
  EXPECT_THROW(TimeSpan::FromDays(1e20), engine::OverflowError);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::ArgumentError);
}

TEST(TimeSpanTest, ScalingRoundsTicksHalfToEvenAndOverflowThrows) {
  // The one-argument constructor takes ticks. Scaling rounds at tick level, halves to even, unlike
  // the unit factories: 2.5 becomes 2, 7.5 becomes 8 and 3.5 becomes 4.
  EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);
  EXPECT_EQ((TimeSpan(15) * 0.5).Ticks(), 8);
  EXPECT_EQ((2.0 * TimeSpan::FromSeconds(1.5)), TimeSpan::FromSeconds(3));
  EXPECT_EQ(TimeSpan::FromSeconds(10) / 4.0, TimeSpan::FromSeconds(2.5));
  EXPECT_EQ((TimeSpan(7) / 2.0).Ticks(), 4);
  // Dividing a span by a span gives a floating ratio, while dividing their tick counts is integer
  // division, so 25 hours over 12 hours gives 2.
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1) / TimeSpan::FromMinutes(20), 3.0);
  EXPECT_EQ(TimeSpan::FromHours(25).Ticks() / TimeSpan::FromHours(12).Ticks(), 2);

  EXPECT_THROW(TimeSpan::FromSeconds(1) / 0.0, engine::OverflowError);
  EXPECT_THROW(TimeSpan::MaxValue() * 2.0, engine::OverflowError);
  EXPECT_THROW(TimeSpan(1) * std::nan(""), engine::ArgumentError);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), engine::OverflowError);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), engine::OverflowError);
  // The smallest span has no positive counterpart, so negating it and taking its absolute value
  // must throw instead of wrapping around.
  EXPECT_THROW(-TimeSpan::MinValue(), engine::OverflowError);
  EXPECT_THROW(TimeSpan::MinValue().Duration(), engine::OverflowError);
  EXPECT_EQ(TimeSpan(-3).Duration(), TimeSpan(3));
}

TEST(DateTimeTest, FractionalAddsRoundToTheNearestMillisecond) {
  const DateTime t(2026, 1, 15, 9, 0, 0, 0, DateTimeKind::Utc);
  // The added amount is rounded to milliseconds before it is applied: 0.0015 s is 1.5 ms, which
  // rounds to 2 ms, or 20'000 ticks. Half a millisecond backwards moves a whole one.
  EXPECT_EQ(t.AddSeconds(0.0015) - t, TimeSpan(20'000));
  EXPECT_EQ(t.AddMilliseconds(0.4) - t, TimeSpan::Zero());
  EXPECT_EQ(t.AddMilliseconds(-0.5) - t, TimeSpan(-10'000));
  EXPECT_EQ(t.AddHours(1.5), DateTime(2026, 1, 15, 10, 30, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(t.AddDays(-0.25).Hour(), 3);
  EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Utc);
  EXPECT_THROW(t.AddDays(1e10), engine::ArgumentOutOfRange);
  // NaN is reported here as out of range, whereas the TimeSpan factories report it as a bad
  // argument. Callers that catch by type depend on the difference.
  EXPECT_THROW(t.AddSeconds(std::nan("")), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime(-1), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime(9999, 12, 31).AddYears(1), engine::ArgumentOutOfRange);
}

TEST(DateTimeTest, UnixTimeIsRangeCheckedAndRoundsDown) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(DateTime::MaxUnixSeconds), DateTime(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::FromUnixMilliseconds(DateTime::MinUnixMilliseconds), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(DateTime::MaxUnixMilliseconds).ToUnixMilliseconds(),
            253'402'300'799'999);
  EXPECT_THROW(DateTime::FromUnixSeconds(DateTime::MaxUnixSeconds + 1), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime::FromUnixSeconds(DateTime::MinUnixSeconds - 1), engine::ArgumentOutOfRange);
  EXPECT_THROW(DateTime::FromUnixMilliseconds(DateTime::MaxUnixMilliseconds + 1), engine::ArgumentOutOfRange);
  // The range check has to come before scaling to ticks, since this value times 10'000 does not
  // fit in 64 bits.
  EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MIN), engine::ArgumentOutOfRange);

  // Half a second before the epoch is second -1, because the conversion floors; truncation would
  // give 0. One tick later the value is -499.9999 ms, which floors to -500.
  const DateTime beforeEpoch = DateTime(1969, 12, 31, 23, 59, 59, 500);
  EXPECT_EQ(beforeEpoch.ToUnixSeconds(), -1);
  EXPECT_EQ(beforeEpoch.AddTicks(1).ToUnixMilliseconds(), -500);
  EXPECT_EQ(DateTime(2026, 12, 26, 6, 51, 33, 999).ToUnixSeconds(), 1'798'267'893);
}

// Installs a virtual clock for the test, so the local zone is whatever the test sets.
class LocalZoneTest : public ::testing::Test {
 protected:
  // The time source is shared beyond the fixture, so TearDown must restore the real one or later
  // tests would run on this clock. Each test gets a fresh fixture and thus a clock in its initial
  // state.
  void SetUp() override { engine::TimeSource::Set(clock_); }
  void TearDown() override { engine::TimeSource::ResetToReal(); }
  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>();
};

TEST_F(LocalZoneTest, KindsConvertByTheirKind) {
  clock_->SetLocalOffset(TimeSpan(3, 0, 0));
  const auto at = [](int hour, DateTimeKind kind) { return DateTime(2026, 5, 1, hour, 0, 0, 0, kind); };
  struct Case {
    DateTime in;
    DateTime universal;
    DateTime local;
  };
  // Unspecified is read by the direction of the conversion: as local time when going to UTC (12
  // becomes 9), and as UTC when going to local time (12 becomes 15).
  const Case cases[] = {
      {at(12, DateTimeKind::Utc), at(12, DateTimeKind::Utc), at(15, DateTimeKind::Local)},
      {at(12, DateTimeKind::Local), at(9, DateTimeKind::Utc), at(12, DateTimeKind::Local)},
      {at(12, DateTimeKind::Unspecified), at(9, DateTimeKind::Utc), at(15, DateTimeKind::Local)},
  };
  for (const auto& c : cases) {
    const DateTime u = c.in.ToUniversalTime(), l = c.in.ToLocalTime();
    EXPECT_EQ(u, c.universal);
    EXPECT_EQ(u.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(l, c.local);
    EXPECT_EQ(l.Kind(), DateTimeKind::Local);
  }
  // The edges clamp instead of throwing, so an unset MinValue stays MinValue.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
  EXPECT_EQ(DateTime::SpecifyKind(at(1, DateTimeKind::Utc), DateTimeKind::Local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(at(1, DateTimeKind::Utc), at(1, DateTimeKind::Local));  // kinds are not compared
  // The virtual clock starts at 09:00 UTC on 15 January 2026, which the three-hour offset shows as
  // noon.
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 15, 12, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 15, 9, 0, 0));
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 15));
}

// Central European rules: summer time from the last Sunday of March 01:00 UTC to the last Sunday of
// October 01:00 UTC (29 March and 25 October in 2026).
TEST_F(LocalZoneTest, DaylightSavingRulesDecideTheOffset) {
  // In this POSIX notation the sign is reversed, so -1 means one hour ahead of UTC. M3.5.0 is the
  // last Sunday of March, at 02:00 by default, and /3 sets the October change to 03:00 summer
  // time.
  clock_->SetLocalZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const auto utc = [](int mo, int d, int h, int mi) {
    return DateTime(2026, mo, d, h, mi, 0, 0, DateTimeKind::Utc);
  };
  const auto local = [](int mo, int d, int h, int mi) {
    return DateTime(2026, mo, d, h, mi, 0, 0, DateTimeKind::Local);
  };
  struct Case {
    DateTime utc;
    DateTime local;
  };
  // Both changes are probed a minute before and at the switch: in March local time jumps from
  // 01:59 to 03:00, in October it falls from 02:59 back to 02:00.
  const Case toLocal[] = {
      {utc(1, 15, 12, 0), local(1, 15, 13, 0)},   {utc(7, 1, 12, 0), local(7, 1, 14, 0)},
      {utc(3, 29, 0, 59), local(3, 29, 1, 59)},   {utc(3, 29, 1, 0), local(3, 29, 3, 0)},
      {utc(10, 25, 0, 59), local(10, 25, 2, 59)}, {utc(10, 25, 1, 0), local(10, 25, 2, 0)},
  };
  for (const auto& c : toLocal) EXPECT_EQ(c.utc.ToLocalTime(), c.local) << c.utc.ToString("o");

  // A skipped time (02:30 on 29 March) and a repeated one (02:30 on 25 October) take the standard offset.
  const Case toUtc[] = {
      {utc(7, 1, 10, 0), local(7, 1, 12, 0)},     {utc(3, 29, 1, 30), local(3, 29, 2, 30)},
      {utc(10, 25, 1, 30), local(10, 25, 2, 30)}, {utc(10, 24, 23, 0), local(10, 25, 1, 0)},
      {utc(10, 25, 2, 30), local(10, 25, 3, 30)},
  };
  // This is not a strict inverse of the table above: the skipped 02:30 in March maps to 01:30 UTC,
  // which reads back as 03:30 local time.
  for (const auto& c : toUtc) EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.local.ToString("o");

  EXPECT_THROW(clock_->SetLocalZone("not a zone"), engine::ArgumentError);
  // A fixed offset replaces the zone rules, so July gets no summer hour and noon UTC reads 07:00.
  clock_->SetLocalOffset(TimeSpan(-5, 0, 0));
  EXPECT_EQ(utc(7, 1, 12, 0).ToLocalTime(), local(7, 1, 7, 0));
}

TEST_F(LocalZoneTest, NamedZonesReadTheZoneinfoHistory) {
  std::shared_ptr<const engine::TimeZoneRules> moscow;
  try {
    moscow = engine::TimeZoneRules::FromName("Europe/Moscow");
  } catch (const engine::ArgumentError&) {
    // The skip macro returns from the test body, so the zone pointer is set whenever the code
    // below runs.
    GTEST_SKIP() << "no zoneinfo database on this machine";
  }
  clock_->SetLocalZone(moscow);
  // Summer time until 2011, then +4 all year, then +3 from October 2014.
  const std::pair<DateTime, int> cases[] = {
      {DateTime(2010, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc), 3},
      {DateTime(2010, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc), 4},
      {DateTime(2013, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc), 4},
      {DateTime(2026, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc), 3},
  };
  // Subtraction works on ticks without regard to kind, so local minus UTC is exactly the offset in
  // force at that instant.
  for (const auto& [when, hours] : cases)
    EXPECT_EQ(when.ToLocalTime() - when, TimeSpan(hours, 0, 0)) << when.Year();
}
