#pragma once

#include <vector>

#include "features/raids/PerkInfo.h"
#include "features/raids/PerkStack.h"

// The perk screens' texts of perk stacks.
class IPerkInfoBuilder {
 public:
  virtual ~IPerkInfoBuilder() = default;
  // One record per stack whose perk row exists, in order; the others are skipped.
  virtual std::vector<PerkInfo> Create(const std::vector<PerkStack>& perks) const = 0;
};
