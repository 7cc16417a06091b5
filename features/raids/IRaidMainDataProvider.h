#pragma once

#include <memory>

#include "features/raids/IReadOnlyRaidMainData.h"

// The raid's main values.
class IRaidMainDataProvider {
 public:
  virtual ~IRaidMainDataProvider() = default;
  // Null when the RaidMain table was absent or empty.
  virtual std::shared_ptr<const IReadOnlyRaidMainData> Data() const = 0;
};
