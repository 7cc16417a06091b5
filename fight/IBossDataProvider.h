#pragma once

#include <cstdint>
#include <memory>

#include "fight/BossData.h"

// The district bosses of the configuration.
class IBossDataProvider {
 public:
  virtual ~IBossDataProvider() = default;
  // None when the district has no boss.
  virtual std::shared_ptr<const BossData> GetBossData(std::int32_t districtIndex) const = 0;
};
