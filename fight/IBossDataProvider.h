#pragma once

#include <cstdint>
#include <memory>

#include "fight/BossData.h"

// The district bosses of the configuration.
class IBossDataProvider {
 public:
  virtual ~IBossDataProvider() = default;
  // The first row of the district, in table order; none when the district has no boss.
  virtual std::shared_ptr<const BossData> GetBossData(std::int32_t mapIndex) const = 0;
};
