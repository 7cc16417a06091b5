#pragma once

#include "goals/quests/MapQuestProgressData.h"

// The main-line quest figures of the current district.
class IMapQuestProgressProvider {
 public:
  virtual ~IMapQuestProgressProvider() = default;
  virtual MapQuestProgressData GetCurrent() = 0;
};
