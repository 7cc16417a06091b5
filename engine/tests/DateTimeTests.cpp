#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include "engine/Exception.h"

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
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTimeTest, ArithmeticAndMonthsClampToTheMonthsLength) {
  const DateTime jan31(2024, 1, 31, 10, 0, 0);
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  EXPECT_EQ(jan31.AddDays(1).Date(), DateTime(2024, 2, 1));
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
  EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Unspecified);
  EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentError);
  EXPECT_THROW(DateTime(2023, 13, 1), engine::ArgumentError);
}

TEST(TimeSpanTest, ComponentsTruncateAndFractionsRoundToTicks) {
  const TimeSpan span = TimeSpan::FromSeconds(90061.5);  // 1 d 1 h 1 min 1.5 s
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 1);
  EXPECT_EQ(span.Seconds(), 1);
  EXPECT_EQ(span.Milliseconds(), 500);
  EXPECT_EQ((-span).Hours(), -1);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
  EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
  EXPECT_THROW(TimeSpan::FromDays(1e20), engine::ArgumentError);
}
