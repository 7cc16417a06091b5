/*
 * Fills the points of each traffic path with randomly drawn vehicle pieces. After a short delay it
 * loads every referenced collection, then starts a separate flow per usable path; a flow picks a
 * collection, draws a template from it, loads that and places the piece under a point. The flows
 * run across frames and share the path data, so they hold a Ref to the manager and look the path
 * up again after waiting. Clearing destroys the pieces and resets the counters, which allows
 * another spawn.
 */
#include "worldmap/scene/TrafficManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentSystem.h"
#include "core/InteriorOpenEvent.h"
#include "core/MEvent.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

TrafficManager::~TrafficManager() { MEvent::Unsubscribe<InteriorOpenEvent>(this); }

void TrafficManager::Start() {
  if (_hasSpawned) return;
  engine::Task<> spawn = SpawnTrafficDelayed();
  spawn.Forget();
}

void TrafficManager::OnEnable() {
  // The handler captures a raw pointer to this object, so the subscription must not outlive it;
  // disabling, destroying and the destructor each end it.
  MEvent::Subscribe<InteriorOpenEvent>(this, [this](const InteriorOpenEvent& e) { OnInteriorOpen(e); });
}

void TrafficManager::OnDisable() { MEvent::Unsubscribe<InteriorOpenEvent>(this); }

void TrafficManager::OnDestroy() {
  MEvent::Unsubscribe<InteriorOpenEvent>(this);
  ClearSpawn();
}

// Opening an interior hides the traffic and closing it shows it again. Just the renderers are
// switched, so the objects stay active.
void TrafficManager::OnInteriorOpen(const InteriorOpenEvent& event) { EnableRendering(!event.isOpened); }

void TrafficManager::EnableRendering(bool enable) {
  for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>())
    renderer->SetEnabled(enable);
}

engine::Task<> TrafficManager::SpawnTrafficDelayed() {
  if (_hasSpawned) return engine::CompletedTask();
  // Set before the flow begins, so a second call during the delay or the loading gets a finished
  // task instead of spawning twice.
  _hasSpawned = true;
  return SpawnFlow(engine::Ref<TrafficManager>(this));
}

// Static, with the manager passed as a Ref: the object may be destroyed during a wait, and a plain
// this pointer would then dangle.
engine::Task<> TrafficManager::SpawnFlow(engine::Ref<TrafficManager> self) {
  // The rest of the scene content settles first: the next update, its frame's end, then one more update.
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  if (!self) co_return;
  // Collections have to be loaded before SpawnLoop, because picking looks them up in the loaded
  // map and does not load them itself.
  engine::Task<> preload = self->PreloadCollectionsAsync();
  co_await preload;
  if (!self) co_return;
  self->SpawnLoop();
}

void TrafficManager::CollectRefs(const std::vector<AssetReferenceTrafficCollectionSO>& array,
                                 std::vector<AssetReference>& into) {
  // The copy keeps just the AssetReference base; nothing is lost, as the derived type adds no
  // fields.
  for (const AssetReferenceTrafficCollectionSO& reference : array)
    if (reference.RuntimeKeyIsValid()) into.push_back(reference);
}

// Gathers the references into a local list first, so changes to trafficGroups during a load cannot
// disturb the loop. Loads go one after another.
engine::Task<> TrafficManager::PreloadCollectionsAsync() {
  std::vector<AssetReference> references;
  for (const TrafficGroups& group : trafficGroups)
    for (const TrafficPaths& path : group.pathsInGroup)
      for (const TrafficCollection& entry : path.trafficCollection) {
        CollectRefs(entry.spawnFirst, references);
        CollectRefs(entry.spawnMiddle, references);
        CollectRefs(entry.spawnEnd, references);
      }
  engine::Ref<TrafficManager> self(this);
  for (AssetReference& reference : references) {
    if (!self) co_return;
    const std::string key = reference.RuntimeKey;
    // Paths may name the same collection many times; each key already loaded is skipped. A load
    // that gave nothing is not recorded, so a later mention of that key tries again.
    if (self->_loadedCollections.contains(key)) continue;
    engine::Task<std::shared_ptr<TrafficCollectionSO>> load = self->LoadCollection(reference);
    std::shared_ptr<TrafficCollectionSO> collection = co_await load;
    // If the manager is gone, the check at the top of the loop ends the flow on the next pass.
    if (!self || !collection) continue;
    self->_loadedCollections[key] = std::move(collection);
    self->_collectionHandles.push_back(std::move(reference));
  }
}

