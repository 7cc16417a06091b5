#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/liveops/bots/IBotsDataProviders.h"
#include "startup/foundation/Initializables.h"

// Reads the LiveOpsBotsCommon table once the configuration is active; rows without a group are skipped
// and an update period below a minute is raised to one.
class BotsCommonDataProvider final : public IBotsCommonDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IBotsCommonDataProvider, IConfigRequiredInitializer>;

  explicit BotsCommonDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void Initialize() override;
  bool IsReady() const { return _isReady; }

  bool TryGetRandomConfig(const std::string& botGroupId, BotCommonData& config) const override;
  std::vector<BotCommonData> GetConfigsByGroup(const std::string& botGroupId) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  bool _isReady = false;
  std::map<std::string, std::vector<BotCommonData>> _groups;
};

// Reads the LiveOpsBotsProfile table once the configuration is active: every comma-separated name,
// trimmed, as "Bots/<name>".
class BotsProfileDataProvider final : public IBotsProfileDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IBotsProfileDataProvider, IConfigRequiredInitializer>;

  explicit BotsProfileDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void Initialize() override;
  bool IsReady() const { return _isReady; }

  const std::vector<std::string>& GetNicknameKeys() const override { return _keys; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  bool _isReady = false;
  std::vector<std::string> _keys;
};
