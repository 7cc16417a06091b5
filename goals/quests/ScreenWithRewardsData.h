#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/rewards/ILootboxDataProvider.h"
#include "goals/trackers/EEventTrackerType.h"

// What a goal details window shows and the actions its buttons fire: a quest's, an achievement's or a
// task's progress, texts, picture and rewards.
struct ScreenWithRewardsData {
  std::string Id;
  // 0..1; 1 or more is completed.
  float progress = 0;
  int goal = 0;
  EEventTrackerType eventType = EEventTrackerType::None;
  // Localized; may hold "{GI}" (the goal item) and "{GV}" (the goal value).
  std::string desc;
  // The localized title.
  std::string descShort;
  std::optional<RewardContainerList> RewardContainer;
  // The picture's sprite name in the window's image database.
  std::string image;
  // Claim, and pay-and-get.
  std::function<void()> callback;
  // Claim with the ad's multiplier.
  std::function<void()> doubleCallback;
  // Every close of the window.
  std::function<void()> hideCallback;
  bool hasClaimedReward = false;
  int goalValue = 0;
  // An item type's name, a comma list of ids, or a character id.
  std::string goalItem;
  bool isQuest = false;
  // 0 hides the ad-doubled claim.
  float advertismentMultiplier = 0;
};
