/*
 * Turns the rows of a remote table into stage lists held per raid id, and answers lookups from
 * memory. InitializeConfig fills the map and has to run before the lookups, which until then find
 * nothing and log an error. The public lookups go through Find, so an unknown raid is logged in
 * one place. Stage indexes passed in count from 1 and follow row order, not the number written in
 * the row.
 */
#include "features/raids/RaidLevelsDataProvider.h"

#include <utility>

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "features/raids/RaidTableRows.h"

namespace {

constexpr const char* kLevelsTag = "[RaidLevelsDataProvider] ";

// The comma list's pieces, trimmed, without empty or blank ones.
std::vector<std::string> SplitStageList(const std::string& text) {
  std::vector<std::string> pieces;
  for (const std::string& piece :
       engine::text::Split(text, U',', engine::text::SplitOptions::RemoveEmptyEntries)) {
    // For " a, ,b ," the split drops the empty last piece and the check after trimming drops the
    // blank one, leaving "a" and "b".
    std::string trimmed = engine::text::Trim(piece);
    if (!trimmed.empty()) pieces.push_back(std::move(trimmed));
  }
  return pieces;
}

}  // namespace

RaidLevelsDataProvider::RaidLevelsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RaidLevelsDataProvider::InitializeConfig() {
  // Clearing first lets a repeated call rebuild the lists instead of appending the same stages
  // again; if the read then fails, the map stays empty.
  _levels.clear();
  const auto rows = raid_tables::ReadRows<RaidLevelDataRaw>(*_remoteConfigs, ERemoteConfigs::RaidLevels, kLevelsTag,
                                                            "Raid_Levels");
  if (!rows) {
    engine::Log::Error(std::string(kLevelsTag) + "Raid_Levels config is null!");
    return;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const RaidLevelDataRaw& row = (*rows)[i];
    if (engine::text::IsNullOrWhiteSpace(row.RaidID)) {
      engine::Log::Warning(std::string(kLevelsTag) + "Stage with empty RaidID found, skipping (Raid_Levels row " +
                           std::to_string(i) + ")");
      continue;
    }
    RaidLevelData level;
    level.RaidID = row.RaidID;
    level.RaidFight = row.RaidFight;
    level.MobsterIDs = SplitStageList(row.MobsterIDs);
    level.BasePower = row.BasePower;
    level.Rewards = SplitStageList(row.Rewards);
    // The first row of a raid creates its list, so a raid found in the map has at least one stage.
    _levels[row.RaidID].push_back(std::move(level));
  }
}

// The pointer leads into the map and holds only until InitializeConfig clears it.
const std::vector<RaidLevelData>* RaidLevelsDataProvider::Find(const std::string& raidId) const {
  const auto it = _levels.find(raidId);
  if (it == _levels.end()) {
    engine::Log::Error("No levels found for raid id " + raidId);
    return nullptr;
  }
  return &it->second;
}

std::int32_t RaidLevelsDataProvider::GetMaxFightForRaid(const std::string& raidId) const {
  const auto* levels = Find(raidId);
  return levels ? static_cast<std::int32_t>(levels->size()) : 0;
}

bool RaidLevelsDataProvider::TryGetLevels(const std::string& raidId, std::vector<RaidLevelData>& levels) const {
  const auto* found = Find(raidId);
  levels = found ? *found : std::vector<RaidLevelData>();
  return found != nullptr;
}

bool RaidLevelsDataProvider::TryGetLevel(const std::string& raidId, std::int32_t stageIndex,
                                         RaidLevelData& level) const {
  level = RaidLevelData();
  const auto* levels = Find(raidId);
  if (!levels) return false;
  const auto count = static_cast<std::int32_t>(levels->size());
  // With 3 stages, indexes 1 to 3 pass and read elements 0 to 2, while 0 and 4 are logged and
  // refused.
  if (stageIndex < 1 || stageIndex > count) {
    engine::Log::Error("Invalid stage index " + std::to_string(stageIndex) + " for raid " + raidId +
                       ". Total stages: " + std::to_string(count));
    return false;
  }
  level = (*levels)[static_cast<std::size_t>(stageIndex - 1)];
  return true;
}
