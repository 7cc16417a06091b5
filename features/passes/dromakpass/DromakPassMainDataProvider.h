#pragma once

#include <memory>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassMainDataProvider.h"

// Reads the pass main table once at start: each row under its exact-case key, a later row replacing an
// earlier one; a row with an unknown name is skipped with a warning.
class DromakPassMainDataProvider final : public IDromakPassMainDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IDromakPassMainDataProvider, IConfigDataProviderInitializer>;

  explicit DromakPassMainDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  const TypedConfigValues<EDromakPassMainType>& Values() const override { return _values; }
  void InitializeConfig() override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  TypedConfigValues<EDromakPassMainType> _values{"DromakPassMainDataProvider"};
};
