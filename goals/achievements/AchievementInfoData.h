#pragma once

#include <optional>
#include <string>

#include "economy/rewards/ILootboxDataProvider.h"

#include "goals/trackers/EventTrackerInfo.h"

// The definition of an achievement, built once from its configuration row.
struct AchievementInfoData {
  std::string Id;
  EventTrackerInfo Goal;
  std::string Group;
  // The badge sprite's name.
  std::string Image;
  // Absent when the row names no reward.
  std::optional<RewardContainerList> Rewards;
  float AdvertismentMultiplier = 1.0f;
};
