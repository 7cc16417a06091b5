#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "features/raids/ERaidStatus.h"

// The raid's daily cycle outside a run: availability, creation, the daily refresh that replaces the raid,
// its status and the best completed difficulty.
class IRaidSystemController {
 public:
  virtual ~IRaidSystemController() = default;
  // Raised when this controller changes the status.
  virtual engine::Event<>& OnStatusChanged() = 0;
  virtual ERaidStatus Status() const = 0;
  virtual std::int32_t MaxCompletedDifficulty() const = 0;
  // The daily refresh moment as a UTC time of day (hours and minutes).
  virtual engine::TimeSpan GetRefreshTimeUtc() const = 0;
  // Some raid event exists and the raid unlock condition holds.
  virtual bool IsRaidAvailable() const = 0;
  // From now to the next refresh moment after now; never below zero.
  virtual engine::TimeSpan GetTimeUntilRefresh() const = 0;
  // Clears the raid and creates a new one.
  virtual void ResetRaid() = 0;
  virtual void SetRefreshTime(engine::TimeSpan timeOfDay) = 0;
};
