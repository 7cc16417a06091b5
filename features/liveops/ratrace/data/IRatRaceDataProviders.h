#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/liveops/ratrace/data/RatRaceData.h"

// The rat race events by event id.
class IRatRaceEventsDataProvider {
 public:
  virtual ~IRatRaceEventsDataProvider() = default;
  virtual bool TryGetEventData(const std::string& eventId, RatRaceEventData& eventData) const = 0;
  virtual std::vector<RatRaceEventData> GetAllEvents() const = 0;
};

// The personal milestone groups, in row order.
class IRatRaceMilestonesDataProvider {
 public:
  virtual ~IRatRaceMilestonesDataProvider() = default;
  // Empty for an unknown group.
  virtual std::vector<RatRaceMilestoneData> GetMilestones(const std::string& milestoneId) const = 0;
  // False for a blank id, an unknown group (logged) or an index outside the group.
  virtual bool TryGetMilestone(const std::string& milestoneId, std::int32_t index, RatRaceMilestoneData& data) const = 0;
};

// The stages by stage id.
class IRatRaceStagesDataProvider {
 public:
  virtual ~IRatRaceStagesDataProvider() = default;
  virtual bool TryGetStage(const std::string& stageId, RatRaceStageData& stage) const = 0;
  // Empty for an unknown stage.
  virtual std::vector<std::string> GetBotGroupIds(const std::string& stageId) const = 0;
  // 0 for an unknown stage.
  virtual std::int32_t GetGoalComplete(const std::string& stageId) const = 0;
};
