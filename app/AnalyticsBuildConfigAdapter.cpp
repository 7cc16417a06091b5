/*
 * Answers the analytics layer's questions about the build from three optional sources, none of
 * which has to be bound. Every configuration question goes through Config() first, so the choice
 * of configuration is made in one place. Each call reads its source again; nothing is cached here.
 */
#include "app/AnalyticsBuildConfigAdapter.h"

#include <utility>

#include "config/IMiscInfoDataProvider.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IStartupFlow.h"

AnalyticsBuildConfigAdapter::AnalyticsBuildConfigAdapter(std::shared_ptr<IMiscInfoDataProvider> misc,
                                                         std::shared_ptr<IStartupFlow> startupFlow,
                                                         std::shared_ptr<GameConfigSO> gameConfig)
    : _misc(std::move(misc)), _startupFlow(std::move(startupFlow)), _gameConfig(std::move(gameConfig)) {}

// The injected configuration wins; the static one is read at call time, so one set after
// construction is still seen.
std::shared_ptr<GameConfigSO> AnalyticsBuildConfigAdapter::Config() const {
  return _gameConfig ? _gameConfig : GameConfigSO::inUse;
}

bool AnalyticsBuildConfigAdapter::IsDebug() const {
  const auto config = Config();
  return config && config->IAmTester;
}
std::int32_t AnalyticsBuildConfigAdapter::BundleCode() const {
  const auto config = Config();
  return config ? config->BundleCode : 0;
}
// With no configuration this is false, and so is IsDebug(), so false here does not prove a test
// build.
bool AnalyticsBuildConfigAdapter::IsProdEnvironment() const {
  const auto config = Config();
  return config && config->BuildEnvironment == EBuildEnvironment::Prod;
}
bool AnalyticsBuildConfigAdapter::IsBrasswickVariant() const {
  const auto config = Config();
  return config && config->AppVariant() == EAppVariant::Brasswick;
}
bool AnalyticsBuildConfigAdapter::IsRuStore() const {
  const auto config = Config();
  return config && config->Store() == EStore::RuStore;
}
std::int32_t AnalyticsBuildConfigAdapter::SessionTimeout() const {
  return _misc ? _misc->GetValue<std::int32_t>(EMiscType::SessionTimeout) : 0;
}
bool AnalyticsBuildConfigAdapter::IsNewInstall() const { return _startupFlow && _startupFlow->IsCleanInstall(); }
