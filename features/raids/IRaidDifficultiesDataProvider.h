#pragma once

#include <cstdint>
#include <string>

// The difficulty levels: level d (from 1) is row d - 1 in ascending RaidDifficult order; level 0 is none.
class IRaidDifficultiesDataProvider {
 public:
  virtual ~IRaidDifficultiesDataProvider() = default;
  // For a 0-based row index; false with empty text outside the rows.
  virtual bool TryGetConditionId(std::int32_t index, std::string& conditionId) const = 0;
  // For a 1-based level; false with 1 outside 1..count.
  virtual bool TryGetRewardMultiplier(std::int32_t level, float& multiplier) const = 0;
  virtual bool TryGetEnemyPowerMultiplier(std::int32_t level, float& multiplier) const = 0;
  // The number of levels.
  virtual std::int32_t GetMaxDifficulty() const = 0;
};
