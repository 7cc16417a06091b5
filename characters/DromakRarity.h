#pragma once

#include "core/EItemType.h"
#include "core/ERarity.h"

// The universal shard currency of each player rarity.
class UniversalShardTypes {
 public:
  // CommonShards, RareShards, EpicShards, LegendaryShards for the four player rarities; None otherwise.
  static EItemType GetUniversalShardType(ERarity rarity);
};
