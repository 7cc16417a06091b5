#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "config/IRemoteConfigs.h"
#include "config/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"

// Reads the Misc table once at boot into a map by EMiscType.
class MiscInfoDataProvider : public IMiscInfoDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IMiscInfoDataProvider, IConfigDataProviderInitializer>;

  explicit MiscInfoDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  using IMiscInfoDataProvider::GetValue;
  const engine::Value* GetValue(EMiscType type) const override;
  bool HasValue(EMiscType type) const override;
  void InitializeConfig() override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // Absent until the table was read.
  std::optional<std::unordered_map<EMiscType, engine::Value>> _data;
};
