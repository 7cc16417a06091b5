#pragma once

#include <cstdint>
#include <string>

#include "goals/quests/EQuestShortDescType.h"

// A quest title of one kind, from its key and its goal's item and value.
class IQuestTriggerLocalization {
 public:
  virtual ~IQuestTriggerLocalization() = default;
  virtual EQuestShortDescType TriggerType() const = 0;
  virtual std::string GetLocalizedString(const std::string& key, const std::string& goalItem,
                                         std::int32_t goalValue) = 0;
};
