/*
 * Declares the adapter through which analytics code reads build facts, with all three sources
 * optional, so it can be constructed where some or none of them are bound. Its getters keep no
 * results of their own, and the configuration ones rely on Config() for which configuration to
 * read.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "config/IMiscInfoDataProvider.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IStartupFlow.h"
#include "platform/IAnalyticsBuildConfig.h"


// The build configuration, the misc table's session timeout and the clean-install mark, as the analytics SDKs
// read them; false or 0 where nothing is loaded.
class AnalyticsBuildConfigAdapter final : public IAnalyticsBuildConfig {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IMiscInfoDataProvider>, engine::di::Optional<IStartupFlow>,
                                  engine::di::Optional<GameConfigSO>>;
  using Interfaces = engine::di::Implements<IAnalyticsBuildConfig>;

  AnalyticsBuildConfigAdapter(std::shared_ptr<IMiscInfoDataProvider> misc, std::shared_ptr<IStartupFlow> startupFlow,
                              std::shared_ptr<GameConfigSO> gameConfig);

  bool IsDebug() const override;
  std::int32_t BundleCode() const override;
  bool IsProdEnvironment() const override;
  bool IsBrasswickVariant() const override;
  bool IsRuStore() const override;
  std::int32_t SessionTimeout() const override;
  bool IsNewInstall() const override;

 private:
  // Null when there is neither an injected nor a static configuration, so every caller tests the
  // result before use.
  std::shared_ptr<GameConfigSO> Config() const;

  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::shared_ptr<IStartupFlow> _startupFlow;
  std::shared_ptr<GameConfigSO> _gameConfig;
};
