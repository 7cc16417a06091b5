/*
 * Declares the provider that serves the pass quests' texts from one shared localization service
 * and is bound both for its text interface and for start-up initialization.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "goals/IDailyLocalizationProvider.h"
#include "startup/foundation/Initializables.h"

class ILocalization;

// The pass quests' texts from the localization terms.
class DailyLocalizationProvider final : public IDailyLocalizationProvider, public IInitializable {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IDailyLocalizationProvider, IInitializable>;

  // The getters use the service without a null check, so it must be set.
  explicit DailyLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localization(std::move(localization)) {}

  // Nothing to prepare, as no text is cached and each getter asks the localization again.
  void Initialize() override {}
  std::string DailiesNotificationResetKey() override;
  std::string GetDailyDescriptionLocalization(const std::string& id, std::int32_t goalValue) override;
  std::string GetDailyStateLocalization(EDailyState state) override;

 private:
  std::shared_ptr<ILocalization> _localization;
};
