/*
 * Builds each localization key from a fixed prefix and the achievement's id, and fills the goal
 * value into descriptions.
 */
#include "goals/achievements/AchievementsLocalizationProvider.h"

#include "core/ILocalization.h"
#include "goals/achievements/AchievementInfoData.h"

std::string AchievementsLocalizationProvider::GetAchievementTitle(const std::string& id) {
  return _localization->Get("AchievementsName/" + id);
}

std::string AchievementsLocalizationProvider::GetAchievementDescr(const AchievementInfoData& info) {
  std::string text = _localization->Get("AchievementsDesc/" + info.Id);
  const std::string value = std::to_string(info.Goal.value);
  // The search resumes behind the inserted value, so inserted text is not scanned again. With
  // value 50, "Win {GV} games" matches at 4, becomes "Win 50 games", and the search goes on from
  // 6.
  for (std::size_t at = text.find("{GV}"); at != std::string::npos; at = text.find("{GV}", at + value.size()))
    text.replace(at, 4, value);
  return text;
}

std::string AchievementsLocalizationProvider::AchievementsTitleLocalized() {
  return _localization->Get("Main/achievements.title");
}
