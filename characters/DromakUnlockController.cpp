/*
 * Grows one set of unlocked character ids and returns it as an ascending list without duplicates.
 * GetUnlockedDromaks drives the other methods: it copies the rows once, seeds the set once and
 * adds further ids when the district index changes. Ids are only ever added, so a character stays
 * unlocked even if its conditions stop holding.
 */
#include "characters/DromakUnlockController.h"

#include "characters/IDromakUnlockConditionProvider.h"
#include "characters/IDromakUnlockSources.h"
#include "characters/IDromaksStorage.h"
#include "characters/IGangPresetDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "economy/currency/ICurrentDistrict.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"

DromakUnlockController::DromakUnlockController(
    engine::di::Lazy<IDromakUnlockConditionProvider> provider, engine::di::Lazy<IDromaksStorage> storage,
    engine::di::Lazy<engine::di::Optional<ICurrentDistrict>> district,
    engine::di::Lazy<engine::di::Optional<IUniversalConditionsController>> conditions,
    engine::di::Lazy<engine::di::Optional<IDromakUnlockSources>> sources,
    engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>> gangPresets)
    : _provider(std::move(provider)),
      _storage(std::move(storage)),
      _district(std::move(district)),
      _conditions(std::move(conditions)),
      _sources(std::move(sources)),
      _gangPresets(std::move(gangPresets)) {}

std::vector<std::int32_t> DromakUnlockController::GetUnlockedDromaks() {
  // This copy is taken on the first call and kept, so the provider must have its rows by then.
  if (!_rows) _rows = _provider.Value()->GetAllConditions();
  const auto& district = _district.Value();
  // Without a district service the index is 0, which still differs from the initial -1, so the
  // first call evaluates the rows.
  const std::int32_t districtIndex = district ? district->DistrictIndex() : 0;
  if (!_unlocked) {
    _unlocked.emplace();
    AddInitialIds();
  }
  // With indexes 2, 2, 3 on three calls, the first and third evaluate. A condition met in between
  // counts only from the next change.
  if (districtIndex != _evaluatedDistrict) {
    AddRowIds();
    AddBossPresetIds(districtIndex);
    // Recorded last, so if a step above throws, the next call tries again.
    _evaluatedDistrict = districtIndex;
  }
  return {_unlocked->begin(), _unlocked->end()};
}

void DromakUnlockController::AddInitialIds() {
  for (const DromakCard& card : _storage.Value()->DromakCards()) _unlocked->insert(card.ID);
  if (const auto& sources = _sources.Value()) {
    for (std::int32_t id : sources->BoardGangDromakIds()) _unlocked->insert(id);
    for (std::int32_t id : sources->BossFightDromakIds()) _unlocked->insert(id);
  }
}

void DromakUnlockController::AddRowIds() {
  const auto& conditions = _conditions.Value();
  // Without the conditions service no row unlocks anything.
  if (!conditions) return;
  for (const DromakUnlockConditionData& row : *_rows) {
    bool all = true;
    for (const std::string& id : row.Conditions)
      if (!conditions->IsConditionSatisfied(id)) {
        all = false;
        break;
      }
    if (!all) continue;
    for (const std::string& text : row.Dromaks) AddParsed(text);
  }
}

void DromakUnlockController::AddBossPresetIds(std::int32_t districtIndex) {
  const auto& sources = _sources.Value();
  const auto& presets = _gangPresets.Value();
  if (!sources || !presets) return;
  const auto presetIds = sources->BossMobPresetIds(districtIndex);
  if (!presetIds) return;
  for (const std::string& presetId : *presetIds)
    for (const DromakInGangPreset& entry : presets->GetGangPreset(presetId))
      if (!entry.IdOverride.empty() && entry.IdOverride != "-1") AddParsed(entry.IdOverride);
}

// Text that is not a number, such as the empty piece left by a doubled comma, is dropped without a
// log entry.
void DromakUnlockController::AddParsed(const std::string& text) {
  std::int32_t id = 0;
  if (engine::TryParseInt32(text, engine::CultureInfo::Invariant(), id)) _unlocked->insert(id);
}
