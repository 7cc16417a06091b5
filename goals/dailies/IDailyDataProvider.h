#pragma once

#include <optional>
#include <string>
#include <vector>

#include "goals/DailyInfoData.h"
#include "goals/EDailyType.h"

// The pass quests' definitions that can be drawn now: those of the current pass season's quest group.
class IDailyDataProvider {
 public:
  virtual ~IDailyDataProvider() = default;
  virtual std::vector<DailyInfoData> GetAvailableDailyInfos() const = 0;
  virtual std::vector<DailyInfoData> GetAvailableWeeklyInfos() const = 0;
  virtual std::vector<DailyInfoData> GetAvailableSeasonalInfos() const = 0;
  // The definitions of that kind in the current season's quest group, in table order; none without a season.
  virtual std::vector<DailyInfoData> GetAvailableInfos(EDailyType type) const = 0;
  virtual std::vector<DailyInfoData> GetInfosByEventId(const std::string& eventId) const = 0;
  virtual std::vector<DailyInfoData> GetInfosByEventIdAndType(const std::string& eventId, EDailyType type) const = 0;
  // None, with an error line, for an id that is not indexed.
  virtual std::optional<DailyInfoData> GetDailyInfo(const std::string& dailyId) const = 0;
};
