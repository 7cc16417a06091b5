#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/playevents/ShopData.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/pvppass/PvpPassData.h"

// Everything the PvP pass reads of its two tables; it is also the pass engine's data provider of this pass.
class IPvpPassDataProvider : public IBattlePassDataProvider {
 public:
  virtual const std::vector<PvpPassLevelData>& GetLevels() = 0;
  virtual std::int32_t GetMaxLevel() = 0;
  virtual std::int32_t GetBonusPoints() const = 0;
  virtual std::string GetBonusReward() const = 0;
  // Season points one USD buys.
  virtual std::int32_t GetPaylablePoints() const = 0;
  virtual ShopData GetPremiumShopData() const = 0;
  virtual ShopData GetPassPlusShopData() const = 0;
  virtual ShopData GetUpgradeShopData() const = 0;
};
