#pragma once

#include <optional>

#include "fight/MobData.h"

// The enemy gang of the current stage and difficulty.
class IEnemyDeckController {
 public:
  virtual ~IEnemyDeckController() = default;
  // Built once per stage and difficulty; none when the configuration lacks the stage or its presets.
  virtual std::optional<MobData> CreateMobDataForCurrentStage() = 0;
  virtual std::optional<MobData> GetMobDataForCurrentStage() const = 0;
};
