#pragma once

#include <string>
#include <vector>

// The saved ids of the started calendar periods.
class IEventsCalendarStorage {
 public:
  virtual ~IEventsCalendarStorage() = default;
  // Read in place (the HUD timers look periods up every second); a loop that adds or removes copies it.
  virtual const std::vector<std::string>& GetAllStartedPeriodIds() const = 0;
  virtual bool IsPeriodStarted(const std::string& periodId) const = 0;
  // Appends and saves a new id; false, changing nothing, when it is already there.
  virtual bool AddStartedPeriod(const std::string& periodId) = 0;
  // Removes and saves the first occurrence; false when there was none.
  virtual bool RemoveStartedPeriod(const std::string& periodId) = 0;
};
