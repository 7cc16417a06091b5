#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "fight/superpunch/ISuperkickDataProvider.h"
#include "startup/foundation/Initializables.h"

// The Superkick table indexed by hero level once, in the configuration phase of the start-up.
class SuperkickDataProvider final : public ISuperkickDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<ISuperkickDataProvider, IConfigDataProviderInitializer>;

  explicit SuperkickDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  // A second row of a level is skipped with a warning naming the level; the rows after it are still read.
  void InitializeConfig() override;
  SuperkickData GetData(std::int32_t level) override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::optional<std::unordered_map<std::int32_t, SuperkickData>> _data;
};
