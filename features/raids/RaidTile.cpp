/*
 * Converts between fractions of the street tile's length, local positions and world positions, so
 * that a spawn point and a start position can be compared as distances along Forward.
 */
#include "features/raids/RaidTile.h"

#include <algorithm>

#include "engine/scene/Transform.h"

// TryGetNextSpawnPoint takes the first match, which is the nearest one only in ascending order.
void RaidTile::Awake() { std::sort(spawnPoints.begin(), spawnPoints.end()); }

engine::Vector3 RaidTile::LocalSpawnPoint(float fraction) const {
  return -pivotOffset + Forward * (size * std::clamp(fraction, 0.0f, 1.0f));
}

engine::Vector3 RaidTile::WorldBegin() const { return transform().TransformPoint(LocalBegin()); }
engine::Vector3 RaidTile::WorldEnd() const { return transform().TransformPoint(LocalEnd()); }

// Distance from the tile's begin along Forward: with the default Forward (1, 0, 1) and size 120,
// fraction 0.5 lies (60, 0, 60) from the begin, so about 84.9.
float RaidTile::TilePointOf(engine::Vector3 localPosition) const {
  return engine::Vector3::Dot(localPosition + pivotOffset, Forward.normalized());
}

// On false the output position is left as it was.
bool RaidTile::TryGetNextSpawnPoint(engine::Vector3 startWorldPosition, engine::Vector3& spawnWorldPosition) const {
  const float start = TilePointOf(transform().InverseTransformPoint(startWorldPosition));
  for (const float fraction : spawnPoints) {
    const engine::Vector3 local = LocalSpawnPoint(fraction);
    if (TilePointOf(local) > start + 0.1f) {
      spawnWorldPosition = transform().TransformPoint(local);
      return true;
    }
  }
  return false;
}
