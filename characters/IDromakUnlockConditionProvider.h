#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "characters/DromakUnlockConditionData.h"

// The rows of the DromakUnlockConditions table, read once at start-up.
class IDromakUnlockConditionProvider {
 public:
  virtual ~IDromakUnlockConditionProvider() = default;
  // The first row with the id (exact comparison); null without one.
  virtual const DromakUnlockConditionData* GetConditionData(std::string_view id) const = 0;
  virtual const std::vector<DromakUnlockConditionData>& GetAllConditions() const = 0;
};
