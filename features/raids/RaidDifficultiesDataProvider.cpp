/*
 * Loads the difficulty table into sorted rows and answers lookups by position. InitializeConfig
 * has to run first: before it, or after a failed read, the table is empty and the lookups return
 * false with a fallback value. They share Level, which holds the range check.
 */
#include "features/raids/RaidDifficultiesDataProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "features/raids/RaidTableRows.h"

namespace {
constexpr const char* kDifficultiesTag = "[RaidDifficultiesDataProvider] ";
}

RaidDifficultiesDataProvider::RaidDifficultiesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RaidDifficultiesDataProvider::InitializeConfig() {
  // Clearing first means that a failed read leaves an empty table, not the rows of an earlier
  // load.
  _rows.clear();
  const auto rows = raid_tables::ReadRows<RaidDifficultyData>(*_remoteConfigs, ERemoteConfigs::RaidDifficulties, kDifficultiesTag,
                                                              "Raid_Difficulties");
  if (!rows) {
    engine::Log::Error(std::string(kDifficultiesTag) + "Raid_Difficulties config is null!");
  } else {
    _rows = *rows;
    // Stable, so that equal keys keep the table's order from one start to the next.
    std::stable_sort(_rows.begin(), _rows.end(), [](const RaidDifficultyData& a, const RaidDifficultyData& b) {
      // A level is a position after this sort, not the RaidDifficult value: rows with 10, 5 and 20
      // become levels 2, 1 and 3.
      return a.RaidDifficult < b.RaidDifficult;
    });
  }
  engine::Log::Info(std::string(kDifficultiesTag) + "Loaded " + std::to_string(_rows.size()) + " raid difficulties");
}

const RaidDifficultyData* RaidDifficultiesDataProvider::Level(std::int32_t level) const {
  if (level < 1 || level > GetMaxDifficulty()) return nullptr;
  return &_rows[static_cast<std::size_t>(level - 1)];
}

bool RaidDifficultiesDataProvider::TryGetConditionId(std::int32_t index, std::string& conditionId) const {
  // This lookup takes a zero-based index, unlike its siblings: index 0 reads level 1.
  const RaidDifficultyData* row = Level(index + 1);
  conditionId = row ? row->Condition : std::string();
  return row != nullptr;
}

bool RaidDifficultiesDataProvider::TryGetRewardMultiplier(std::int32_t level, float& multiplier) const {
  const RaidDifficultyData* row = Level(level);
  // An unknown level yields 1, which leaves a reward unchanged if the caller multiplies without
  // checking the result.
  multiplier = row ? row->RewardsCoef : 1.0f;
  return row != nullptr;
}

bool RaidDifficultiesDataProvider::TryGetEnemyPowerMultiplier(std::int32_t level, float& multiplier) const {
  const RaidDifficultyData* row = Level(level);
  multiplier = row ? row->EnemyPowerCoef : 1.0f;
  return row != nullptr;
}
