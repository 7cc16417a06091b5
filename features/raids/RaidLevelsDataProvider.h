#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidLevelsDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the RaidLevels table once into each raid's stage list, in row order; a row without a raid id is
// skipped with a warning.
class RaidLevelsDataProvider final : public IRaidLevelsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRaidLevelsDataProvider, IConfigDataProviderInitializer>;

  explicit RaidLevelsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::int32_t GetMaxFightForRaid(const std::string& raidId) const override;
  bool TryGetLevels(const std::string& raidId, std::vector<RaidLevelData>& levels) const override;
  bool TryGetLevel(const std::string& raidId, std::int32_t stageIndex, RaidLevelData& level) const override;

 private:
  const std::vector<RaidLevelData>* Find(const std::string& raidId) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<std::string, std::vector<RaidLevelData>> _levels;
};
