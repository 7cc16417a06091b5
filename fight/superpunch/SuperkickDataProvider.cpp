/*
 * Indexes the Superkick rows by hero level once and answers look-ups from that index with copies.
 * InitializeConfig has to run before the first GetData.
 */
#include "fight/superpunch/SuperkickDataProvider.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"

SuperkickDataProvider::SuperkickDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void SuperkickDataProvider::InitializeConfig() {
  // Created before the table is fetched, so a missing table leaves an empty index and GetData
  // reports a missing level, not a missing initialization.
  _data.emplace();
  const auto table = _remoteConfigs->GetData<std::vector<SuperkickData>>(ERemoteConfigs::Superkick);
  if (!table) return;
  for (const SuperkickData& row : *table) {
    // One bad row costs only itself: the first row of a level stays and every later level still has its row.
    if (!_data->emplace(row.HeroLevel, row).second)
      engine::Log::Warning(fmt::format(
          "[SuperkickDataProvider] Superkick has a second row for hero level {0}; the later row is skipped.",
          row.HeroLevel));
  }
}

SuperkickData SuperkickDataProvider::GetData(std::int32_t level) {
  if (!_data) {
    engine::Log::Error("SuperkickDataProvider is not initialized yet");
    return SuperkickData{};
  }
  if (const auto it = _data->find(level); it != _data->end()) return it->second;
  engine::Log::Error(fmt::format("Can't find {0} for level {1}", "SuperkickData", level));
  // The default row has PerFight 0, so the controller's limit check, 0 >= 0, refuses the
  // superpunch.
  return SuperkickData{};
}
