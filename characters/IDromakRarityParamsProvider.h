#pragma once

#include <vector>

#include "characters/DromakRarityData.h"

// The per-level stat rows expanded from the rarity curve tables at start-up.
class IDromakRarityParamsProvider {
 public:
  virtual ~IDromakRarityParamsProvider() = default;
  // The rows of the friendly curves (DromakRarityParams), by curve row, then level.
  virtual const std::vector<RemoteConfigs::Data::DromakRarityParamsData>& GetFriendlyData() const = 0;
  // The rows of the enemy curves (EnemiesRarityParams).
  virtual const std::vector<RemoteConfigs::Data::DromakRarityParamsData>& GetEnemyData() const = 0;
  // The friendly rows, then the enemy rows.
  virtual const std::vector<RemoteConfigs::Data::DromakRarityParamsData>& GetData() const = 0;
};
