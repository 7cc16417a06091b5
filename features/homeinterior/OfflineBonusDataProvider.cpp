/*
 * Keeps its own copy of the table's rows and looks a level up by a linear search. The returned
 * pointer leads into that copy, so it holds until InitializeConfig runs again and replaces the
 * rows.
 */
#include "features/homeinterior/OfflineBonusDataProvider.h"

#include <utility>

OfflineBonusDataProvider::OfflineBonusDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void OfflineBonusDataProvider::InitializeConfig() {
  const auto rows = _remoteConfigs->GetData<std::vector<OfflineBonusLevelConfigData>>(ERemoteConfigs::OfflineBonus);
  // A table that isn't there leaves the list empty, so later lookups answer null.
  _rows = rows ? *rows : std::vector<OfflineBonusLevelConfigData>{};
}

const OfflineBonusLevelConfigData* OfflineBonusDataProvider::GetConfigForLevel(std::int32_t level) const {
  for (const OfflineBonusLevelConfigData& row : _rows)
    if (row.MinLevel <= level && level <= row.MaxLevel) return &row;
  return _rows.empty() ? nullptr : &_rows.back();
}
