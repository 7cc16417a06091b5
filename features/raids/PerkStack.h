#pragma once

#include <cstdint>
#include <utility>

#include "engine/serialization/Record.h"
#include "features/raids/EPerkRarity.h"
#include "fight/EPerkType.h"

// How many times one perk, the pair of type and rarity, was taken in the current raid.
struct PerkStack {
  using KeyType = std::pair<EPerkType, EPerkRarity>;

  EPerkType Type = EPerkType::BuffAttackCritChance;
  EPerkRarity Rarity = EPerkRarity::Common;
  std::int32_t StackCount = 0;

  PerkStack() = default;
  PerkStack(EPerkType type, EPerkRarity rarity, std::int32_t stackCount)
      : Type(type), Rarity(rarity), StackCount(stackCount) {}

  KeyType Key() const { return {Type, Rarity}; }

  DROMAK_RECORD(PerkStack, Type, Rarity, StackCount)

  friend bool operator==(const PerkStack&, const PerkStack&) = default;
};
