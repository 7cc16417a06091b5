#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/raids/RaidLevelData.h"

// The stages of each raid, in table order; stage n (from 1) is the raid's n-th row.
class IRaidLevelsDataProvider {
 public:
  virtual ~IRaidLevelsDataProvider() = default;
  // 0, with an error line, for an unknown id.
  virtual std::int32_t GetMaxFightForRaid(const std::string& raidId) const = 0;
  virtual bool TryGetLevels(const std::string& raidId, std::vector<RaidLevelData>& levels) const = 0;
  virtual bool TryGetLevel(const std::string& raidId, std::int32_t stageIndex, RaidLevelData& level) const = 0;
};
