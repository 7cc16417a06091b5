/*
 * Fills the traffic routes with vehicles through asynchronous flows, one per path. Each flow
 * resolves a collection, draws a template from it, instantiates that at the route's first point
 * and hands the copy to a vehicle controller. Loads pass through a cache and a table of pending
 * requests, so flows asking for the same key share one load. Manager and route can both disappear
 * while a flow waits, so they are tested again after loads and before anything is created.
 * Successful loads are recorded and given back when the manager is destroyed.
 */
#include "worldmap/scene/TrafficSystemManager.h"

#include <exception>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/InteriorOpenEvent.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficVehicleController.h"

namespace {
// Null when there is no locator or no such service; the load flows then finish with an empty
// result instead of failing.
std::shared_ptr<IRemoteAssetsManager> TrafficRemoteAssets() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IRemoteAssetsManager>() : nullptr;
}

// The quote around the name is left open on purpose: each caller's text begins with the closing
// one.
std::string PathText(const TrafficSystemManager::TrafficPaths& path) { return "[Traffic] Path '" + path.pathName; }

}  // namespace

void TrafficSystemManager::Start() {
  // Vehicles already registered on the routes go first, so that the new ones do not add to them.
  ClearSpawn();
  StartRoutine(SpawnLoop());
}

void TrafficSystemManager::OnEnable() {
  // The handler captures this manager by raw pointer, so the subscription must not outlive it.
  MEvent::Subscribe<InteriorOpenEvent>(this, [this](const InteriorOpenEvent& e) { OnInteriorOpen(e); });
}

void TrafficSystemManager::OnDisable() { MEvent::Unsubscribe<InteriorOpenEvent>(this); }

TrafficSystemManager::~TrafficSystemManager() { MEvent::Unsubscribe<InteriorOpenEvent>(this); }

void TrafficSystemManager::OnDestroy() {
  MEvent::Unsubscribe<InteriorOpenEvent>(this);
  // Vehicles are destroyed before the templates they were copied from are released.
  ClearSpawn();
  ReleaseLoadedAssets();
}

void TrafficSystemManager::OnInteriorOpen(const InteriorOpenEvent& event) { EnableRendering(!event.isOpened); }

// Reaches only the renderers that exist under this object at the time of the call. Vehicles are
// parented to their route, so they are covered when that route lies below the manager.
void TrafficSystemManager::EnableRendering(bool enable) {
  for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>())
    renderer->SetEnabled(enable);
}

engine::Routine TrafficSystemManager::SpawnLoop() {
  // Walks by index and looks the group up again on each pass, because the routine is suspended
  // between groups and a reference held across the wait could dangle if the list changed.
  for (std::size_t g = 0; g < trafficGroups.size(); ++g) {
    TrafficGroups& group = trafficGroups[g];
    if (group.pathsInGroup.empty()) {
      engine::Log::Error("Group '" + group.groupName + "' has no paths!");
      continue;
    }
    group.simulateInEditor = false;
    group.editorSimTime = 0;
    // Copied: a flow may outlive the list it came from.
    const std::vector<TrafficPaths> paths = group.pathsInGroup;
    for (const TrafficPaths& path : paths) Spawn(path);
    // One group per frame spreads the start of the flows; a group without paths is skipped without
    // using up a frame.
    co_await engine::NextFrame();
  }
}

void TrafficSystemManager::SpawnLoop(bool inEditor) {
  for (TrafficGroups& group : trafficGroups) {
    if (group.pathsInGroup.empty()) {
      engine::Log::Error("Group '" + group.groupName + "' has no paths!");
      continue;
    }
    // In the editor the simulation flag and time are left as the tool set them.
    if (!inEditor) {
      group.simulateInEditor = false;
      group.editorSimTime = 0;
    }
    const std::vector<TrafficPaths> paths = group.pathsInGroup;
    for (const TrafficPaths& path : paths) Spawn(path);
  }
}

