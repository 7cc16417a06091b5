#pragma once

#include <string>

#include "goals/trackers/EventTrackerInfo.h"

// The definition of an achievement, built once from its configuration row.
struct AchievementInfoData {
  std::string Id;
  EventTrackerInfo Goal;
  std::string Group;
  // The badge sprite's name.
  std::string Image;
  float AdvertismentMultiplier = 1.0f;
};
