#pragma once

#include <string>

#include "engine/serialization/Record.h"
#include "features/raids/EPerkRarity.h"
#include "fight/EPerkType.h"

// A row of the RaidBuffs table as written: the type and rarity as names.
struct RaidBuffData {
  std::string BuffID;
  std::string BuffType;
  std::string BuffRarity;
  float BonusAmount = 0;
  std::string TitleLoc;
  std::string DescLoc;
  std::string ShortDescLoc;
  DROMAK_RECORD(RaidBuffData, BuffID, BuffType, BuffRarity, BonusAmount, TitleLoc, DescLoc, ShortDescLoc)
  friend bool operator==(const RaidBuffData&, const RaidBuffData&) = default;
};

// One perk as the buffs provider keeps it.
struct RaidPerkData {
  std::string Id;
  EPerkType Type = EPerkType::BuffAttackCritChance;
  EPerkRarity Rarity = EPerkRarity::Common;
  // The bonus of one stack as a fraction: 0.1 is 10 percent.
  float BonusAmount = 0;
  std::string TitleLocKey;
  std::string DescLocKey;
  std::string ShortDescLocKey;
  friend bool operator==(const RaidPerkData&, const RaidPerkData&) = default;
};