std::shared_ptr<TrafficCollectionSO> TrafficManager::ResolveLoaded(const AssetReference& reference) const {
  if (!reference.RuntimeKeyIsValid()) return nullptr;
  const auto found = _loadedCollections.find(reference.RuntimeKey);
  return found == _loadedCollections.end() ? nullptr : found->second;
}

// Draws twice: evenly among the references, then by weight inside the chosen collection. The
// result is empty if the array is empty, if the chosen collection is not loaded or if it has
// nothing to draw; no other reference is tried.
std::optional<AssetReference> TrafficManager::GetWeightedFrom(
    const std::vector<AssetReferenceTrafficCollectionSO>& array) const {
  if (array.empty()) return std::nullopt;
  const int pick = engine::Random::Range(0, static_cast<int>(array.size()));
  const std::shared_ptr<TrafficCollectionSO> collection = ResolveLoaded(array[static_cast<std::size_t>(pick)]);
  if (!collection) return std::nullopt;
  return collection->GetWeightedReference();
}

// Stays with the path's current collection while that can still spawn, then draws evenly among
// those marked active and remembers the choice. Null means none is active. The pointer leads into
// the path's vector, so it must not be kept across a wait.
TrafficManager::TrafficCollection* TrafficManager::GetValidCollection(TrafficPaths& path) {
  if (path.activeCollection >= 0 && path.activeCollection < static_cast<int>(path.trafficCollection.size())) {
    TrafficCollection& active = path.trafficCollection[static_cast<std::size_t>(path.activeCollection)];
    if (active.CanSpawn(path.spawnPerCollectionMax)) return &active;
  }
  std::vector<int> candidates;
  for (std::size_t i = 0; i < path.trafficCollection.size(); ++i)
    if (path.trafficCollection[i].isActive) candidates.push_back(static_cast<int>(i));
  if (candidates.empty()) return nullptr;
  path.activeCollection = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  return &path.trafficCollection[static_cast<std::size_t>(path.activeCollection)];
}

void TrafficManager::SpawnLoop() {
  for (std::size_t g = 0; g < trafficGroups.size(); ++g) {
    for (std::size_t p = 0; p < trafficGroups[g].pathsInGroup.size(); ++p) {
      TrafficPaths& path = trafficGroups[g].pathsInGroup[p];
      if (path.pathPoints.empty()) continue;
      const int points = static_cast<int>(path.pathPoints.size());
      // The limits are clamped in place, the top first because the bottom is bounded by it. With 6
      // points, a minimum of 2 and a maximum of 9, the maximum becomes 6 and the count is drawn
      // from 2 to 6; the + 1 is there because the integer range leaves out its upper end.
      path.spawnMax = std::clamp(path.spawnMax, 0, points);
      path.spawnMin = std::clamp(path.spawnMin, 0, path.spawnMax);
      int count = engine::Random::Range(path.spawnMin, path.spawnMax + 1);
      // One missing point rules out the whole path, so the flows start with points that all exist.
      const bool broken = std::any_of(path.pathPoints.begin(), path.pathPoints.end(),
                                      [](const engine::Ref<engine::GameObject>& point) { return !point; });
      if (broken) continue;
      count = std::clamp(count, 0, points);
      if (path.steppedPointsFill)
        SpawnStepped(g, p, count);
      else
        SpawnRandom(g, p, count);
    }
  }
}

// The flows keep indices and resolve them here, since a pointer into these vectors would dangle if
// they were reallocated during a wait.
TrafficManager::TrafficPaths* TrafficManager::PathAt(std::size_t group, std::size_t path) {
  if (group >= trafficGroups.size() || path >= trafficGroups[group].pathsInGroup.size()) return nullptr;
  return &trafficGroups[group].pathsInGroup[path];
}

void TrafficManager::SpawnRandom(std::size_t group, std::size_t path, int count) {
  engine::Task<> flow = SpawnRandomFlow(engine::Ref<TrafficManager>(this), group, path, count);
  flow.Forget();
}

