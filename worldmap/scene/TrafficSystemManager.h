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
#include "engine/task/Routine.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/scene/TrafficCollectionSO.h"

class InteriorOpenEvent;
class TrafficRoute;
class TrafficVehicleController;

// One spawn unit of a path: where its vehicle is drawn from and how long it waits to depart.
struct TrafficSOUnit {
  AssetReferenceTrafficCollectionSO spawnCollection;
  float timeGap = 0;
};

// Populates the map's traffic routes once, when the scene content is created: one vehicle per unit of each
// path, or one train of linked wagons per train path, at the route's first point, each pre-simulated so
// the routes start already busy. Collections and vehicle templates load once per key through the remote
// assets, shared by concurrent requests, and are released when the manager goes. While the home is open
// every renderer under it is off.
class TrafficSystemManager : public engine::Component {
 public:
  // A manager destroyed without being disabled first still leaves the event bus.
  ~TrafficSystemManager() override;
  struct TrafficPaths {
    std::string pathName;
    engine::Ref<TrafficRoute> trafficRoute;
    bool trainRoute = false;
    int trainLength = 0;
    float simulateTime = 0;
    int timeGapIndex = 0;
    bool steppedPointsFill = false;
    std::vector<TrafficSOUnit> units;
  };
  struct TrafficGroups {
    std::string groupName;
    float currentTimeInSec = 0;
    float maxRouteLengthInSeconds = 60;
    float editorSimTime = 0;
    bool simulateInEditor = false;
    std::vector<TrafficPaths> pathsInGroup;
  };

  std::vector<TrafficGroups> trafficGroups;

  // Starts the spawn flow of one path and returns at once.
  void Spawn(const TrafficPaths& path);
  // Every group at once, without a frame between them; for tools.
  void SpawnLoop(bool inEditor);
  void ClearSpawn();
  void ReleaseLoadedAssets();
  void EnableRendering(bool enable);
  bool IsSpawnTargetAlive(const TrafficPaths& path) const;
  TrafficVehicleController* PrepareVehicle(engine::GameObject& vehicle, TrafficRoute* route, float simulateTime,
                                           float timeGap, bool isTrain);

  engine::Task<std::shared_ptr<TrafficCollectionSO>> ResolveCollectionAsync(AssetReference reference);
  engine::Task<std::shared_ptr<TrafficCollectionSO>> LoadCollectionAsync(AssetReference reference);
  engine::Task<engine::Template> LoadPrefabAsync(AssetReference reference);

  // What the manager holds, for its owner's checks.
  std::size_t LoadedReferenceCount() const { return _loadedReferences.size(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine SpawnLoop();
  void OnInteriorOpen(const InteriorOpenEvent& event);
  static engine::Task<> SpawnFlow(engine::Ref<TrafficSystemManager> self, TrafficPaths path);
  static engine::Task<> SpawnTrainFlow(engine::Ref<TrafficSystemManager> self, TrafficPaths path);
  static engine::Task<std::shared_ptr<TrafficCollectionSO>> LoadCollectionFlow(
      engine::Ref<TrafficSystemManager> self, AssetReference reference);
  static engine::Task<engine::Template> LoadPrefabFlow(engine::Ref<TrafficSystemManager> self,
                                                       AssetReference reference);
  // The template of a drawn entry, with the warnings of each way it can fail; invalid when none.
  static engine::Task<engine::Template> LoadVehicleTemplate(engine::Ref<TrafficSystemManager> self,
                                                           const TrafficPaths& path,
                                                           std::shared_ptr<TrafficCollectionSO> collection,
                                                           bool& ended);

  std::map<std::string, std::shared_ptr<TrafficCollectionSO>> _collectionCache;
  std::map<std::string, engine::Template> _prefabCache;
  std::map<std::string, engine::TaskCompletionSource<std::shared_ptr<TrafficCollectionSO>>> _collectionLoading;
  std::map<std::string, engine::TaskCompletionSource<engine::Template>> _prefabLoading;
  std::vector<AssetReference> _loadedReferences;
};
