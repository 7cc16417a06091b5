#pragma once

#include <memory>

#include "board/IJailDataProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Keeps the first row of the Jail table, read once in the configuration phase of the start-up.
class JailDataProvider final : public IJailDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IJailDataProvider, IConfigDataProviderInitializer>;

  explicit JailDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  // A table without rows is logged; the rules then read zeros and the jail still lets the hero go.
  void InitializeConfig() override;
  const JailData& GetData() const override { return _data; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  JailData _data;
};
