#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/fuse/IDromakFuseDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the FuzeReworks table in the configuration phase. A rarity's row is the first whose `Rarity` is the
// rarity's name followed by "Shard", compared exactly; a row that names no rarity is ignored. The price type,
// price value and unlock condition come from the first row alone. A missing or empty table leaves every
// rarity without a row and the fusion unlocked.
class DromakFuseDataProvider final : public IDromakFuseDataProvider, public IConfigDataProviderInitializer {
 public:
  static constexpr const char* RarityKeySuffix = "Shard";

  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IDromakFuseDataProvider, IConfigDataProviderInitializer>;

  explicit DromakFuseDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  const DromakFuseData* GetPointsForRarity(ERarity rarity) const override;
  std::shared_ptr<const std::vector<DromakFuseData>> GetAllRewards() const override { return _rows; }
  const std::string& GetPriceType() const override { return _priceType; }
  float GetPriceValue() const override { return _priceValue; }
  const std::string& GetFuseUnlockConditionId() const override { return _unlockConditionId; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const std::vector<DromakFuseData>> _rows;
  std::map<ERarity, DromakFuseData> _byRarity;
  std::string _priceType;
  float _priceValue = 0;
  std::string _unlockConditionId;
};
