/*
 * Indexes the experience rows by hero level in a map that answers the later lookups.
 * InitializeConfig has to run before GetData, since until then the map is empty and each lookup
 * logs an error.
 */
#include "fight/FightingExperienceDataProvider.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"

FightingExperienceDataProvider::FightingExperienceDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : remoteConfigs_(std::move(remoteConfigs)) {}

void FightingExperienceDataProvider::InitializeConfig() {
  // Emptied before the table is read, so a repeated run that finds no table leaves no rows instead
  // of stale ones.
  rows_.clear();
  const auto table = remoteConfigs_->GetData<std::vector<FightingExperienceData>>(ERemoteConfigs::FightExp);
  if (!table) {
    engine::Log::Error("[FightingExperienceDataProvider] The FightExp table is missing; fights give no experience.");
    return;
  }
  for (const FightingExperienceData& row : *table) {
    if (!rows_.emplace(row.HeroLevel, row).second)
      engine::Log::Error(fmt::format(
          "[FightingExperienceDataProvider] FightExp has a second row for hero level {0}; the later row is skipped.",
          row.HeroLevel));
  }
}

FightingExperienceData FightingExperienceDataProvider::GetData(std::int32_t level) {
  if (const auto it = rows_.find(level); it != rows_.end()) return it->second;
  engine::Log::Error(fmt::format("Can't find {0} for level {1}", "FightingExperienceData", level));
  // A row of zeros: the caller gets Exp 0 and carries on.
  return FightingExperienceData{};
}
