/*
 * Narrows the configured reward table to the current season's rows and answers level and bonus
 * queries from them. InitializeConfig must load the table before the first query, because that
 * query triggers the single selection and later ones reuse its result.
 */
#include "features/passes/dromakpass/DromakPassRewardDataProvider.h"

void DromakPassRewardDataProvider::InitializeConfig() {
  _table = _remoteConfigs->GetData<std::vector<DromakPassRewardData>>(ERemoteConfigs::DromakPassRewards);
}

void DromakPassRewardDataProvider::EnsureSeasonRows() {
  if (_built) return;
  _built = true;
  const auto season = _seasons->GetCurrentSeason();
  if (!season || !_table) return;
  // A season without a group takes the rows without one.
  for (const DromakPassRewardData& row : *_table)
    if (row.RewardsGroupID == season->RewardsGroupID) _seasonRows.push_back(row);
  // Rows at level 0 or below stay in _seasonRows only; when two rows share a level, the later one
  // wins.
  for (const DromakPassRewardData& row : _seasonRows)
    if (row.Level > 0)
      _levels[row.Level] = DromakPassLevelData{row.EventID, row.Level, row.BPexp, row.RewardsFree, row.RewardsPass};
}

std::optional<DromakPassLevelData> DromakPassRewardDataProvider::GetLevelData(std::int32_t level) {
  EnsureSeasonRows();
  const auto found = _levels.find(level);
  if (found == _levels.end()) return std::nullopt;
  return found->second;
}

std::int32_t DromakPassRewardDataProvider::GetMaxLevel() {
  EnsureSeasonRows();
  return _levels.empty() ? 0 : _levels.rbegin()->first;
}

const DromakPassRewardData* DromakPassRewardDataProvider::BonusRow() {
  EnsureSeasonRows();
  // The first match wins, and the pointer stays valid because _seasonRows is not changed after it
  // is built.
  for (const DromakPassRewardData& row : _seasonRows)
    if (row.BonusEventID > 0) return &row;
  return nullptr;
}

std::int32_t DromakPassRewardDataProvider::GetBonusBPexp() {
  const DromakPassRewardData* row = BonusRow();
  return row ? row->BonusBPexp : 0;
}

std::string DromakPassRewardDataProvider::GetBonusReward() {
  const DromakPassRewardData* row = BonusRow();
  return row ? row->BonusReward : std::string();
}

const std::vector<DromakPassRewardData>& DromakPassRewardDataProvider::GetAllRewardData() {
  EnsureSeasonRows();
  return _seasonRows;
}
