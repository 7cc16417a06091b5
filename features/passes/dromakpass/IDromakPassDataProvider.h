#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/playevents/ShopData.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/dromakpass/DromakPassData.h"

// The Dromak pass's settings and season levels, read through the main and reward tables; it is also the
// pass engine's data provider of this pass.
class IDromakPassDataProvider : public IBattlePassDataProvider {
 public:
  virtual std::int32_t GetPaylableBPexp() const = 0;
  virtual std::int32_t GetDailyQuestLimit() const = 0;
  virtual std::int32_t GetDailyDuration() const = 0;
  virtual std::int32_t GetWeeklyQuestLimit() const = 0;
  virtual std::int32_t GetWeeklyDuration() const = 0;
  virtual std::int32_t GetSeasonalQuestLimit() const = 0;
  virtual std::int32_t GetUnlockCondition() const = 0;
  virtual float GetPassPlusExpBoost() const = 0;
  virtual std::int32_t GetPassPlusExpBonus() const = 0;
  virtual ShopData GetPremiumShopData() const = 0;
  virtual ShopData GetPassPlusShopData() const = 0;
  virtual ShopData GetUpgradeShopData() const = 0;
  virtual std::int32_t GetBonusBPexp() = 0;
  virtual std::string GetBonusReward() = 0;
  virtual std::optional<DromakPassLevelData> GetLevelData(std::int32_t level) = 0;
  virtual std::int32_t GetMaxLevel() = 0;
};
