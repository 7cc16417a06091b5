/*
 * Builds the pass quests' texts by looking up a term per call in the injected localization. Only
 * descriptions are processed further, to put the goal value in place of their markers.
 */
#include "goals/DailyLocalizationProvider.h"

#include <string>

#include "core/ILocalization.h"

std::string DailyLocalizationProvider::DailiesNotificationResetKey() {
  return _localization->Get("Main/notification.text.dailies_reset");
}

std::string DailyLocalizationProvider::GetDailyDescriptionLocalization(const std::string& id,
                                                                       std::int32_t goalValue) {
  std::string text = _localization->Get("Dailys/" + id);
  const std::string value = std::to_string(goalValue);
  // Replaces every marker: "{GV} of {GV}" with 5 gives "5 of 5". The search resumes behind the
  // inserted digits, and a text without a marker comes back unchanged.
  for (std::size_t at = text.find("{GV}"); at != std::string::npos; at = text.find("{GV}", at + value.size()))
    text.replace(at, 4, value);
  return text;
}

std::string DailyLocalizationProvider::GetDailyStateLocalization(EDailyState state) {
  return _localization->Get(state == EDailyState::Claimed ? "Main/claimed" : "Main/claim");
}
