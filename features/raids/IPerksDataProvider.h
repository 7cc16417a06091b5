#pragma once

#include <cstdint>
#include <vector>

#include "features/raids/PerkStack.h"
#include "features/raids/RaidPerkData.h"

// Which perks a player holding some stacks may be offered.
class IPerksDataProvider {
 public:
  virtual ~IPerksDataProvider() = default;
  // The stack limit: a perk whose stack reached it is no longer offered.
  virtual std::int32_t MaxPerksStack() const = 0;
  // An offer of up to `count` perks, each a stack of 1, filled up with repeats of its own picks; false
  // with an empty list when nothing can be offered.
  virtual bool TryGetSelectablePerks(const std::vector<PerkStack>& perksForStackCheck,
                                     std::vector<PerkStack>& availablePerks, std::int32_t count) = 0;
  // The perks still offerable, in perk table order.
  virtual std::vector<RaidPerkData> GetAvailablePerks(const std::vector<PerkStack>& perksForStackCheck) const = 0;
};