// Does every check that needs no loading, then starts the matching flow. The flows read the first
// route point without testing it, so they rely on these checks having passed.
void TrafficSystemManager::Spawn(const TrafficPaths& path) {
  if (path.units.empty()) {
    engine::Log::Warning(PathText(path) + "' has no units. Skipping.");
    return;
  }
  if (!path.trafficRoute || path.trafficRoute->routePoints.empty() || !path.trafficRoute->routePoints[0]) {
    engine::Log::Warning(PathText(path) + "' has invalid route/routePoints[0]. Skipping.");
    return;
  }
  // A route no vehicle can drive is refused here, by name, before anything loads for it.
  if (!path.trafficRoute->CheckDrivable()) return;
  // A train draws from units 0, 1 and 2 by fixed index, so fewer than three would be read out of
  // range.
  if (path.trainRoute && path.units.size() < 3) {
    engine::Log::Warning(PathText(path) + "': trainRoute требует минимум 3 units (0..2). Skipping.");
    return;
  }
  engine::Ref<TrafficSystemManager> self(this);
  engine::Task<> flow = path.trainRoute ? SpawnTrainFlow(self, path) : SpawnFlow(self, path);
  // Nobody awaits the flow. It owns a copy of the path and a reference to the manager, so it
  // depends on nothing in the caller.
  flow.Forget();
}

// Flows ask this after a wait, and test their own reference to the manager first, since the call
// needs an object to be made on.
bool TrafficSystemManager::IsSpawnTargetAlive(const TrafficPaths& path) const {
  return IsAlive() && static_cast<bool>(path.trafficRoute);
}

// Takes charge of a fresh copy: it ends up on the route with an initialised controller, or it is
// destroyed and null is returned. Callers therefore have nothing to clean up on failure.
TrafficVehicleController* TrafficSystemManager::PrepareVehicle(engine::GameObject& vehicle, TrafficRoute* route,
                                                               float simulateTime, float timeGap, bool isTrain) {
  if (!route) {
    engine::Object::Destroy(vehicle);
    return nullptr;
  }
  vehicle.transform().SetParent(&route->transform(), true);
  auto& controller = vehicle.AddComponent<TrafficVehicleController>();
  if (!controller.Initialize(*route, simulateTime, timeGap, isTrain)) {
    engine::Object::Destroy(vehicle);
    return nullptr;
  }
  return &controller;
}

// Tells two kinds of empty result apart: with `ended` false only this vehicle is skipped, with
// `ended` true the manager or route is gone and the caller must stop. Path and flag are references
// into the caller's frame, so the caller has to await this task before leaving its scope.
engine::Task<engine::Template> TrafficSystemManager::LoadVehicleTemplate(
    engine::Ref<TrafficSystemManager> self, const TrafficPaths& path, std::shared_ptr<TrafficCollectionSO> collection,
    bool& ended) {
  const std::optional<AssetReference> reference = collection->GetWeightedReference();
  if (!reference) {
    engine::Log::Warning("[Traffic] No valid prefabRef. Path='" + path.pathName + "', Collection='" +
                         collection->name() + "'.");
    co_return engine::Template();
  }
  engine::Template prefab;
  std::exception_ptr error;
  // A load that throws is turned into a warning and an invalid template, so one bad key does not
  // end the whole flow.
  try {
    engine::Task<engine::Template> load = self->LoadPrefabAsync(*reference);
    prefab = co_await load;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    engine::Log::Warning("[Traffic] Exception while loading prefab. Path='" + path.pathName + "', Key='" +
                         reference->RuntimeKey + "'. " + engine::ExceptionMessage(error));
    co_return engine::Template();
  }
  if (!self || !self->IsSpawnTargetAlive(path)) {
    ended = true;
    co_return engine::Template();
  }
  if (!prefab.IsValid())
    engine::Log::Warning("[Traffic] Failed to load prefab. Path='" + path.pathName + "', " + "Collection='" +
                         collection->name() + "', Key='" + reference->RuntimeKey + "'. Skipping spawn.");
  co_return prefab;
}

