#pragma once

#include <cstdint>
#include <string>

#include "goals/quests/EQuestShortDescType.h"

// Makes a quest's localized title from its title kind, its title key and its goal's item and value.
class IQuestTriggerLocalizationController {
 public:
  virtual ~IQuestTriggerLocalizationController() = default;
  virtual std::string GetLocalizedString(EQuestShortDescType type, const std::string& key,
                                         const std::string& goalItem, std::int32_t goalValue) = 0;
};
