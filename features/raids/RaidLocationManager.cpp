/*
 * Keeps a strip of tiles around a moving focus, working in one dimension: positions are projected
 * to distances along Forward and compared there. UpdateFocusPosition drives it, first returning
 * far tiles to the pool, then adding tiles at both ends until the visible range is covered. The
 * active tiles stay ordered from back to front, so both steps look only at the ends and the spawn
 * search walks forward. The background fade runs apart from this, as a tween that recolours the
 * active tiles' materials.
 */
#include "features/raids/RaidLocationManager.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/RaidTile.h"

void RaidLocationManager::Awake() {
  _pool = std::make_unique<Misc::SimplePool<RaidTile>>(tileParent ? tileParent.get() : &transform());
}

void RaidLocationManager::OnEnable() {
  if (!ServiceLocator::Instance()) return;
  if (const auto controller = ServiceLocator::Instance()->Get<IRaidLocationController>())
    controller->SetRaidLocationManager(this);
}

void RaidLocationManager::OnDestroy() { KillFade(); }

float RaidLocationManager::PointOf(engine::Vector3 localPosition) const {
  // Normalizing makes the dot product a distance: with Forward (1, 0, 1), the local position (10,
  // 0, 0) gives about 7.07. Any sideways part is lost, so LocalOf gives back the projection, not
  // the position itself.
  return engine::Vector3::Dot(localPosition, Forward.normalized());
}

engine::Vector3 RaidLocationManager::LocalOf(float point) const { return Forward.normalized() * point; }

float RaidLocationManager::WorldPointOf(engine::Vector3 worldPosition) const {
  return PointOf(transform().InverseTransformPoint(worldPosition));
}

float RaidLocationManager::BeginPoint(const RaidTile& tile) const { return WorldPointOf(tile.WorldBegin()); }
float RaidLocationManager::EndPoint(const RaidTile& tile) const { return WorldPointOf(tile.WorldEnd()); }

void RaidLocationManager::UpdateFocusPosition(engine::Vector3 worldPosition) {
  const float focus = WorldPointOf(worldPosition);
  focusPoint = LocalOf(focus);
  RemoveExpired(focus);
  AddVisible(focus);
}

void RaidLocationManager::RemoveExpired(float focus) {
  // With the default radius of 180 and a focus at 500, a tile leaves the back once its end is
  // below 320, and the front once its begin is above 680. The margin over the default
  // visibilityRadius of 120 keeps small focus moves from dropping and re-adding the same stretch.
  while (!activeTiles.empty() && EndPoint(*activeTiles.front()) < focus - existingRadius) {
    _pool->Return(activeTiles.front());
    activeTiles.erase(activeTiles.begin());
  }
  while (!activeTiles.empty() && BeginPoint(*activeTiles.back()) > focus + existingRadius) {
    _pool->Return(activeTiles.back());
    activeTiles.pop_back();
  }
}

void RaidLocationManager::AddVisible(float focus) {
  // Without a template there is nothing to lay: the street stays empty.
  if (tilePrefabs.empty()) return;
  // The strip is empty at the start or after a jump past its reach. One tile beginning at the
  // focus then gives both loops an end to grow from.
  if (activeTiles.empty()) {
    RaidTile* first = TakeTile();
    if (!first) return;
    PlaceBegin(*first, LocalOf(focus));
    activeTiles.push_back(first);
  }
  // With the focus and first begin at 0 and tiles 50 long, tiles are laid at -50, -100 and -150,
  // where the loop stops because -150 is below -120. Tiles need a positive length for these loops
  // to end.
  while (BeginPoint(*activeTiles.front()) > focus - visibilityRadius) {
    RaidTile* tile = TakeTile();
    if (!tile) return;
    PlaceBegin(*tile, LocalOf(BeginPoint(*activeTiles.front()) - tile->WorldSize()));
    activeTiles.insert(activeTiles.begin(), tile);
  }
  while (EndPoint(*activeTiles.back()) < focus + visibilityRadius) {
    RaidTile* tile = TakeTile();
    if (!tile) return;
    // The next tile starts from the last one's actual end, so the two join even if that end lies
    // off the line through the origin.
    PlaceBegin(*tile, transform().InverseTransformPoint(activeTiles.back()->WorldEnd()));
    activeTiles.push_back(tile);
  }
}

