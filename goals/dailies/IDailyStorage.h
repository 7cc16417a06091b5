#pragma once

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "goals/dailies/DailyModel.h"

class Daily;

// The saved pass quests. Every setter, and every update that found its entry, queues the save.
class IDailyStorage {
 public:
  virtual ~IDailyStorage() = default;
  // Raised when the save layer replaced the model (the backend's copy applied); not at the first load.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual const std::vector<DailyData>& Dailies() const = 0;
  virtual const std::vector<DailyData>& Weeklies() const = 0;
  virtual const std::vector<DailyData>& Seasonals() const = 0;
  virtual engine::DateTime LastResetTime() const = 0;
  virtual engine::DateTime LastWeeklyResetTime() const = 0;
  virtual std::string CurrentEventId() const = 0;
  virtual void SetDailiesData(std::vector<DailyData> list) = 0;
  virtual void SetWeekliesData(std::vector<DailyData> list) = 0;
  virtual void SetSeasonalsData(std::vector<DailyData> list) = 0;
  virtual void SetLastResetTime(engine::DateTime time) = 0;
  virtual void SetLastWeeklyResetTime(engine::DateTime time) = 0;
  virtual void SetCurrentEventId(std::string eventId) = 0;
  // The first saved entry of the task's definition id takes the task's progress, state and kind.
  virtual void UpdateDailyData(const Daily& daily) = 0;
  virtual void UpdateWeeklyData(const Daily& daily) = 0;
};
