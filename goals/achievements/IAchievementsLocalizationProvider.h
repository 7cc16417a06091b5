#pragma once

#include <string>

struct AchievementInfoData;

// The texts of the achievements.
class IAchievementsLocalizationProvider {
 public:
  virtual ~IAchievementsLocalizationProvider() = default;
  // The text of "AchievementsName/" + id, the achievement's name.
  virtual std::string GetAchievementTitle(const std::string& id) = 0;
  // The text of "AchievementsDesc/" + the definition's id, every "{GV}" replaced by its goal value.
  virtual std::string GetAchievementDescr(const AchievementInfoData& info) = 0;
};
