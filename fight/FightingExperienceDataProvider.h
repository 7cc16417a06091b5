#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "fight/IFightingExperienceDataProvider.h"
#include "startup/foundation/Initializables.h"

// The FightExp table indexed by hero level once, in the configuration phase of the start-up.
class FightingExperienceDataProvider final : public IFightingExperienceDataProvider,
                                             public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IFightingExperienceDataProvider, IConfigDataProviderInitializer>;

  explicit FightingExperienceDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  // A second row of a hero level is skipped with an error naming the level, so one bad row costs only
  // itself and every other level still gives experience.
  void InitializeConfig() override;

  FightingExperienceData GetData(std::int32_t level) override;

 private:
  std::shared_ptr<IRemoteConfigs> remoteConfigs_;
  std::unordered_map<std::int32_t, FightingExperienceData> rows_;
};
