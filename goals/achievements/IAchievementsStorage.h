#pragma once

#include <string>

#include "engine/Event.h"
#include "goals/achievements/EAchievementState.h"

// The player's saved achievement progress.
class IAchievementsStorage {
 public:
  virtual ~IAchievementsStorage() = default;
  // None for an id without a saved entry.
  virtual EAchievementState GetState(const std::string& id) const = 0;
  // Raised with the achievement's id after each saved change.
  virtual engine::Event<const std::string&>& OnChanged() = 0;
};
