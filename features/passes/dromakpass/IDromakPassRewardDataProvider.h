#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/passes/dromakpass/DromakPassData.h"
#include "startup/foundation/Initializables.h"

// The reward rows of the current season's group, fixed at their first use in the run.
class IDromakPassRewardDataProvider : public IConfigDataProviderInitializer {
 public:
  virtual std::optional<DromakPassLevelData> GetLevelData(std::int32_t level) = 0;
  // The largest level number; 0 without levels.
  virtual std::int32_t GetMaxLevel() = 0;
  // Of the group's first row with BonusEventID above 0; 0 and empty without one.
  virtual std::int32_t GetBonusBPexp() = 0;
  virtual std::string GetBonusReward() = 0;
  virtual const std::vector<DromakPassRewardData>& GetAllRewardData() = 0;
};
