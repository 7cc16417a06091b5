#pragma once

#include <cstdint>

#include "core/ERarity.h"
#include "fight/MobPowerSplit.h"

// Turns the target power of one enemy card into a level, a rank and a rank segment.
class IMobPowerSplitter {
 public:
  virtual ~IMobPowerSplitter() = default;
  virtual MobPowerSplit SplitPower(std::int32_t dromakId, ERarity rarity, std::int32_t targetPower) const = 0;
};