void TrafficManager::SpawnStepped(std::size_t group, std::size_t path, int count) {
  engine::Task<> flow = SpawnSteppedFlow(engine::Ref<TrafficManager>(this), group, path, count);
  flow.Forget();
}

namespace {
// A placed piece sits exactly on its point.
void SeatOnPoint(engine::GameObject& object) {
  object.transform().SetLocalPosition(engine::Vector3::zero());
  object.transform().SetLocalEulerAngles(engine::Vector3::zero());
}
}  // namespace

// Places up to count pieces on distinct random points. A failed draw or load uses up its point and
// its turn, so fewer may appear.
engine::Task<> TrafficManager::SpawnRandomFlow(engine::Ref<TrafficManager> self, std::size_t group,
                                               std::size_t pathIndex, int count) {
  TrafficPaths* path = self->PathAt(group, pathIndex);
  if (!path) co_return;
  std::vector<std::size_t> free(path->pathPoints.size());
  for (std::size_t i = 0; i < free.size(); ++i) free[i] = i;
  std::size_t n = free.size();
  for (int i = 0; i < count; ++i) {
    if (n == 0) break;
    const auto b = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
    const std::size_t index = free[b];
    // The last unused index fills the gap and the pool shrinks, so no point is drawn twice. From
    // 0, 1, 2, 3 a draw at position 1 takes point 1 and leaves 0, 3, 2.
    free[b] = free[n - 1];
    --n;
    TrafficCollection* entry = self->GetValidCollection(*path);
    if (!entry) break;
    // A scattered piece is preferably a middle one; first and end pieces serve as substitutes when
    // no middle one can be drawn.
    std::optional<AssetReference> reference = self->GetWeightedFrom(entry->spawnMiddle);
    if (!reference) reference = self->GetWeightedFrom(entry->spawnFirst);
    if (!reference) reference = self->GetWeightedFrom(entry->spawnEnd);
    if (!reference) {
      // Nothing could be drawn, so this collection is taken out of the candidates for later picks.
      entry->isActive = false;
      continue;
    }
    // The index outlives the wait below, where the entry pointer might not.
    const std::size_t entryIndex = static_cast<std::size_t>(entry - path->trafficCollection.data());
    engine::Ref<engine::Transform> point(&path->pathPoints[index]->transform());
    engine::Task<engine::Ref<engine::GameObject>> create = self->InstantiateReferenceGO(*reference, point);
    const engine::Ref<engine::GameObject> object = co_await create;
    if (!self) co_return;
    path = self->PathAt(group, pathIndex);
    if (!path) co_return;
    if (!object) continue;
    SeatOnPoint(*object);
    self->spawnedObjects.push_back(object);
    TrafficCollection& placed = path->trafficCollection[entryIndex];
    // Counted after the piece exists, so failed loads do not use up the collection's allowance.
    placed.IncrementSpawn();
    if (placed.spawnedInPath >= path->spawnPerCollectionMax) placed.isActive = false;
  }
}

