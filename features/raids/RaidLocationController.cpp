/*
 * Links raid code to the tile street in the scene: it loads a location's tile templates, passes
 * them to the manager and forwards focus, spawn and fade calls to it. A manager must be set before
 * InitializeAsync, which otherwise logs an error and loads nothing. Teardown has two separate
 * parts: Dispose clears the street and destroys the template objects, while ReleaseLoadedTiles
 * gives the loaded assets back.
 */
#include "features/raids/RaidLocationController.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidLocationConfigProvider.h"
#include "features/raids/RaidLocationManager.h"
#include "features/raids/RaidTile.h"

RaidLocationController::RaidLocationController(std::shared_ptr<IRaidLocationConfigProvider> configs,
                                               std::shared_ptr<IRemoteAssetsManager> assets)
    : _configs(std::move(configs)), _assets(std::move(assets)) {}

engine::Task<> RaidLocationController::InitializeAsync(std::string locationId) {
  if (!_manager) {
    engine::Log::Error("[RaidLocationController] RaidLocationController is not set!");
    co_return;
  }
  RaidLocationConfig config;
  if (!_configs->TryGetConfig(locationId, config)) {
    engine::Log::Error("[RaidLocationController] Failed to load config for location " + locationId);
    co_return;
  }
  std::vector<RaidTile*> prefabs;
  for (const std::string& key : config.TileReferences()) {
    const AssetReference reference(key);
    engine::Template tmpl = co_await _assets->LoadAssetAsync(reference, false);
    // The manager is tested again after the wait because it can go away while an asset loads. A
    // key that yields no valid template is left out and the others still go on.
    if (!tmpl.IsValid() || !_manager) continue;
    // Recorded before the RaidTile check, so an asset whose object proves unusable is released as
    // well.
    _loaded.push_back(reference);
    // The template's object waits idle under the street; the pool copies it.
    engine::Transform* parent = _manager->tileParent ? _manager->tileParent.get() : &_manager->transform();
    engine::GameObject& object = engine::Instantiate(tmpl, parent);
    object.SetActive(false);
    RaidTile* tile = object.GetComponent<RaidTile>();
    if (!tile) {
      engine::Log::Error("[RaidLocationController] Tile " + key + " has no RaidTile");
      engine::Object::Destroy(&object);
      continue;
    }
    _templates.emplace_back(&object);
    prefabs.push_back(tile);
  }
  if (!_manager) co_return;
  // The order matters: the focus update lays tiles from the templates just set, giving a first
  // strip around the world origin.
  _manager->SetPrefabs(prefabs);
  _manager->UpdateFocusPosition(engine::Vector3{0, 0, 0});
}

void RaidLocationController::SetRaidLocationManager(RaidLocationManager* manager) { _manager = manager; }

void RaidLocationController::UpdateFocusPoint(engine::Vector3 worldPosition) {
  if (_manager) _manager->UpdateFocusPosition(worldPosition);
}

bool RaidLocationController::TryGetNextSpawnPosition(engine::Vector3 startWorldPosition,
                                                     engine::Vector3& spawnWorldPosition) {
  // Without a manager the call below is never reached, so the output has to be zeroed here.
  spawnWorldPosition = engine::Vector3{0, 0, 0};
  return _manager && _manager->TryGetNextSpawnPosition(startWorldPosition, spawnWorldPosition);
}

engine::Vector3 RaidLocationController::GetNextSpawnPositionOffset(engine::Vector3 startWorldPosition) {
  return _manager ? _manager->GetNextSpawnPositionOffset(startWorldPosition) : startWorldPosition;
}

void RaidLocationController::SetBackgroundFade(bool dark, bool instantly) {
  if (_manager) _manager->SetBackgroundFade(dark, instantly);
}

void RaidLocationController::ReleaseLoadedTiles() {
  // Each recorded load gets one release, so a key listed twice is given back twice. The emptied
  // list makes a second call do nothing.
  for (const AssetReference& reference : _loaded) _assets->ReleaseAsset(reference);
  _loaded.clear();
}

void RaidLocationController::Dispose() {
  // The street goes first, so the manager drops its references to the templates before their
  // objects are destroyed.
  if (_manager) _manager->Clear();
  for (const auto& object : _templates)
    if (object) engine::Object::Destroy(object.get());
  _templates.clear();
}
