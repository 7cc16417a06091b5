/*
 * Builds a map of raid locations once, in the constructor, and then serves copies of its entries
 * by location id. Filtering happens while building, so a lookup has just two outcomes: a config
 * with an id, or a logged error.
 */
#include "features/raids/RaidLocationConfigProvider.h"

#include "engine/Log.h"

namespace {
constexpr const char* kLocationTag = "[RaidLocationConfigProvider] ";
}

RaidLocationConfigProvider::RaidLocationConfigProvider(const std::vector<std::optional<RaidLocationConfig>>& configs) {
  if (configs.empty()) engine::Log::Warning(std::string(kLocationTag) + "No location configs provided");
  for (const auto& config : configs) {
    if (!config) continue;
    if (config->LocationId().empty()) {
      engine::Log::Warning(std::string(kLocationTag) + "Config " + config->Name() + " has empty LocationId, skipping");
      continue;
    }
    if (_configs.contains(config->LocationId()))
      engine::Log::Warning(std::string(kLocationTag) + "Duplicate LocationId " + config->LocationId() + " found, overwriting");
    // Assigning is what lets the later entry win; a plain insert would keep the earlier one.
    _configs.insert_or_assign(config->LocationId(), *config);
  }
}

bool RaidLocationConfigProvider::TryGetConfig(const std::string& locationId, RaidLocationConfig& config) const {
  const auto it = _configs.find(locationId);
  if (it == _configs.end()) {
    engine::Log::Error(std::string(kLocationTag) + "No config found for location id " + locationId);
    // Resetting the output on a miss keeps values of an earlier lookup from lingering in it.
    config = RaidLocationConfig();
    return false;
  }
  config = it->second;
  return true;
}
