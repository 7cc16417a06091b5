#pragma once

#include <memory>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/streetking/IStreetKingEventParamsProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the first StreetKingEventParams row in the configuration phase. Without a row the league runs
// under "street_king" without bots; a row with an empty event id takes "street_king", one with a negative
// bot count makes no bots, each with an error.
class StreetKingEventParamsProvider final : public IStreetKingEventParamsProvider,
                                            public IConfigDataProviderInitializer {
 public:
  static constexpr const char* DefaultEventId = "street_king";

  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IStreetKingEventParamsProvider, IConfigDataProviderInitializer>;

  explicit StreetKingEventParamsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  const StreetKingEventParamsData& GetParams() const override { return _params; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  StreetKingEventParamsData _params;
};
