#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "features/fuse/DromakFuseData.h"

// The FuzeReworks rows by rarity and the fusion's unlock condition.
class IDromakFuseDataProvider {
 public:
  virtual ~IDromakFuseDataProvider() = default;
  // The row of the rarity; null when there is none.
  virtual const DromakFuseData* GetPointsForRarity(ERarity rarity) const = 0;
  // The rows as read; null when the table is missing.
  virtual std::shared_ptr<const std::vector<DromakFuseData>> GetAllRewards() const = 0;
  // The first row's values; empty or 0 without rows.
  virtual const std::string& GetPriceType() const = 0;
  virtual float GetPriceValue() const = 0;
  virtual const std::string& GetFuseUnlockConditionId() const = 0;
};
