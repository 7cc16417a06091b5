#pragma once

#include <optional>
#include <string>
#include <vector>

#include "goals/achievements/AchievementInfoData.h"

// The achievements' definitions, indexed once the reward catalogue is ready.
class IAchievementsDataProvider {
 public:
  virtual ~IAchievementsDataProvider() = default;
  // Every definition in table order; none before the indexing has run.
  virtual std::vector<AchievementInfoData> AchievementsInfos() const = 0;
  // None, with an error line, for an id without a definition.
  virtual std::optional<AchievementInfoData> GetAchievementInfo(const std::string& id) const = 0;
};
