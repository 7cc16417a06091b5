#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/task/TaskFwd.h"

class RaidLocationManager;

// The raid street: its tiles loaded for a location, the spawn points of the stage fights, the focus that
// keeps the strip around the squad, and the background fade.
class IRaidLocationController {
 public:
  virtual ~IRaidLocationController() = default;
  // Loads the location's tiles and builds the strip around point 0.
  virtual engine::Task<> InitializeAsync(std::string locationId) = 0;
  // Called by the manager whenever its scene object is enabled.
  virtual void SetRaidLocationManager(RaidLocationManager* manager) = 0;
  virtual void UpdateFocusPoint(engine::Vector3 worldPosition) = 0;
  // False and the origin when no spawn point lies ahead.
  virtual bool TryGetNextSpawnPosition(engine::Vector3 startWorldPosition, engine::Vector3& spawnWorldPosition) = 0;
  virtual engine::Vector3 GetNextSpawnPositionOffset(engine::Vector3 startWorldPosition) = 0;
  virtual void SetBackgroundFade(bool dark, bool instantly) = 0;
  // Releases every tile asset loaded for the street.
  virtual void ReleaseLoadedTiles() = 0;
};