// Creates at most one vehicle per unit, one after another. Any failure for a single unit skips it
// and goes on with the next. The path is taken by value because the flow outlives the call that
// started it.
engine::Task<> TrafficSystemManager::SpawnFlow(engine::Ref<TrafficSystemManager> self, TrafficPaths path) {
  const int count = static_cast<int>(path.units.size());
  const engine::Vector3 spawnPos = path.trafficRoute->routePoints[0]->transform().position();
  for (int i = 0; i < count; ++i) {
    const TrafficSOUnit& unit = path.units[static_cast<std::size_t>(i)];
    if (!unit.spawnCollection.RuntimeKeyIsValid()) {
      engine::Log::Warning(PathText(path) + "': unit[" + std::to_string(i) + "] has no spawnCollection. Skipping.");
      continue;
    }
    AssetReference reference = unit.spawnCollection;
    // With stepped fill, unit i uses its own collection. Otherwise the collection comes from a
    // random unit while the time gap stays that of unit i: for i = 1 and k = 2, the vehicle is
    // drawn from unit 2 and waits the gap of unit 1.
    if (!path.steppedPointsFill) {
      const int k = engine::Random::Range(0, count);
      reference = path.units[static_cast<std::size_t>(k)].spawnCollection;
      if (!reference.RuntimeKeyIsValid()) {
        engine::Log::Warning(PathText(path) + "': random unit[" + std::to_string(k) +
                             "] has no spawnCollection. Skipping.");
        continue;
      }
    }
    engine::Task<std::shared_ptr<TrafficCollectionSO>> resolve = self->ResolveCollectionAsync(reference);
    const std::shared_ptr<TrafficCollectionSO> collection = co_await resolve;
    // The wait may have outlasted the manager or the route, so both are tested before either is
    // used again.
    if (!self || !self->IsSpawnTargetAlive(path)) co_return;
    if (!collection) {
      engine::Log::Warning(PathText(path) + "': failed to load TrafficCollectionSO '" + reference.RuntimeKey +
                           "'. Skipping.");
      continue;
    }
    bool ended = false;
    engine::Task<engine::Template> load = LoadVehicleTemplate(self, path, collection, ended);
    const engine::Template prefab = co_await load;
    if (ended) co_return;
    if (!prefab.IsValid()) continue;
    engine::GameObject& copy = engine::Instantiate(prefab, spawnPos, engine::Quaternion::identity());
    self->PrepareVehicle(copy, path.trafficRoute.get(), path.simulateTime, unit.timeGap, false);
  }
}

// Builds the train from its tail to its head, joining each wagon to the one before it, and links
// the controllers only once all wagons exist. A wagon that cannot be loaded is left out and the
// next one joins the last that was created.
engine::Task<> TrafficSystemManager::SpawnTrainFlow(engine::Ref<TrafficSystemManager> self, TrafficPaths path) {
  const engine::Vector3 spawnPos = path.trafficRoute->routePoints[0]->transform().position();
  std::vector<engine::Ref<TrafficVehicleController>> wagons;
  engine::Ref<engine::Transform> previousHook;
  for (int g = 0; g < path.trainLength; ++g) {
    // The first wagon comes from unit 2, the last from unit 0 and those between from unit 1. A
    // length of 4 gives units 2, 1, 1, 0; a length of 1 gives unit 2 alone.
    const int k = g == 0 ? 2 : (g < path.trainLength - 1 ? 1 : 0);
    const TrafficSOUnit& unit = path.units[static_cast<std::size_t>(k)];
    if (!unit.spawnCollection.RuntimeKeyIsValid()) {
      engine::Log::Warning(PathText(path) + "': units[" + std::to_string(k) + "] has no spawnCollection. Skipping wagon " +
                           std::to_string(g) + ".");
      continue;
    }
    engine::Task<std::shared_ptr<TrafficCollectionSO>> resolve = self->ResolveCollectionAsync(unit.spawnCollection);
    const std::shared_ptr<TrafficCollectionSO> collection = co_await resolve;
    if (!self || !self->IsSpawnTargetAlive(path)) co_return;
    if (!collection) {
      engine::Log::Warning(PathText(path) + "': failed to load TrafficCollectionSO '" +
                           unit.spawnCollection.RuntimeKey + "'. Skipping wagon " + std::to_string(g) + ".");
      continue;
    }
    bool ended = false;
    engine::Task<engine::Template> load = LoadVehicleTemplate(self, path, collection, ended);
    const engine::Template prefab = co_await load;
    if (ended) co_return;
    if (!prefab.IsValid()) continue;
    engine::GameObject& copy = engine::Instantiate(prefab, spawnPos, engine::Quaternion::identity());
    engine::Transform* hook = copy.transform().Find("hook");
    const engine::Transform* link = copy.transform().Find("link");
    // Its link sits on the previous wagon's hook.
    if (previousHook && link)
      copy.transform().SetPosition(copy.transform().position() + (previousHook->position() - link->position()));
    // A wagon without a hook offers its own origin as the joint for the next one.
    previousHook = hook ? hook : &copy.transform();
    // Only the wagon from unit 0, the head of the train, carries a departure gap; the others get
    // zero.
    const float timeGap = k == 0 ? path.units[0].timeGap : 0;
    if (TrafficVehicleController* controller =
            self->PrepareVehicle(copy, path.trafficRoute.get(), path.simulateTime, timeGap, true))
      wagons.emplace_back(controller);
  }
  // The last created leads; each wagon follows the one created after it.
  for (std::size_t i = 0; i < wagons.size(); ++i) {
    if (!wagons[i]) continue;
    if (i + 1 < wagons.size() && wagons[i + 1]) {
      wagons[i]->trainParent = wagons[i + 1];
      wagons[i + 1]->trainChild = wagons[i];
    }
    // Runs after this wagon's links in both directions are set: the one to its child was made on
    // the previous pass, the one to its parent just above.
    wagons[i]->TrainInitialization();
  }
}

