#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/calendar/IEventsCalendarController.h"

namespace rat_race_countdown {

// The time left until the race's active period ends, for the views' timers; none when the period runs
// without an end date, so the views hide their timers rather than count down from nothing.
inline std::function<engine::TimeSpan()> UntilEnd(std::shared_ptr<IEventsCalendarController> calendar,
                                                  const std::string& eventId) {
  EventCalendarData period;
  if (!calendar || eventId.empty() || !calendar->TryGetActiveEventData(eventId, period) || !period.EndDate)
    return nullptr;
  return [calendar = std::move(calendar), eventId] { return calendar->GetTimeUntilEventEnd(eventId); };
}

}  // namespace rat_race_countdown
