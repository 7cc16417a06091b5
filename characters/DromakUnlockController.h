#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "characters/DromakUnlockConditionData.h"
#include "characters/IDromakUnlockConditionProvider.h"
#include "characters/IDromakUnlockController.h"
#include "characters/IDromakUnlockSources.h"
#include "characters/IDromaksStorage.h"
#include "characters/IGangPresetDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "economy/currency/ICurrentDistrict.h"
#include "engine/di/Deps.h"


// Computes the unlocked character ids: on the first call from the roster, the board's gangs and the boss
// fight's gang; at every new district index from the unlock rows whose conditions all hold and the fixed
// ids of the district boss's gang presets. Everything is reached lazily; main thread only.
class DromakUnlockController final : public IDromakUnlockController {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDromakUnlockConditionProvider>, engine::di::Lazy<IDromaksStorage>,
                                  engine::di::Lazy<engine::di::Optional<ICurrentDistrict>>,
                                  engine::di::Lazy<engine::di::Optional<IUniversalConditionsController>>,
                                  engine::di::Lazy<engine::di::Optional<IDromakUnlockSources>>,
                                  engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>>>;

  DromakUnlockController(engine::di::Lazy<IDromakUnlockConditionProvider> provider,
                         engine::di::Lazy<IDromaksStorage> storage,
                         engine::di::Lazy<engine::di::Optional<ICurrentDistrict>> district,
                         engine::di::Lazy<engine::di::Optional<IUniversalConditionsController>> conditions,
                         engine::di::Lazy<engine::di::Optional<IDromakUnlockSources>> sources,
                         engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>> gangPresets);

  std::vector<std::int32_t> GetUnlockedDromaks() override;

 private:
  void AddInitialIds();
  void AddRowIds();
  void AddBossPresetIds(std::int32_t districtIndex);
  void AddParsed(const std::string& text);

  engine::di::Lazy<IDromakUnlockConditionProvider> _provider;
  engine::di::Lazy<IDromaksStorage> _storage;
  engine::di::Lazy<engine::di::Optional<ICurrentDistrict>> _district;
  engine::di::Lazy<engine::di::Optional<IUniversalConditionsController>> _conditions;
  engine::di::Lazy<engine::di::Optional<IDromakUnlockSources>> _sources;
  engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>> _gangPresets;

  std::optional<std::vector<DromakUnlockConditionData>> _rows;
  std::optional<std::set<std::int32_t>> _unlocked;
  std::int32_t _evaluatedDistrict = -1;
};
