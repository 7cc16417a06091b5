/*
 * Loads the two bot tables from the remote configuration and keeps them in memory for lookups.
 * Initialize clears the old data first, so a repeated call replaces it and a failed read leaves it
 * empty. Timed rows end up grouped and sorted by period, names as one flat list of keys.
 */
#include "features/liveops/bots/BotsCommonDataProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/MRandom.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "features/liveops/bots/BotsBinaryCodecs.h"

namespace {

template <class Row>
std::shared_ptr<const std::vector<Row>> ReadRows(IRemoteConfigs& configs, ERemoteConfigs id, const char* owner) {
  try {
    // An exception becomes null here, so both Initialize methods handle an unreadable table like
    // an absent one.
    return configs.GetData<std::vector<Row>>(id);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[") + owner + "] The table does not read: " + e.what());
    return nullptr;
  }
}

}  // namespace

BotsCommonDataProvider::BotsCommonDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void BotsCommonDataProvider::Initialize() {
  // Set before the read, so ready means that loading was tried, not that there are rows.
  _isReady = true;
  _groups.clear();
  const auto rows = ReadRows<BotCommonData>(*_remoteConfigs, ERemoteConfigs::LiveOpsBotsCommon, "BotsCommonDataProvider");
  if (!rows) {
    engine::Log::Error("[BotsCommonDataProvider] RatRaceBotsCommon config is null!");
    return;
  }
  // Each row is copied because the table is shared and const; the period is repaired on the copy.
  for (BotCommonData row : *rows) {
    if (engine::text::IsNullOrWhiteSpace(row.BotGroup)) {
      engine::Log::Warning("[BotsCommonDataProvider] Config with empty BotGroup found, skipping");
      continue;
    }
    auto& group = _groups[row.BotGroup];
    if (row.UpdatePeriodMinutes < 1) {
      engine::Log::Error("[BotsCommonDataProvider] UpdatePeriodMinutes must be greater than 0! BotGroup: '" +
                         row.BotGroup + "'");
      row.UpdatePeriodMinutes = 1;
    }
    group.push_back(std::move(row));
  }
  // The front row of a group is therefore the one with the shortest period, and the controller
  // takes its catch-up settings from that row. Equal periods keep their table order: 5, 1, 5
  // becomes 1, 5, 5 with the first 5 still ahead.
  for (auto& [id, group] : _groups)
    std::stable_sort(group.begin(), group.end(), [](const BotCommonData& a, const BotCommonData& b) {
      return a.UpdatePeriodMinutes < b.UpdatePeriodMinutes;
    });
  engine::Log::Info(fmt::format("[{0}] Loaded {1} bot groups", "BotsCommonDataProvider", _groups.size()));
}

bool BotsCommonDataProvider::TryGetRandomConfig(const std::string& botGroupId, BotCommonData& config) const {
  const auto found = _groups.find(botGroupId);
  if (found == _groups.end() || found->second.empty()) return false;
  config = found->second[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(found->second.size())))];
  return true;
}

std::vector<BotCommonData> BotsCommonDataProvider::GetConfigsByGroup(const std::string& botGroupId) const {
  const auto found = _groups.find(botGroupId);
  return found == _groups.end() ? std::vector<BotCommonData>{} : found->second;
}

BotsProfileDataProvider::BotsProfileDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void BotsProfileDataProvider::Initialize() {
  _isReady = true;
  _keys.clear();
  const auto rows =
      ReadRows<BotProfileData>(*_remoteConfigs, ERemoteConfigs::LiveOpsBotsProfile, "BotsProfileDataProvider");
  if (!rows) {
    engine::Log::Error("[BotsProfileDataProvider] RatRaceBotsProfile config is null!");
    return;
  }
  // A row of "Ann, Bob,," adds Bots/Ann and Bots/Bob. Repeated names are kept, so they are drawn
  // more often.
  for (const BotProfileData& row : *rows)
    for (std::string& name : engine::text::Split(row.BotsName, U',',
                                                 engine::text::SplitOptions::TrimEntries |
                                                     engine::text::SplitOptions::RemoveEmptyEntries))
      _keys.push_back("Bots/" + name);
  engine::Log::Info(fmt::format("[{0}] Loaded {1} nicknames", "BotsProfileDataProvider", _keys.size()));
}
