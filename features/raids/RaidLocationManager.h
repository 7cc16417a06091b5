#pragma once

#include <memory>
#include <vector>

#include "core/SimplePool.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class IRaidLocationController;
#include "features/raids/RaidTile.h"
namespace engine {
class Transform;
namespace tween {
class Tween;
}
}  // namespace engine

// The raid street of the raid scene: a strip of tiles laid end to end along Forward, kept around a focus
// point and extended or trimmed as the focus moves. Points are distances along the normalized Forward in the
// manager's local space; `tileParent` shares that space.
class RaidLocationManager final : public engine::Component {
 public:
  engine::Vector3 Forward{1, 0, 1};
  // Tiles are added until the strip covers this distance before and after the focus.
  float visibilityRadius = 120;
  // Tiles lying entirely beyond this distance from the focus are returned.
  float existingRadius = 180;
  float markersSize = 1;
  engine::Ref<engine::Transform> tileParent;
  engine::Vector3 forwardLine{1, 0, 1};
  std::vector<engine::Ref<RaidTile>> tilePrefabs;
  engine::Vector3 focusPoint{1, 0, 1};
  // From back to front.
  std::vector<RaidTile*> activeTiles;
  engine::Color fadeColor{0, 0, 0, 1};
  float _fadeDuration = 0.2f;
  engine::Color _currentFadeColor{1, 1, 1, 1};
  float _minDistanceBetweenSpawnPoints = 10;

  // Moves the focus to the point of the world position and updates the strip.
  void UpdateFocusPosition(engine::Vector3 worldPosition);
  bool TryGetNextSpawnPosition(engine::Vector3 startWorldPosition, engine::Vector3& spawnWorldPosition) const;
  engine::Vector3 GetNextSpawnPositionOffset(engine::Vector3 startWorldPosition) const;
  void SetBackgroundFade(bool dark, bool instantly);
  // Keeps the templates and prepares two pooled instances of each.
  void SetPrefabs(const std::vector<RaidTile*>& prefabs);
  // Forgets the templates, empties the pool and destroys the strip.
  void Clear();

  // The point of a position in the manager's local space, and back.
  float PointOf(engine::Vector3 localPosition) const;
  engine::Vector3 LocalOf(float point) const;
  float WorldPointOf(engine::Vector3 worldPosition) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RemoveExpired(float focus);
  void AddVisible(float focus);
  RaidTile* TakeTile();
  void PlaceBegin(RaidTile& tile, engine::Vector3 localBegin) const;
  float BeginPoint(const RaidTile& tile) const;
  float EndPoint(const RaidTile& tile) const;
  void ApplyColor(engine::Color color);
  void KillFade();

  std::unique_ptr<Misc::SimplePool<RaidTile>> _pool;
  std::shared_ptr<engine::tween::Tween> _fade;
  bool _emptyLogged = false;
};
