#pragma once

#include <memory>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/RaidMainData.h"
#include "startup/foundation/Initializables.h"

// Reads the RaidMain table once, in the configuration phase, into the raid's main values. A value of the
// wrong kind or that does not convert is logged and keeps its default; an empty table leaves no data.
class RaidMainDataProvider final : public IRaidMainDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRaidMainDataProvider, IConfigDataProviderInitializer>;

  explicit RaidMainDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::shared_ptr<const IReadOnlyRaidMainData> Data() const override { return _data; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const RaidMainData> _data;
};
