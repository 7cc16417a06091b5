#pragma once

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "features/liveops/calendar/EventCalendarData.h"

// Which live-ops events run. Each event is told by id when one of its periods started, completed (its end
// passed) or was cancelled (withdrawn at launch, or by a developer command).
class IEventsCalendarController {
 public:
  virtual ~IEventsCalendarController() = default;
  virtual engine::Event<const std::string&>& OnEventStarted() = 0;
  virtual engine::Event<const std::string&>& OnEventCompleted() = 0;
  virtual engine::Event<const std::string&>& OnEventCancelled() = 0;
  // The event ids of the started periods still in the table, in the order they started.
  virtual std::vector<std::string> GetActiveEventIds() const = 0;
  // True for a period without condition, else the condition's answer.
  virtual bool IsEventConditionSatisfied(const EventCalendarData& data) const = 0;
  // The first started period of the event that is in the table.
  virtual bool TryGetActiveEventData(const std::string& eventId, EventCalendarData& data) const = 0;
  // The end of the event's active period minus now: negative once passed and not yet completed; zero
  // without an active period or without an end.
  virtual engine::TimeSpan GetTimeUntilEventEnd(const std::string& eventId) const = 0;
};