// Fills the points in order and couples the pieces into a chain. The steps must run one at a time,
// because each piece is positioned from the hook of the one before.
engine::Task<> TrafficManager::SpawnSteppedFlow(engine::Ref<TrafficManager> self, std::size_t group,
                                                std::size_t pathIndex, int count) {
  engine::Ref<engine::Transform> previousHook;
  for (int i = 0; i < count; ++i) {
    TrafficPaths* path = self->PathAt(group, pathIndex);
    if (!path || path->pathPoints.empty()) co_return;
    TrafficCollection* entry = self->GetValidCollection(*path);
    if (!entry) continue;
    // Position 0 is tested first, so a chain of one takes a first piece, not an end piece. Here
    // there is no substitute: if the wanted kind is missing, the step is skipped.
    const std::optional<AssetReference> reference =
        i == 0 ? self->GetWeightedFrom(entry->spawnFirst)
               : (i == count - 1 ? self->GetWeightedFrom(entry->spawnEnd) : self->GetWeightedFrom(entry->spawnMiddle));
    if (!reference) {
      entry->isActive = false;
      continue;
    }
    const std::size_t entryIndex = static_cast<std::size_t>(entry - path->trafficCollection.data());
    const engine::Ref<engine::GameObject>& pointObject =
        path->pathPoints[static_cast<std::size_t>(i) % path->pathPoints.size()];
    if (!pointObject) continue;
    engine::Ref<engine::Transform> point(&pointObject->transform());
    engine::Task<engine::Ref<engine::GameObject>> create = self->InstantiateReferenceGO(*reference, point);
    const engine::Ref<engine::GameObject> object = co_await create;
    if (!self) co_return;
    path = self->PathAt(group, pathIndex);
    if (!path) co_return;
    if (!object) continue;
    // The piece is seated before the coupling, which shifts it by the gap between hook and link.
    // With the previous hook at x = 5, this link at 7 and the piece at 8, it moves to 6 and its
    // link lands on 5.
    SeatOnPoint(*object);
    self->spawnedObjects.push_back(object);
    TrafficCollection& placed = path->trafficCollection[entryIndex];
    placed.IncrementSpawn();
    engine::Transform* hook = object->transform().Find("hook");
    const engine::Transform* link = object->transform().Find("link");
    // Its link sits on the previous piece's hook.
    if (previousHook && link)
      object->transform().SetPosition(object->transform().position() + (previousHook->position() - link->position()));
    // A piece without a hook offers its own origin to the next one. A skipped step leaves the
    // previous hook in place, so the chain closes over the gap.
    previousHook = hook ? hook : &object->transform();
    if (placed.spawnedInPath >= path->spawnPerCollectionMax) placed.isActive = false;
  }
}

// Returns an empty Ref if the manager or the point vanished during the load, or if the template is
// not valid; callers treat that as a skipped piece.
engine::Task<engine::Ref<engine::GameObject>> TrafficManager::InstantiateReferenceGO(AssetReference reference,
                                                                                   engine::Ref<engine::Transform> point) {
  engine::Ref<TrafficManager> self(this);
  engine::Task<engine::Template> load = LoadTemplate(std::move(reference));
  const engine::Template prefab = co_await load;
  if (!self || !point || !prefab.IsValid()) co_return engine::Ref<engine::GameObject>();
  engine::GameObject& object = engine::Instantiate(prefab, point->position(), point->rotation(), point.get());
  const engine::Ref<engine::GameObject> created(&object);
  // Recorded here, before the caller resumes, so ClearSpawn can find the object even if the flow
  // ends without adding it to spawnedObjects.
  self->_spawnedHandles.push_back(created);
  co_return created;
}

engine::Task<std::shared_ptr<TrafficCollectionSO>> TrafficManager::LoadCollection(AssetReference reference) {
  engine::Task<std::shared_ptr<const engine::Json>> load = ContentSystem::LoadDataFromBuildAsync(std::move(reference));
  const std::shared_ptr<const engine::Json> content = co_await load;
  // Absent content yields null, which the preload passes over; content of the wrong shape makes
  // Read throw.
  co_return content ? std::dynamic_pointer_cast<TrafficCollectionSO>(TrafficCollectionSO::Read(*content)) : nullptr;
}

engine::Task<engine::Template> TrafficManager::LoadTemplate(AssetReference reference) {
  return ContentSystem::LoadTemplateFromBuildAsync(std::move(reference));
}

// Returns the manager to its state before spawning. Both lists are walked, and the Ref test skips
// objects that are already gone.
void TrafficManager::ClearSpawn() {
  for (const engine::Ref<engine::GameObject>& handle : _spawnedHandles)
    if (handle) engine::Object::Destroy(*handle);
  _spawnedHandles.clear();
  _collectionHandles.clear();
  _loadedCollections.clear();
  for (TrafficGroups& group : trafficGroups)
    for (TrafficPaths& path : group.pathsInGroup) {
      // No current collection, so the next pick draws a new one.
      path.activeCollection = -1;
      for (TrafficCollection& entry : path.trafficCollection) entry.ResetSpawns();
    }
  for (const engine::Ref<engine::GameObject>& object : spawnedObjects)
    if (object) engine::Object::Destroy(*object);
  spawnedObjects.clear();
  // Lets SpawnTrafficDelayed run again, which then reloads the collections dropped above.
  _hasSpawned = false;
}
