/*
 * Loads content groups by label through the remote assets manager. The two check methods first ask
 * whether their group is loaded and return early if so, while LoadMap requests its group every
 * time. Each request is awaited, so the returned task ends after the manager's own.
 */
#include "worldmap/districts/MapContentLoadController.h"

#include <string>

#include "content/IRemoteAssetsManager.h"
#include "engine/task/Task.h"

engine::Task<> MapContentLoadController::CheckAndLoadStartContent() {
  if (_remoteAssets->IsGroupLoaded({StartLabel})) co_return;
  co_await _remoteAssets->LoadGroupsAsync(std::vector<std::string>(1, StartLabel), EAddressablePriority::High, false);
}

engine::Task<> MapContentLoadController::CheckAndLoadMissingContent() {
  // Without a district storage the index falls back to 0, which gives the label "map_0".
  const std::string label = MapLabel(_districts ? _districts->DistrictIndex() : 0);
  if (_remoteAssets->IsGroupLoaded({label})) co_return;
  engine::Task<> load = _remoteAssets->LoadGroupsAsync(std::vector<std::string>(1, label), EAddressablePriority::High, false);
  co_await load;
}

bool MapContentLoadController::IsMapLoaded(std::int32_t mapId) const {
  return _remoteAssets->IsGroupLoaded({MapLabel(mapId)});
}

engine::Task<> MapContentLoadController::LoadMap(std::int32_t mapId) {
  engine::Task<> load = _remoteAssets->LoadGroupsAsync(std::vector<std::string>(1, MapLabel(mapId)), EAddressablePriority::High, false);
  co_await load;
}
