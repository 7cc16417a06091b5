/*
 * Combines three shared services: the templates turn ids and presets into entries, the size of the
 * roster gives the member count, and the localization supplies the name key. No state is kept
 * between calls, so results follow the services and the random source as they are at that moment.
 */
#pragma once

#include <memory>

#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"
#include "fight/IMobDromakProvider.h"

// Picks gang members from the unlocked enemies, the gang presets or a saved lineup, drawing from the
// global random source.
class MobDromakProvider final : public IMobDromakProvider {
 public:
  // Caps what GetRandomMobCount reports. The other methods do not apply it, so a longer preset or
  // saved lineup passes whole.
  static constexpr std::int32_t MaxMobCount = 5;

  using Inject = engine::di::Deps<IDromakTemplatesProvider, IDromaksStorage, IDromakLocalizationProvider>;
  using Interfaces = engine::di::Implements<IMobDromakProvider>;

  MobDromakProvider(std::shared_ptr<IDromakTemplatesProvider> templates, std::shared_ptr<IDromaksStorage> roster,
                    std::shared_ptr<IDromakLocalizationProvider> localization);

  GangEntries GetDromaksFromPresets(const std::vector<std::string>& presetIds) override;
  GangEntries ResolveDromaks(const MobInfo& info) override;
  GangEntries SelectRandomAvailableDromaks(std::int32_t count) override;
  std::int32_t GetRandomMobCount() override;
  std::string GetRandomBotNameKey(std::int32_t dromakId) override;

 private:
  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::shared_ptr<IDromaksStorage> _roster;
  std::shared_ptr<IDromakLocalizationProvider> _localization;
};
