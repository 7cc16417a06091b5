#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/passes/pvppass/IPvpPassRewardDataProvider.h"

// Reads the PvP pass rewards table at start and serves the levels of the running season, sorted once per
// season id (the controller and the tab ask for them on every redraw).
class PvpPassRewardDataProvider final : public IPvpPassRewardDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, IPvpEventParamsProvider>;
  using Interfaces = engine::di::Implements<IPvpPassRewardDataProvider, IConfigDataProviderInitializer>;

  PvpPassRewardDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                            std::shared_ptr<IPvpEventParamsProvider> eventParams)
      : _remoteConfigs(std::move(remoteConfigs)), _eventParams(std::move(eventParams)) {}

  void InitializeConfig() override;
  const std::vector<PvpPassLevelData>& GetLevels() override;
  std::int32_t GetBonusPoints() const override;
  std::string GetBonusReward() const override;

 private:
  const PvpPassRewardDataRaw* BonusRow() const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<IPvpEventParamsProvider> _eventParams;
  std::vector<PvpPassRewardDataRaw> _rows;
  std::vector<PvpPassLevelData> _levels;
  // The season id the levels were built for; none until first asked and after a reload.
  std::optional<std::string> _levelsEventId;
};
