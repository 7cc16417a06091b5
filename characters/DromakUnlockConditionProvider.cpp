/*
 * Turns the stored unlock table into split rows and searches them by id. Until InitializeConfig
 * has found the table, there are no rows.
 */
#include "characters/DromakUnlockConditionProvider.h"

#include "characters/DromakUnlockConditionBinaryCodec.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

DromakUnlockConditionData DromakUnlockConditionData::FromRaw(const DromakUnlockConditionDataRaw& raw) {
  DromakUnlockConditionData row;
  row.Id = raw.Id;
  // For example, "a,,b" becomes "a", an empty piece and "b".
  row.Conditions = engine::text::Split(raw.Conditions, U',');
  row.Dromaks = engine::text::Split(raw.Dromaks, U',');
  return row;
}

void DromakUnlockConditionProvider::InitializeConfig() {
  // Cleared before the fetch, so a missing table leaves no rows from an earlier load.
  _rows.clear();
  const auto table =
      _remoteConfigs->GetData<std::vector<DromakUnlockConditionDataRaw>>(ERemoteConfigs::DromakUnlockConditions);
  if (!table) {
    engine::Log::Error("[DromakUnlockConditionProvider] Config DromakUnlockConditions is missing");
    return;
  }
  _rows.reserve(table->size());
  for (const auto& raw : *table) _rows.push_back(DromakUnlockConditionData::FromRaw(raw));
}

// A linear search: when an id repeats, the first row wins.
const DromakUnlockConditionData* DromakUnlockConditionProvider::GetConditionData(std::string_view id) const {
  for (const auto& row : _rows)
    if (row.Id == id) return &row;
  return nullptr;
}
