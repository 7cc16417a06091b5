/*
 * Loads the rewarded-ad budgets from the remote configuration and answers lookups by target.
 * InitializeConfig has to run first; until it succeeds the lookups find no row. It accepts the
 * table as a whole or not at all, so a bad table leaves no partial budgets.
 */
#include "features/ads/RewardAdSettingsProvider.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "config/ConfigRowType.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {
constexpr const char* kTag = "[RewardAdSettingsProvider] ";
}

RewardAdSettingsProvider::RewardAdSettingsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RewardAdSettingsProvider::InitializeConfig() {
  // Clears the earlier state first, so a failed repeat run ends up empty and uninitialised instead
  // of serving old rows.
  _isInitialized = false;
  _rows.clear();
  _byTarget.clear();
  std::shared_ptr<const std::vector<AdRewardSettingsData>> rows;
  try {
    rows = _remoteConfigs->GetData<std::vector<AdRewardSettingsData>>(ERemoteConfigs::AdRewardSettings);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + "Config AdRewardSettings cannot be read: " + e.what());
    return;
  }
  if (!rows) {
    engine::Log::Error(std::string(kTag) + "Config AdRewardSettings is not available: no rewarded-ad budgets.");
    return;
  }
  // Built in a local map so that the early return on a duplicate leaves the members empty.
  std::map<EAdTarget, AdRewardSettingsData> byTarget;
  for (const AdRewardSettingsData& row : *rows) {
    // emplace does not overwrite: for a target already present it returns false in `second`, which
    // is how a duplicate is noticed.
    if (!byTarget.emplace(row.Target, row).second) {
      engine::Log::Error(std::string(kTag) + "Config AdRewardSettings names the target " +
                         engine::Enum::ToString(row.Target) + " twice: no rewarded-ad budgets.");
      return;
    }
  }
  _rows = *rows;
  _byTarget = std::move(byTarget);
  _isInitialized = true;
}

const AdRewardSettingsData* RewardAdSettingsProvider::GetSettings(EAdTarget target) const {
  auto it = _byTarget.find(target);
  // The pointer refers into the map, so it is valid only until InitializeConfig runs again or the
  // provider is destroyed.
  return it == _byTarget.end() ? nullptr : &it->second;
}

bool RewardAdSettingsProvider::IsMultipliable(const RewardContainer& reward) const {
  return !_notMultipliable.contains(reward.ItemType);
}

bool RewardAdSettingsProvider::IsMultipliable(const std::vector<RewardContainer>& rewards) const {
  return std::all_of(rewards.begin(), rewards.end(), [this](const RewardContainer& r) { return IsMultipliable(r); });
}

float RewardAdSettingsProvider::GetRewardValue(EAdTarget target) const {
  const AdRewardSettingsData* row = GetSettings(target);
  // GetSettings stays silent about a missing row, so the error is logged here.
  if (!row) {
    engine::Log::Error(std::string(kTag) + "No settings row for the target " + engine::Enum::ToString(target));
    return 0;
  }
  return row->RewardValue;
}