// Answers from the cache with an already completed task where it can; an invalid key gives null
// without a load.
engine::Task<std::shared_ptr<TrafficCollectionSO>> TrafficSystemManager::ResolveCollectionAsync(
    AssetReference reference) {
  if (!reference.RuntimeKeyIsValid()) return engine::Task<std::shared_ptr<TrafficCollectionSO>>::FromResult(nullptr);
  if (const auto cached = _collectionCache.find(reference.RuntimeKey); cached != _collectionCache.end())
    return engine::Task<std::shared_ptr<TrafficCollectionSO>>::FromResult(cached->second);
  return LoadCollectionAsync(std::move(reference));
}

engine::Task<std::shared_ptr<TrafficCollectionSO>> TrafficSystemManager::LoadCollectionAsync(AssetReference reference) {
  return LoadCollectionFlow(engine::Ref<TrafficSystemManager>(this), std::move(reference));
}

engine::Task<engine::Template> TrafficSystemManager::LoadPrefabAsync(AssetReference reference) {
  if (const auto cached = _prefabCache.find(reference.RuntimeKey); cached != _prefabCache.end())
    return engine::Task<engine::Template>::FromResult(cached->second);
  return LoadPrefabFlow(engine::Ref<TrafficSystemManager>(this), std::move(reference));
}

