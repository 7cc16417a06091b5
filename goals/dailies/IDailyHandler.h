#pragma once

#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "goals/DailyInfoData.h"
#include "goals/EDailyType.h"
#include "platform/AnalyticsDetails.h"

// The tasks of one period: drawn from the definitions, loaded from and saved to the storage, completed when
// their goal is reached and replaced at the period's reset.
class IDailyHandler {
 public:
  virtual ~IDailyHandler() = default;
  engine::Event<const Analytics::Data::DailyDetails&> DailyDetailsChanged;
  engine::Event<> DailiesChanged;
  virtual EDailyType DailyType() const = 0;
  virtual int MechanicDetail() const = 0;
  virtual const std::vector<DailyRef>& Dailies() const = 0;
  virtual void Initialize() = 0;
  virtual void CheckCompletion() = 0;
  virtual void Save() = 0;
  virtual bool HasUnclaimed() const = 0;
  virtual void Add(DailyRef daily) = 0;
  virtual void Remove(const DailyRef& daily) = 0;
  virtual void ForceReset() = 0;
};

// A period that resets on a timer, checked every frame.
class IScheduledDailyHandler {
 public:
  virtual ~IScheduledDailyHandler() = default;
  // Until the next reset; zero while no timer is set.
  virtual engine::TimeSpan TimeRemaining() const = 0;
  virtual void Tick() = 0;
  virtual void ForceResetIn(engine::TimeSpan span) = 0;
};

// A period that reminds the player of its reset while the app is in the background.
class IBackgroundNotifiableDailyHandler {
 public:
  virtual ~IBackgroundNotifiableDailyHandler() = default;
  virtual void ScheduleResetNotification() = 0;
};
