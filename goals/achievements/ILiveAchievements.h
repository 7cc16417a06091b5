#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "goals/achievements/AchievementInfoData.h"

// One running achievement: its definition, whether its goal is reached, and its details screen.
class ILiveAchievement {
 public:
  virtual ~ILiveAchievement() = default;
  virtual const AchievementInfoData& Info() const = 0;
  // The goal's progress is full, or the saved state is Completed or Claimed.
  virtual bool IsCompleted() const = 0;
  // Opens the details screen without waiting; `onHide` runs when it hides, `onClaimed` after a claim.
  virtual void ShowScreen(std::function<void()> onHide, std::function<void()> onClaimed) = 0;
};

// The game scene's running achievements (saved ones first, new definitions after). Bound only while an
// achievement manager runs the scene's achievements: screens that list them draw nothing without it.
class ILiveAchievements {
 public:
  virtual ~ILiveAchievements() = default;
  virtual std::vector<std::shared_ptr<ILiveAchievement>> Achievements() const = 0;
};
