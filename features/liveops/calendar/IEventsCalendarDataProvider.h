#pragma once

#include <string>
#include <vector>

#include "features/liveops/calendar/EventCalendarData.h"

// The calendar periods of the EventsCalendar table, in table order, keyed by trimmed period id.
class IEventsCalendarDataProvider {
 public:
  virtual ~IEventsCalendarDataProvider() = default;
  // True once a table was read.
  virtual bool IsReady() const = 0;
  virtual std::vector<EventCalendarData> GetAllPeriods() const = 0;
  virtual bool TryGetPeriodData(const std::string& periodId, EventCalendarData& data) const = 0;
};
