#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "characters/IDromakAbilityDataProvider.h"
#include "config/IRemoteConfigs.h"
#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "fight/DromakAbilityData.h"
#include "startup/foundation/Initializables.h"

// The DromakSkills table indexed by ability type once, in the configuration phase of the start-up.
class DromakAbilitiesDataProvider final : public IDromakAbilityDataProvider, public IConfigDataProviderInitializer {
 public:
  static constexpr const char* AbilityDescKey = "Main/ability.desc.";

  using Inject = engine::di::Deps<IRemoteConfigs, ILocalization>;
  using Interfaces = engine::di::Implements<IDromakAbilityDataProvider, IConfigDataProviderInitializer>;

  DromakAbilitiesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                              std::shared_ptr<ILocalization> localizationProvider);

  // A row is keyed by its ID read as a member name with exact case, None when it is none. A second row of
  // a key is skipped with an error naming its id, so one bad row costs only itself.
  void InitializeConfig() override;

  std::optional<std::array<float, 3>> GetValues(EDromakAbilityType abilityType) override;
  // A type without a row (logged by GetValues) has its text formatted with zeros.
  std::string GetAbilityDescriptionLocalized(EDromakAbilityType abilityType) override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<ILocalization> _localizationProvider;
  std::map<EDromakAbilityType, DromakAbilityData> _data;
};
