#pragma once

#include <memory>
#include <vector>

#include "characters/IDromakRarityParamsProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Expands the friendly and enemy curve tables with their globals rows once, in the configuration phase.
// A table whose globals are missing, doubled or of an unknown model is a configuration error, logged once
// with the table's name: it leaves its own list and the lists after it empty; the friendly table is expanded
// first, and the combined list always joins the friendly and the enemy list as they stand.
class DromakRarityParamsProvider final : public IDromakRarityParamsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IDromakRarityParamsProvider, IConfigDataProviderInitializer>;

  explicit DromakRarityParamsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;

  const std::vector<RemoteConfigs::Data::DromakRarityParamsData>& GetFriendlyData() const override { return _friendly; }
  const std::vector<RemoteConfigs::Data::DromakRarityParamsData>& GetEnemyData() const override { return _enemy; }
  const std::vector<RemoteConfigs::Data::DromakRarityParamsData>& GetData() const override { return _all; }

 private:
  std::vector<RemoteConfigs::Data::DromakRarityParamsData> ExpandTable(
      ERemoteConfigs table, const std::vector<RemoteConfigs::Data::DromakRarityGlobalsData>& globals);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<RemoteConfigs::Data::DromakRarityParamsData> _friendly;
  std::vector<RemoteConfigs::Data::DromakRarityParamsData> _enemy;
  std::vector<RemoteConfigs::Data::DromakRarityParamsData> _all;
};
