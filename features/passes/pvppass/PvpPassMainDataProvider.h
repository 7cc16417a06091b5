#pragma once

#include <memory>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/passes/pvppass/IPvpPassMainDataProvider.h"

// Reads the PvP pass main table at start: each row under its exact-case key, a later row replacing an earlier
// one; a row with an unknown name is skipped with an error. Without the table the values stay as they were.
class PvpPassMainDataProvider final : public IPvpPassMainDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IPvpPassMainDataProvider, IConfigDataProviderInitializer>;

  explicit PvpPassMainDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  const TypedConfigValues<EPvpPassMainType>& Values() const override { return _values; }
  void InitializeConfig() override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  TypedConfigValues<EPvpPassMainType> _values{"PvpPassMainDataProvider"};
};
