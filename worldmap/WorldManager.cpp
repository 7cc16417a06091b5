/*
 * Swaps the board world by destroying the old one at once and loading the next in a coroutine.
 * Each load carries a number taken from `_loads`, and only the newest may put its world in place.
 * The other ways a load can end still notify the waiting caller, so a failed load does not hold up
 * the game.
 */
#include "worldmap/WorldManager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "worldmap/World.h"
#include "worldmap/districts/IDistrictsStorage.h"

void WorldManager::Awake() {
  if (!applyOffset) return;
  transform().SetPosition(positionOffset);
  transform().SetRotation(engine::Quaternion::Euler(rotationOffset));
  transform().SetLocalScale(engine::Vector3::one());
}

void WorldManager::OnDestroy() {
  // Another manager may have registered itself before this one is destroyed; its registration must
  // stay.
  if (inst.get() == this) inst = nullptr;
}

void WorldManager::Init() {
  inst = this;
  SetWorldMap(false, -1, nullptr);
}

// With three worlds and current district 5, -1 gives world 0, an override of 1 gives world 1, and
// an override of 7 is logged and gives world 0. With no worlds the result is 0, which `LoadWorld`
// has to check against the count.
std::int32_t WorldManager::ChooseIndex(std::int32_t indexOverride) const {
  const auto districts = LocatedService<IDistrictsStorage>();
  const std::int32_t current = districts ? districts->DistrictIndex() : 0;
  const std::int32_t count = WorldCount();
  std::int32_t index = current >= 0 && current < count ? current : 0;
  if (indexOverride == -1) return index;
  if (indexOverride >= 0 && indexOverride < count) return indexOverride;
  engine::Log::Error(fmt::format("[WorldManager] No board world {0} among {1}: loading world {2}.", indexOverride,
                                 count, index));
  return index;
}

void WorldManager::SetWorldMap(bool none, std::int32_t indexOverride, SpawnedSignal mapSpawned) {
  if (none) return;
  const std::int32_t index = ChooseIndex(indexOverride);
  // The board is bare while the next world loads, but `_loadedBoardRef` is still held until a new
  // world succeeds.
  DestroySpawnedWorlds();
  LoadWorld(index, std::move(mapSpawned), ++_loads).Forget();
}

void WorldManager::ShowWorld(bool show) {
  for (const auto& world : spawnedWorlds)
    if (world) world->SetActive(show);
}

void WorldManager::DestroySpawnedWorlds() {
  for (const auto& world : spawnedWorlds)
    if (world) engine::Object::Destroy(world.get());
  spawnedWorlds.clear();
}

void WorldManager::EndLoad(SpawnedSignal& mapSpawned) {
  // Set before the signal, so whoever reacts to it already sees `IsReady` as true.
  _isReady = true;
  if (mapSpawned) mapSpawned->OnNext();
}

engine::Task<> WorldManager::LoadWorld(std::int32_t index, SpawnedSignal mapSpawned, std::uint64_t load) {
  // The manager can be destroyed while the load is awaited; this reference is how the coroutine
  // notices.
  const engine::Ref<WorldManager> self(this);
  const AssetReference reference = index < WorldCount() ? mapRefs[index] : AssetReference();
  const auto assets = LocatedService<IRemoteAssetsManager>();
  engine::Template world;
  if (assets && reference.RuntimeKeyIsValid()) {
    try {
      engine::Task<engine::Template> loading = assets->LoadAssetAsync(reference, false);
      world = co_await loading;
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[WorldManager] Loading the board world of index {0} failed: {1}", index,
                                     engine::ExceptionFullText(error)));
      world = engine::Template();
    }
  }
  // `self` is tested first because `_loads` may not be read once the manager is gone. If load 2
  // starts while load 1 waits, load 1 resumes with 1 against 2 and gives up; it signals its own
  // caller but leaves `_isReady` to load 2.
  if (!self || load != _loads) {
    // A newer load (or the manager's end) overtook this one: its asset goes back and nothing is spawned.
    if (world.IsValid() && assets) assets->ReleaseAsset(reference);
    if (mapSpawned) mapSpawned->OnNext();
    co_return;
  }
  if (!world.IsValid()) {
    engine::Log::Warning(fmt::format(
        "[WorldManager] Map asset null for index {0} (offline?) — entering without world board.", index));
    EndLoad(mapSpawned);
    co_return;
  }
  engine::GameObject& spawned = engine::Instantiate(world, &transform());
  World* board = spawned.GetComponent<World>();
  if (!board) {
    engine::Log::Error(fmt::format(
        "[WorldManager] The board world '{0}' of index {1} has no World: entering without world board.",
        reference.RuntimeKey, index));
    // The object was never added to `spawnedWorlds`, so no later cleanup would find it; it and its
    // asset are given back here.
    engine::Object::Destroy(&spawned);
    if (assets) assets->ReleaseAsset(reference);
    EndLoad(mapSpawned);
    co_return;
  }
  spawnedWorlds.emplace_back(&spawned);
  // The previous asset can go now: its world was destroyed before this load began, and the new one
  // is in place.
  if (assets && _loadedBoardRef.RuntimeKeyIsValid()) assets->ReleaseAsset(_loadedBoardRef);
  _loadedBoardRef = reference;
  // Done before the load is reported as ended, so listeners find the camera already limited to the
  // new ground.
  board->SetCameraBounds();
  EndLoad(mapSpawned);
}
