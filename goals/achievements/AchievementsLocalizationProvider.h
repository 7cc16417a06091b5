/*
 * Declares the provider that looks up achievement texts in `ILocalization` at each call and keeps
 * no copy of them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "goals/achievements/IAchievementsLocalizationProvider.h"
#include "startup/foundation/Initializables.h"

// A forward declaration is enough for the `shared_ptr` member; the source file includes the full
// interface because it calls `Get`.
class ILocalization;

// The achievements' texts from the localization terms.
class AchievementsLocalizationProvider final : public IAchievementsLocalizationProvider, public IInitializable {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IAchievementsLocalizationProvider, IInitializable>;

  explicit AchievementsLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localization(std::move(localization)) {}

  // Empty because there is nothing to prepare: the texts are fetched when asked for.
  void Initialize() override {}
  std::string GetAchievementTitle(const std::string& id) override;
  std::string GetAchievementDescr(const AchievementInfoData& info) override;
  // The text of "Main/achievements.title".
  std::string AchievementsTitleLocalized();

 private:
  std::shared_ptr<ILocalization> _localization;
};
