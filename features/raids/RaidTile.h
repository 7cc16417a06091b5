#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

// One tile of the raid street: a stretch of `size` units of Forward from its begin, with spawn points as
// fractions of its length. Tiles are neither rotated nor scaled.
class RaidTile final : public engine::Component {
 public:
  engine::Vector3 Forward{1, 0, 1};
  float size = 120;
  // From the tile's begin to its origin.
  engine::Vector3 pivotOffset{10, 0, 40};
  // Fractions of the length, 0 at the begin and 1 at the end; sorted when the tile wakes.
  std::vector<float> spawnPoints;
  // Tinted by the background fade.
  std::vector<std::shared_ptr<engine::Material>> backgroundMaterials;
  float markerSize = 1;

  // In the tile's local space.
  engine::Vector3 LocalBegin() const { return -pivotOffset; }
  engine::Vector3 LocalEnd() const { return Forward * size - pivotOffset; }
  engine::Vector3 LocalSpawnPoint(float fraction) const;
  engine::Vector3 WorldBegin() const;
  engine::Vector3 WorldEnd() const;
  // The length of size × Forward.
  float WorldSize() const { return (Forward * size).magnitude(); }
  // The tile's own point of a position in its local space.
  float TilePointOf(engine::Vector3 localPosition) const;
  // The first spawn point more than 0.1 ahead of the start, in world space.
  bool TryGetNextSpawnPoint(engine::Vector3 startWorldPosition, engine::Vector3& spawnWorldPosition) const;

 protected:
  void Awake() override;
};
