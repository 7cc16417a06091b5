/*
 * Keeps the raw reward rows and derives two things from them: the sorted levels of the current
 * season, cached by season id, and the bonus reward settings, looked up on each call.
 */
#include "features/passes/pvppass/PvpPassRewardDataProvider.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"

void PvpPassRewardDataProvider::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<PvpPassRewardDataRaw>>(ERemoteConfigs::PvpPassRewards);
  if (!table) {
    engine::Log::Error(fmt::format("[{0}] Config '{1}' is missing. PVP pass will stay disabled.",
                                   "PvpPassRewardDataProvider",
                                   engine::Enum::ToString(ERemoteConfigs::PvpPassRewards)));
    return;
  }
  _rows = *table;
  _levels.clear();
  // Forgetting the id forces the next GetLevels to rebuild from the new rows, even within the same
  // season.
  _levelsEventId.reset();
}

// The returned reference points at the cache, which is rebuilt in place when the season id
// changes, so don't hold it across a season change.
const std::vector<PvpPassLevelData>& PvpPassRewardDataProvider::GetLevels() {
  // Without a season the id is empty, which still differs from the unset cache id, so the first
  // call builds the levels from the rows that name no season.
  const std::string eventId = _eventParams->HasData() ? _eventParams->Run()->EventId : std::string();
  if (_levelsEventId == eventId) return _levels;
  std::vector<const PvpPassRewardDataRaw*> rows;
  for (const PvpPassRewardDataRaw& row : _rows)
    if (row.Level >= 1 && (row.EventId.empty() || row.EventId == eventId)) rows.push_back(&row);
  // Equal levels keep their table order, and both stay levels.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PvpPassRewardDataRaw* a, const PvpPassRewardDataRaw* b) { return a->Level < b->Level; });
  _levels.clear();
  _levels.reserve(rows.size());
  for (const PvpPassRewardDataRaw* row : rows)
    _levels.push_back(PvpPassLevelData{row->Level, row->Points, row->RewardsFree, row->RewardsPass});
  _levelsEventId = eventId;
  return _levels;
}

// The first row with both a positive step and a reward supplies both values, so they can't come
// from different rows.
const PvpPassRewardDataRaw* PvpPassRewardDataProvider::BonusRow() const {
  for (const PvpPassRewardDataRaw& row : _rows)
    if (row.BonusPoints >= 1 && !row.BonusReward.empty()) return &row;
  return nullptr;
}

std::int32_t PvpPassRewardDataProvider::GetBonusPoints() const {
  const PvpPassRewardDataRaw* row = BonusRow();
  return row ? row->BonusPoints : 0;
}

std::string PvpPassRewardDataProvider::GetBonusReward() const {
  const PvpPassRewardDataRaw* row = BonusRow();
  return row ? row->BonusReward : std::string();
}
