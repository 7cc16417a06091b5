#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "goals/achievements/AchievementsModel.h"
#include "goals/achievements/EAchievementState.h"

// The player's saved achievement progress, one entry per achievement id; the later of two entries of one id
// is the one looked up.
class IAchievementsStorage {
 public:
  virtual ~IAchievementsStorage() = default;
  virtual const std::vector<AchievementEntryPtr>& AchievementsData() const = 0;
  // Raised with an entry whose state changed, and with every entry of a model the save layer replaced.
  virtual engine::Event<const AchievementEntry&>& OnChanged() = 0;
  virtual void AddAchievementData(AchievementEntryPtr entry) = 0;
  // The entry of `id` takes the tracker's progress record; an id without an entry gets a new one (None).
  virtual void UpdateAchievementData(const std::string& id, std::shared_ptr<EventTrackerData> goalData) = 0;
  // None for an id without a saved entry.
  virtual EAchievementState GetState(const std::string& id) const = 0;
  // Nothing for an id without an entry.
  virtual void SetState(const std::string& id, EAchievementState state) = 0;
};
