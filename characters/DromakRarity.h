#pragma once

#include "core/EItemType.h"
#include "core/ERarity.h"
#include "engine/math/Color.h"

struct DromakCard;

// The universal shard currency of each player rarity.
class UniversalShardTypes {
 public:
  // CommonShards, RareShards, EpicShards, LegendaryShards for the four player rarities; None otherwise.
  static EItemType GetUniversalShardType(ERarity rarity);
};

// Least form until DromakRarityDetailsProvider exists. The art database's named colour of the rarity's name.
engine::Color GetRarityColor(const DromakCard& card);
