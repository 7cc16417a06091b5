#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/scene/TrafficCollectionSO.h"

class InteriorOpenEvent;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Places parked vehicles on the fixed points of its paths once, on its first frame: a random number per
// path, either each on a point of its own or as a stepped chain of pieces joined hook to link. The
// vehicles come from weighted collections grouped into entries, each entry placing at most
// `spawnPerCollectionMax` before another is drawn. Collections and templates come straight from the
// build's content system. While the home is open every renderer under it is off.
class TrafficManager : public engine::Component {
 public:
  ~TrafficManager() override;

  // One entry of a path's collections, and how many vehicles it placed.
  struct TrafficCollection {
    int spawnedInPath = 0;
    std::vector<AssetReferenceTrafficCollectionSO> spawnFirst;
    std::vector<AssetReferenceTrafficCollectionSO> spawnMiddle;
    std::vector<AssetReferenceTrafficCollectionSO> spawnEnd;
    bool isActive = true;

    bool CanSpawn(int maxAllowed) const { return spawnedInPath < maxAllowed && isActive; }
    void IncrementSpawn() { ++spawnedInPath; }
    void ResetSpawns() {
      spawnedInPath = 0;
      isActive = true;
    }
  };
  struct TrafficPaths {
    std::string pathName;
    engine::Ref<engine::GameObject> pathObject;
    std::vector<engine::Ref<engine::GameObject>> pathPoints;
    bool steppedPointsFill = false;
    int spawnMin = 0;
    int spawnMax = 1;
    int spawnPerCollectionMin = 1;
    int spawnPerCollectionMax = 2;
    std::vector<TrafficCollection> trafficCollection;
    // Index into `trafficCollection` of the entry in use; -1 for none.
    int activeCollection = -1;
  };
  struct TrafficGroups {
    std::string groupName;
    engine::Ref<engine::GameObject> groupObject;
    std::vector<TrafficPaths> pathsInGroup;
  };

  std::vector<TrafficGroups> trafficGroups;
  // Every object placed, in creation order.
  std::vector<engine::Ref<engine::GameObject>> spawnedObjects;

  engine::Task<> SpawnTrafficDelayed();
  engine::Task<> PreloadCollectionsAsync();
  // The references present with a valid key, in order, repeats kept.
  static void CollectRefs(const std::vector<AssetReferenceTrafficCollectionSO>& array,
                          std::vector<AssetReference>& into);
  std::shared_ptr<TrafficCollectionSO> ResolveLoaded(const AssetReference& reference) const;
  // A template reference drawn from one collection picked at random in `array`; none without a second try.
  std::optional<AssetReference> GetWeightedFrom(const std::vector<AssetReferenceTrafficCollectionSO>& array) const;
  // The path's entry in use while it may still place, else one drawn among the active ones; null for none.
  TrafficCollection* GetValidCollection(TrafficPaths& path);
  void SpawnLoop();
  // Both start their placements and return at once.
  void SpawnStepped(std::size_t group, std::size_t path, int count);
  void SpawnRandom(std::size_t group, std::size_t path, int count);
  // The template created at the point's pose under it; none when it could not be.
  engine::Task<engine::Ref<engine::GameObject>> InstantiateReferenceGO(AssetReference reference,
                                                                engine::Ref<engine::Transform> point);
  void ClearSpawn();
  void EnableRendering(bool enable);

  bool HasSpawned() const { return _hasSpawned; }
  std::size_t LoadedCollectionCount() const { return _loadedCollections.size(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The build's content system; another source of content may stand in.
  virtual engine::Task<std::shared_ptr<TrafficCollectionSO>> LoadCollection(AssetReference reference);
  virtual engine::Task<engine::Template> LoadTemplate(AssetReference reference);

 private:
  void OnInteriorOpen(const InteriorOpenEvent& event);
  TrafficPaths* PathAt(std::size_t group, std::size_t path);
  static engine::Task<> SpawnRandomFlow(engine::Ref<TrafficManager> self, std::size_t group, std::size_t path,
                                        int count);
  static engine::Task<> SpawnSteppedFlow(engine::Ref<TrafficManager> self, std::size_t group, std::size_t path,
                                         int count);
  static engine::Task<> SpawnFlow(engine::Ref<TrafficManager> self);

  // Objects created through the content system; released (destroyed) on `ClearSpawn`.
  std::vector<engine::Ref<engine::GameObject>> _spawnedHandles;
  // Keys of the collections loaded.
  std::vector<AssetReference> _collectionHandles;
  std::map<std::string, std::shared_ptr<TrafficCollectionSO>> _loadedCollections;
  bool _hasSpawned = false;
};