// Loads one collection per key however many flows ask for it. If two paths want the same key, the
// first starts the load and the second waits on its completion, leaving one entry to release
// later.
engine::Task<std::shared_ptr<TrafficCollectionSO>> TrafficSystemManager::LoadCollectionFlow(
    engine::Ref<TrafficSystemManager> self, AssetReference reference) {
  const std::string key = reference.RuntimeKey;
  if (const auto pending = self->_collectionLoading.find(key); pending != self->_collectionLoading.end()) {
    engine::Task<std::shared_ptr<TrafficCollectionSO>> shared = pending->second.Task();
    co_return co_await shared;
  }
  const engine::TaskCompletionSource<std::shared_ptr<TrafficCollectionSO>> completion;
  // Registered before the first wait, so that a request arriving during the load finds it. The
  // local copy completes the waiters even if the manager and its table are gone by then.
  self->_collectionLoading.emplace(key, completion);
  std::shared_ptr<TrafficCollectionSO> result;
  std::exception_ptr error;
  const std::shared_ptr<IRemoteAssetsManager> assets = TrafficRemoteAssets();
  try {
    if (assets) {
      engine::Task<std::shared_ptr<engine::Object>> load = assets->LoadDataAsync(reference, false, &TrafficCollectionSO::Read);
      const std::shared_ptr<engine::Object> loaded = co_await load;
      auto collection = std::dynamic_pointer_cast<TrafficCollectionSO>(loaded);
      // The cache entry and the reference to release are added together, which keeps one release
      // for each successful load.
      if (collection && self) {
        self->_collectionCache[key] = collection;
        self->_loadedReferences.push_back(reference);
        result = std::move(collection);
      } else if (collection) {
        // The manager went away during the load, so nobody is left to release the asset later; it
        // is given back here.
        assets->ReleaseAsset(reference);
      } else {
        // A failed load may still hold a count: let it go.
        assets->ReleaseAsset(reference);
        engine::Log::Warning("[Traffic] Collection '" + key + "' did not load; released.");
      }
    }
  } catch (...) {
    // The exception is kept instead of leaving at once, because the pending entry must be removed
    // and the waiters completed first.
    error = std::current_exception();
    if (assets) assets->ReleaseAsset(reference);
    engine::Log::Warning("[Traffic] Collection '" + key + "' failed to load; released.");
  }
  // By now a success is in the cache, so a new request finds the key there; after a failure it
  // finds nothing and starts a fresh load.
  if (self) self->_collectionLoading.erase(key);
  // Waiters receive an empty result when the load failed; only the flow that started it sees the
  // exception.
  completion.TrySetResult(result);
  if (error) std::rethrow_exception(error);
  co_return result;
}

// Follows the same steps as the collection flow, with its own cache and pending table, but judges
// success by the template's validity. Both flows record into the same list of references to
// release.
engine::Task<engine::Template> TrafficSystemManager::LoadPrefabFlow(engine::Ref<TrafficSystemManager> self,
                                                                   AssetReference reference) {
  const std::string key = reference.RuntimeKey;
  if (const auto pending = self->_prefabLoading.find(key); pending != self->_prefabLoading.end()) {
    engine::Task<engine::Template> shared = pending->second.Task();
    co_return co_await shared;
  }
  const engine::TaskCompletionSource<engine::Template> completion;
  self->_prefabLoading.emplace(key, completion);
  engine::Template result;
  std::exception_ptr error;
  const std::shared_ptr<IRemoteAssetsManager> assets = TrafficRemoteAssets();
  try {
    if (assets) {
      engine::Task<engine::Template> load = assets->LoadAssetAsync(reference, false);
      const engine::Template loaded = co_await load;
      if (loaded.IsValid() && self) {
        self->_prefabCache[key] = loaded;
        self->_loadedReferences.push_back(reference);
        result = loaded;
      } else if (loaded.IsValid()) {
        assets->ReleaseAsset(reference);
      } else {
        assets->ReleaseAsset(reference);
        engine::Log::Warning("[Traffic] Template '" + key + "' did not load; released.");
      }
    }
  } catch (...) {
    error = std::current_exception();
    if (assets) assets->ReleaseAsset(reference);
    engine::Log::Warning("[Traffic] Template '" + key + "' failed to load; released.");
  }
  if (self) self->_prefabLoading.erase(key);
  completion.TrySetResult(result);
  if (error) std::rethrow_exception(error);
  co_return result;
}

void TrafficSystemManager::ReleaseLoadedAssets() {
  const std::shared_ptr<IRemoteAssetsManager> assets = TrafficRemoteAssets();
  // Without the service nothing can be given back, so the list and caches are left as they are.
  if (!assets) return;
  for (const AssetReference& reference : _loadedReferences) assets->ReleaseAsset(reference);
  _loadedReferences.clear();
  // The caches are emptied with the references, since a later hit would hand out an asset already
  // released.
  _collectionCache.clear();
  _prefabCache.clear();
}

// Removes vehicles only; loaded collections and templates stay cached for another spawn.
void TrafficSystemManager::ClearSpawn() {
  for (TrafficGroups& group : trafficGroups)
    for (TrafficPaths& path : group.pathsInGroup)
      if (path.trafficRoute) path.trafficRoute->RemoveVehicles();
}