RaidTile* RaidLocationManager::TakeTile() {
  // Templates that are gone are filtered out first, so the random pick falls among usable ones;
  // with none left the callers stop extending.
  std::vector<RaidTile*> live;
  for (const auto& prefab : tilePrefabs)
    if (prefab) live.push_back(prefab.get());
  if (live.empty()) return nullptr;
  RaidTile& prefab = *live[engine::Random::Range(0, static_cast<int>(live.size()))];
  RaidTile* tile = _pool->Get(prefab);
  // A clone of an idle template starts idle too.
  tile->gameObject().SetActive(true);
  if (tileParent && tile->transform().parent() != tileParent.get()) tile->transform().SetParent(tileParent.get(), false);
  return tile;
}

void RaidLocationManager::PlaceBegin(RaidTile& tile, engine::Vector3 localBegin) const {
  tile.transform().SetLocalPosition(localBegin + tile.pivotOffset);
}

bool RaidLocationManager::TryGetNextSpawnPosition(engine::Vector3 startWorldPosition,
                                                  engine::Vector3& spawnWorldPosition) const {
  const float start = WorldPointOf(startWorldPosition);
  for (const RaidTile* tile : activeTiles) {
    // Tiles ending before the start are passed over. The tile around the start may have no further
    // spawn point, and then the search moves on to the next.
    if (EndPoint(*tile) < start) continue;
    if (tile->TryGetNextSpawnPoint(startWorldPosition, spawnWorldPosition)) return true;
  }
  spawnWorldPosition = engine::Vector3{0, 0, 0};
  return false;
}

engine::Vector3 RaidLocationManager::GetNextSpawnPositionOffset(engine::Vector3 startWorldPosition) const {
  // The result lies on the line through the manager's origin, by default 10 past the start's
  // point; the start's sideways offset is not kept.
  return transform().TransformPoint(LocalOf(WorldPointOf(startWorldPosition) + _minDistanceBetweenSpawnPoints));
}

void RaidLocationManager::ApplyColor(engine::Color color) {
  // Remembered so that the next fade begins at the colour now shown, even when the last one was
  // cut short.
  _currentFadeColor = color;
  for (const RaidTile* tile : activeTiles)
    for (const auto& material : tile->backgroundMaterials)
      if (material) material->SetColor(color);
}

void RaidLocationManager::KillFade() {
  if (_fade) _fade->Kill();
  _fade.reset();
}

void RaidLocationManager::SetBackgroundFade(bool dark, bool instantly) {
  const engine::Color target = dark ? fadeColor : engine::Color{1, 1, 1, 1};
  // A fade still running would keep writing its colours over the new ones.
  KillFade();
  if (instantly) {
    ApplyColor(target);
    return;
  }
  // The callbacks capture a reference they can test, so a tween step after this component is gone
  // does nothing.
  engine::Ref<RaidLocationManager> self(this);
  _fade = engine::tween::DOColor([self] { return self ? self->_currentFadeColor : engine::Color{1, 1, 1, 1}; },
                                 [self](engine::Color color) {
                                   if (self) self->ApplyColor(color);
                                 },
                                 target, _fadeDuration);
}

void RaidLocationManager::SetPrefabs(const std::vector<RaidTile*>& prefabs) {
  tilePrefabs.clear();
  for (RaidTile* prefab : prefabs)
    if (prefab) tilePrefabs.emplace_back(prefab);
  // Templates may arrive before Awake has made the pool.
  if (!_pool) Awake();
  _pool->Clear();
  for (const auto& prefab : tilePrefabs) _pool->Prepare(*prefab, 2);
  if (tilePrefabs.empty() && !_emptyLogged) {
    _emptyLogged = true;
    engine::Log::Warning("[RaidLocationManager] No tile templates: the street stays empty");
  }
}

void RaidLocationManager::Clear() {
  KillFade();
  tilePrefabs.clear();
  if (_pool) _pool->Clear();
  // Laid tiles are destroyed rather than returned, and the list is emptied afterwards because it
  // holds raw pointers to them.
  for (RaidTile* tile : activeTiles) engine::Object::Destroy(&tile->gameObject());
  activeTiles.clear();
}
