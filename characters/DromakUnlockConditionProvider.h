/*
 * Keeps the split unlock rows in memory and lends them out without copying. The provider owns
 * them, and a refill by InitializeConfig replaces them, so a caller that needs rows for longer
 * must copy them, as DromakUnlockController does.
 */
#pragma once

#include <memory>
#include <vector>

#include "characters/IDromakUnlockConditionProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the DromakUnlockConditions rows in the configuration phase of the start-up.
class DromakUnlockConditionProvider final : public IDromakUnlockConditionProvider,
                                            public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IDromakUnlockConditionProvider, IConfigDataProviderInitializer>;

  explicit DromakUnlockConditionProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;
  // Null for an unknown id, so test the result before use.
  const DromakUnlockConditionData* GetConditionData(std::string_view id) const override;
  const std::vector<DromakUnlockConditionData>& GetAllConditions() const override { return _rows; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // Kept in table order, repeated ids included.
  std::vector<DromakUnlockConditionData> _rows;
};
