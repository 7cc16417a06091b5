#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/passes/pvppass/PvpPassData.h"
#include "startup/foundation/Initializables.h"

// The PvP pass levels of the current season and the bonus reward past the last one.
class IPvpPassRewardDataProvider : public IConfigDataProviderInitializer {
 public:
  // The season's rows and the rows of every season, sorted together by Level.
  virtual const std::vector<PvpPassLevelData>& GetLevels() = 0;
  // 0 and empty without a bonus row.
  virtual std::int32_t GetBonusPoints() const = 0;
  virtual std::string GetBonusReward() const = 0;
};
