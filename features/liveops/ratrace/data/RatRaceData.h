#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "engine/serialization/Record.h"

// A row of the RatRaceEvents table: how one rat race event scores, where its runs begin and which
// personal milestone group it pays along the way.
struct RatRaceEventData {
  std::string EventId;
  // "PassTile <points per tile>"; the bots' step is the number after a ':' when there is one.
  std::string GoalProgress;
  std::string StageIdDefault;
  std::string PersonalMilestonesId;
  DROMAK_RECORD(RatRaceEventData, EventId, GoalProgress, StageIdDefault, PersonalMilestonesId)
  friend bool operator==(const RatRaceEventData&, const RatRaceEventData&) = default;
};

// A row of the RatRaceStages table: the n-th row of a stage is its finishing place n. A blank StageId
// continues the stage above; goal and bots are read from a stage's first row only.
struct RatRaceStageDataRaw {
  std::string StageId;
  std::int32_t GoalComplete = 0;
  std::string BotsDifficulty;
  std::string RewardsId;
  std::string ParticipationRewardId;
  std::string GoToStage;
  DROMAK_RECORD(RatRaceStageDataRaw, StageId, GoalComplete, BotsDifficulty, RewardsId, ParticipationRewardId,
                GoToStage)
  friend bool operator==(const RatRaceStageDataRaw&, const RatRaceStageDataRaw&) = default;
};

// What one finishing place pays and where it leads ("" repeats the stage).
struct RatRacePositionReward {
  std::shared_ptr<const RewardContainer> Reward;
  std::shared_ptr<const RewardContainer> ParticipationReward;
  std::string GoToStage;
};

struct RatRaceStageData {
  std::string StageId;
  std::int32_t GoalComplete = 0;
  // One bot per entry, in written order, duplicates kept.
  std::vector<std::string> BotGroupIds;
  // Index n-1 is place n.
  std::vector<RatRacePositionReward> PositionRewards;
};

// A row of the RatRaceMilestones table; a blank MilestoneId continues the group above.
struct RatRaceMilestoneDataRaw {
  std::string MilestoneId;
  std::int32_t PointsRequire = 0;
  std::string RewardId;
  DROMAK_RECORD(RatRaceMilestoneDataRaw, MilestoneId, PointsRequire, RewardId)
  friend bool operator==(const RatRaceMilestoneDataRaw&, const RatRaceMilestoneDataRaw&) = default;
};

// A personal milestone: reached at PointsRequire points counted from the start of the track.
struct RatRaceMilestoneData {
  std::string MilestoneId;
  std::int32_t PointsRequire = 0;
  std::shared_ptr<const RewardContainer> Reward;
};
