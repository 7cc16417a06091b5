#pragma once

#include <string>
#include <vector>

#include "features/raids/EPerkRarity.h"
#include "fight/EPerkType.h"
#include "features/raids/RaidPerkData.h"

// The perks of the RaidBuffs table, by pair of type and rarity and by id.
class IRaidBuffsDataProvider {
 public:
  virtual ~IRaidBuffsDataProvider() = default;
  // At most one perk per pair, in table order.
  virtual std::vector<RaidPerkData> GetAllBuffs() const = 0;
  virtual bool TryGetPerkData(EPerkType type, EPerkRarity rarity, RaidPerkData& perk) const = 0;
  // The id matches in any letter case.
  virtual bool TryGetPerkData(const std::string& perkId, RaidPerkData& perk) const = 0;
};
