#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "startup/foundation/Initializables.h"
#include "engine/di/Deps.h"
#include "features/homeinterior/IOfflineBonusDataProvider.h"
#include "features/homeinterior/OfflineBonusLevelConfigData.h"

// Reads the OfflineBonus table once and answers the row of a hero level.
class OfflineBonusDataProvider final : public IOfflineBonusDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IOfflineBonusDataProvider, IConfigDataProviderInitializer>;

  explicit OfflineBonusDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  // The first row in table order whose band holds the level; with none, the last row, so a level above
  // every band takes the last one; null for an empty table.
  const OfflineBonusLevelConfigData* GetConfigForLevel(std::int32_t level) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<OfflineBonusLevelConfigData> _rows;
};
