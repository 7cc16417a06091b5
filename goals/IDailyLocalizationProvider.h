#pragma once

#include <cstdint>
#include <string>

#include "goals/EDailyState.h"

// The texts of the pass quests.
class IDailyLocalizationProvider {
 public:
  virtual ~IDailyLocalizationProvider() = default;
  // The text of "Main/notification.text.dailies_reset", the reset reminder's text.
  virtual std::string DailiesNotificationResetKey() = 0;
  // The text of "Dailys/" + id with "{GV}" replaced by the goal value.
  virtual std::string GetDailyDescriptionLocalization(const std::string& id, std::int32_t goalValue) = 0;
  // The text of "Main/claimed" for a claimed quest, else of "Main/claim".
  virtual std::string GetDailyStateLocalization(EDailyState state) = 0;
};
