/*
 * Declares the holder of the Boss rows, filled through its initializer interface and read through
 * its data interface.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "fight/IBossDataProvider.h"
#include "startup/foundation/Initializables.h"

// The Boss rows, read once in the configuration phase.
class BossDataProvider final : public IBossDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IBossDataProvider, IConfigDataProviderInitializer>;

  explicit BossDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::shared_ptr<const BossData> GetBossData(std::int32_t mapIndex) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // The rows are shared and const, so a caller that keeps one can still use it after
  // InitializeConfig clears this list.
  std::vector<std::shared_ptr<const BossData>> _data;
};
