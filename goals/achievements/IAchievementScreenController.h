#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "ui/UIScreen.h"

// The details screen of one achievement.
class IAchievementScreenController {
 public:
  virtual ~IAchievementScreenController() = default;
  virtual bool IsVisible() const = 0;
  // The screen's lifecycle events, relayed.
  virtual engine::Event<const ScreenEvent&>& OnEvent() = 0;
  virtual engine::Task<> OpenAsync(ScreenWithRewardsData data) = 0;
  // Nothing before the screen has been loaded.
  virtual void Hide() = 0;
};
