/*
 * Throttles the engine's unload of unused assets by real time.
 */
#include "startup/UnusedAssetsPurge.h"

#include <limits>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

double UnusedAssetsPurge::_lastRunTime = -std::numeric_limits<double>::infinity();

void UnusedAssetsPurge::Run(const std::string& reason) {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  // After a run at 100 s, a call at 159 s is dropped, not postponed; one at 160 s runs.
  if (now - _lastRunTime < MinIntervalSeconds) return;
  _lastRunTime = now;
  engine::Resources::UnloadUnusedAssets();
  engine::Log::Info("[UnusedAssetsPurge] run: " + reason);
}
