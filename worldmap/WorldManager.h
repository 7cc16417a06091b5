#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/AssetReference.h"
#include "engine/math/Vector3.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/IWorldManager.h"

namespace engine {
class GameObject;
}  // namespace engine

// Puts the current district's board world, the scenery round the ring of tiles, into the game scene: it
// loads the world's template from the content, replaces the previous district's world with it and gives the
// board camera the new ground's bounds. One per game scene.
class WorldManager : public engine::Component, public IWorldManager {
 public:
  using SpawnedSignal = std::shared_ptr<engine::rx::Subject<engine::rx::Unit>>;

  static inline engine::Ref<WorldManager> inst;

  // Whether the manager puts itself at the offsets below when it is created.
  bool applyOffset = true;
  engine::Vector3 positionOffset;
  // Euler angles in degrees.
  engine::Vector3 rotationOffset;
  // One board world template per district, by district index.
  std::vector<AssetReference> mapRefs;
  // The instantiated worlds: at most one once a load has ended.
  std::vector<engine::Ref<engine::GameObject>> spawnedWorlds;

  void Awake() override;
  void OnDestroy() override;

  // Registers the manager and loads the current district's world.
  void Init() override;
  // Starts loading a district's world and returns at once: the current district's (district 0's past the
  // list), or `indexOverride` unless it is -1. `none` loads nothing. `mapSpawned` gets one value when the
  // load has ended, with or without a world.
  void SetWorldMap(bool none, std::int32_t indexOverride, SpawnedSignal mapSpawned) override;
  void ShowWorld(bool show) override;
  // False until the first load has ended, then true for good.
  bool IsReady() const override { return _isReady; }
  std::int32_t WorldCount() const override { return static_cast<std::int32_t>(mapRefs.size()); }

 private:
  engine::Task<> LoadWorld(std::int32_t index, SpawnedSignal mapSpawned, std::uint64_t load);
  // The world of the load in place, or none when it did not come; either way the load has ended.
  void EndLoad(SpawnedSignal& mapSpawned);
  void DestroySpawnedWorlds();
  std::int32_t ChooseIndex(std::int32_t indexOverride) const;

  bool _isReady = false;
  // The reference backing the current world, released once the next world is in place.
  AssetReference _loadedBoardRef;
  // Counts the loads started; a load that a newer one overtook puts nothing in place.
  std::uint64_t _loads = 0;
};
