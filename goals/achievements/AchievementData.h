#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"
#include "goals/trackers/EEventTrackerType.h"

// A row of the achievements table: one achievement's goal, badge and rewards.
struct AchievementData {
  std::string Id;
  EEventTrackerType Goal = EEventTrackerType::None;
  std::string GoalItem;
  std::int32_t GoalValue = 0;
  std::string Group;
  // The badge sprite's name.
  std::string Image;
  // Comma-separated reward container ids.
  std::string Rewards;
  // What a claim through a rewarded ad multiplies the rewards by.
  float AdvertismentMultiplier = 1.0f;
  DROMAK_RECORD(AchievementData, Id, Goal, GoalItem, GoalValue, Group, Image, Rewards, AdvertismentMultiplier)
};
