#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// One row of the EventsCalendar table: a period of one live-ops event, with an optional window and an
// optional condition. Dates are ISO 8601 texts; without a zone designator they are UTC.
struct EventCalendarDataRaw {
  std::string PeriodId;
  std::string EventId;
  std::string Conditions;
  std::string StartDate;
  std::string EndDate;
  // When above 0: the period is not started with this many minutes or fewer left before its end.
  std::int32_t EventNonStartM = 0;

  DROMAK_RECORD(EventCalendarDataRaw, PeriodId, EventId, Conditions, StartDate, EndDate, EventNonStartM)

  friend bool operator==(const EventCalendarDataRaw&, const EventCalendarDataRaw&) = default;
};

// A period as the calendar schedules it: dated (both dates, start inclusive, end exclusive), infinite (no
// date) or half-dated (one date, never started by the schedule).
struct EventCalendarData {
  std::string PeriodId;
  std::string EventId;
  std::string Conditions;
  std::optional<engine::DateTime> StartDate;
  std::optional<engine::DateTime> EndDate;
  std::int32_t EventNonStartM = 0;

  bool IsInfinite() const { return !StartDate && !EndDate; }
  bool IsDated() const { return StartDate && EndDate; }
};
