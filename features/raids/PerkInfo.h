#pragma once

#include <cstdint>
#include <string>

#include "features/raids/EPerkRarity.h"
#include "fight/EPerkType.h"

// One perk stack as the perk screens show it, with its texts localized and filled with its bonus.
struct PerkInfo {
  EPerkType Type = EPerkType::BuffAttackCritChance;
  EPerkRarity Rarity = EPerkRarity::Common;
  std::int32_t StackCount = 0;
  std::string Title;
  std::string ShortDesc;
  std::string Desc;

  friend bool operator==(const PerkInfo&, const PerkInfo&) = default;
};
