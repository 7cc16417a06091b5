#include "engine/scene/SceneWorld.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";

// A callback's failure is logged and the others still run, as they always have.
template <typename F>
void Guarded(F&& call) {
  try {
    call();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

SceneWorld::SceneWorld(Player& player) : player_(player) {
  hookIds_.push_back(player.fixedUpdate.Add([this] { RunFixedUpdate(); }));
  hookIds_.push_back(player.update.Add([this] { RunUpdate(); }));
  hookIds_.push_back(player.lateUpdate.Add([this] { RunLateUpdate(); }));
  hookIds_.push_back(player.lateTick.Add([this] { RunContainerLateTicks(); }));
  hookIds_.push_back(player.destroy.Add([this] { RunDestroyStage(); }));
  hookIds_.push_back(player.applicationFocus.Add([this](bool focused) { SendApplicationFocus(focused); }));
  hookIds_.push_back(player.applicationPause.Add([this](bool paused) { SendApplicationPause(paused); }));
  hookIds_.push_back(player.applicationQuit.Add([this] { SendApplicationQuit(); }));
  hookIds_.push_back(player.unloadScenes.Add([this] { UnloadAllScenes(); }));
  hookIds_.push_back(player.disposeContainers.Add([this] { DisposeContainers(); }));
}

SceneWorld::~SceneWorld() {
  // A player dropped without its quit sequence: objects go silently, no callbacks.
  tearingDown_ = true;
  for (auto& [go, owned] : objects_)
    for (Component* c : owned->GetAllComponents()) c->StopAllRoutines();
  for (auto& [go, owned] : objects_) {
    for (Component* c : owned->GetAllComponents()) c->MarkDestroyed();
    owned->MarkDestroyed();
  }
  startQueue_.clear();
  destroyQueue_.clear();
  behaviours_.Clear();
  updates_.Clear();
  lateUpdates_.Clear();
  fixedUpdates_.Clear();
  objects_.clear();
}

void SceneWorld::RunContainerLateTicks() {
  const auto tick = [](di::Container& container) {
    try {
      container.LateTick();
    } catch (...) {
      LogHookFailure("LateTick", std::current_exception());
    }
  };
  // The app-wide container first, then each open scene's own, in load order.
  if (appContainer_) tick(*appContainer_);
  for (const auto& scene : scenes_)
    if (scene->loaded && scene->ownContainer) tick(*scene->ownContainer);
}

SceneWorld& SceneWorld::Current() {
  if (auto* world = TryCurrent()) return *world;
  throw InvalidOperation("Scene objects need a running Player; none is current.");
}

SceneWorld* SceneWorld::TryCurrent() {
  Player* player = Player::Current();
  return player ? &player->Scenes() : nullptr;
}

// --- Objects ---

GameObject& SceneWorld::CreateObject(std::string name, Transform* parent, bool rect) {
  auto owned = std::make_unique<GameObject>(GameObject::Token{}, std::move(name));
  GameObject& go = *owned;
  // Room for the transform and the few components most objects carry, so adding them does not regrow.
  go.components_.reserve(4);
  objects_.emplace(&go, std::move(owned));
  if (rect)
    go.AddComponent<RectTransform>();
  else
    go.AddComponent<Transform>();
  if (parent && !parent->gameObject().dying_) {
    go.transform_->parent_ = parent;
    parent->children_.push_back(go.transform_);
  } else {
    SceneData* scene = nullptr;
    if (!staging_.empty()) {
      Staging& scope = *staging_.back();
      go.staged_ = true;
      scope.roots_.push_back(&go);
      scene = scope.scene_ ? FindScene(scope.scene_) : nullptr;
    }
    if (!scene) scene = &ActiveSceneForNewObjects();
    go.sceneHandle_ = scene->handle;
    scene->AddRoot(go);
  }
  const Transform* p = go.transform_->parent_;
  go.activeInHierarchy_ = !go.staged_ && (!p || p->gameObject().activeInHierarchy_);
  return go;
}

void SceneWorld::RequestDestroy(Object& object) {
  destroyQueue_.emplace_back(&object);
}

void SceneWorld::DestroyNow(Object& object) {
  if (!object.IsAlive()) return;
  if (object.sceneKind_ == Object::SceneKind::GameObject) {
    DestroyGameObject(static_cast<GameObject&>(object));
  } else if (object.sceneKind_ == Object::SceneKind::Component) {
    DestroyComponent(static_cast<Component&>(object));
  } else {
    Guarded([&] { object.ReleaseResources(); });
    object.MarkDestroyed();
  }
}

void SceneWorld::RefreshActivation(GameObject& top) {
  const Transform* p = top.transform_->parent_;
  const bool parentActive = !p || p->gameObject().activeInHierarchy_;
  std::vector<GameObject*> woke, slept;
  UpdateActiveInHierarchy(top, parentActive, woke, slept);
  if (!slept.empty()) Sleep(slept);
  if (!woke.empty()) Wake(woke);
}

void SceneWorld::UpdateActiveInHierarchy(GameObject& go, bool parentOn, std::vector<GameObject*>& woke,
                                         std::vector<GameObject*>& slept) {
  // Only a subtree whose top changed state can change; below it every object follows its parent.
  const bool now = !go.dying_ && go.activeSelf_ && !go.staged_ && parentOn;
  if (now == go.activeInHierarchy_) return;
  go.activeInHierarchy_ = now;
  (now ? woke : slept).push_back(&go);
  for (Transform* child : go.transform_->children_)
    UpdateActiveInHierarchy(child->gameObject(), now, woke, slept);
}

void SceneWorld::Wake(const std::vector<GameObject*>& objects, const Staging::WakePoint* point) {
  std::vector<Component*> order;
  for (GameObject* go : objects)
    for (const auto& c : go->components_) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(), [](const Component* a, const Component* b) {
    return a->ExecutionOrder() < b->ExecutionOrder();
  });
  // Orders kept aside: a component destroyed by an earlier one's callback can't be asked.
  std::vector<int> orders;
  for (const Component* c : order) orders.push_back(c->ExecutionOrder());
  std::vector<Ref<Component>> batch(order.begin(), order.end());
  bool pointReached = point == nullptr;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (!pointReached && orders[i] >= point->order) {
      pointReached = true;
      point->run();
    }
    if (batch[i]) WakeComponent(*batch[i]);
  }
  if (!pointReached) point->run();
}

void SceneWorld::WakeComponent(Component& c) {
  GameObject& go = c.gameObject();
  if (!go.activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Register(c);
    Guarded([&] { c.Awake(); });
    if (!c.IsAlive() || !go.activeInHierarchy_) return;
  }
  if (c.enabled_ && !c.enabledNotified_) {
    c.enabledNotified_ = true;
    QueueStart(c);
    Guarded([&] { c.OnEnable(); });
  }
}

void SceneWorld::Sleep(const std::vector<GameObject*>& objects) {
  std::vector<Ref<Component>> batch;
  for (GameObject* go : objects)
    for (const auto& c : go->components_) batch.emplace_back(c.get());
  for (auto& c : batch) {
    if (!c) continue;
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      Guarded([&] { c->OnDisable(); });
    }
    if (c) c->StopAllRoutines();
  }
}

void SceneWorld::OnComponentAdded(Component& component) {
  if (component.gameObject().activeInHierarchy_) WakeComponent(component);
}

void SceneWorld::SetComponentEnabled(Component& c, bool enabled) {
  c.enabled_ = enabled;
  if (!c.awoken_ || !c.gameObject().activeInHierarchy_ || c.gameObject().dying_) return;
  if (enabled && !c.enabledNotified_) {
    c.enabledNotified_ = true;
    QueueStart(c);
    Guarded([&] { c.OnEnable(); });
  } else if (!enabled && c.enabledNotified_) {
    c.enabledNotified_ = false;
    Guarded([&] { c.OnDisable(); });
  }
}

void SceneWorld::Register(Component& c) {
  if (c.isTransform_) return;
  const int order = c.ExecutionOrder();
  const std::int64_t id = c.GetInstanceID();
  // A frame hook goes only to the lists whose hook the class is not yet known to leave to the default.
  const auto known = unusedHooksByClass_.find(&typeid(c));
  const std::uint8_t unused = known == unusedHooksByClass_.end() ? 0 : known->second;
  c.unusedHooks_ |= unused;
  behaviours_.Add(c, order, id);
  c.listed_ = Component::kAnyHook;
  const auto list = [&](detail::ComponentList& hookList, std::uint8_t hook) {
    if (unused & hook) return;
    hookList.Add(c, order, id);
    c.listed_ |= hook;
  };
  list(updates_, Component::kUpdateHook);
  list(lateUpdates_, Component::kLateUpdateHook);
  list(fixedUpdates_, Component::kFixedUpdateHook);
}

void SceneWorld::Unregister(Component& c) {
  if (!c.listed_) return;
  const int order = c.ExecutionOrder();
  const std::int64_t id = c.GetInstanceID();
  if (c.listed_ & Component::kAnyHook) behaviours_.Remove(c, order, id);
  if (c.listed_ & Component::kUpdateHook) updates_.Remove(c, order, id);
  if (c.listed_ & Component::kLateUpdateHook) lateUpdates_.Remove(c, order, id);
  if (c.listed_ & Component::kFixedUpdateHook) fixedUpdates_.Remove(c, order, id);
  c.listed_ = 0;
}

void SceneWorld::MergePending() {
  behaviours_.Settle();
  updates_.Settle();
  lateUpdates_.Settle();
  fixedUpdates_.Settle();
}

void SceneWorld::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back({Ref<Component>(&c), c.ExecutionOrder(), c.GetInstanceID()});
}

void SceneWorld::RunStarts() {
  if (startQueue_.empty()) return;
  // What starts queue meanwhile waits for the next run, in the storage the last run emptied.
  std::vector<QueuedStart> batch = std::move(startBatch_);
  batch.clear();
  batch.swap(startQueue_);
  // In update order, by the keys taken when each was queued; a batch queued in that order already
  // (objects built one after another) costs one pass. Ids are unique, so the order is total.
  std::vector<StartKey> keys = std::move(startKeys_);
  keys.clear();
  keys.reserve(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) keys.push_back({batch[i].order, batch[i].id, i});
  const auto before = [](const StartKey& a, const StartKey& b) {
    return a.order != b.order ? a.order < b.order : a.id < b.id;
  };
  if (!std::is_sorted(keys.begin(), keys.end(), before)) std::sort(keys.begin(), keys.end(), before);
  for (const StartKey& key : keys) {
    Ref<Component>& c = batch[key.index].component;
    // Destroyed since it was queued, or by a start before this one.
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enabledNotified_) continue;
    c->started_ = true;
    Guarded([&] { c->Start(); });
  }
  batch.clear();
  startBatch_ = std::move(batch);
  startKeys_ = std::move(keys);
}

template <typename F>
void SceneWorld::RunHook(detail::ComponentList& list, std::uint8_t hook, F&& call) {
  list.Walk([&](Component& c, detail::ComponentList::Slot slot) {
    if (!c.started_ || !c.enabledNotified_) return;
    Guarded([&] { call(c); });
    // Still listed means still alive: a destroyed component leaves the lists before it goes.
    if (slot.Listed() && (c.unusedHooks_ & hook)) {
      slot.Drop();
      c.listed_ &= static_cast<std::uint8_t>(~hook);
      // The default hook does the same for every object of the class: later ones are not listed for it.
      unusedHooksByClass_[&typeid(c)] |= hook;
    }
  });
}

// --- Frame stages ---

void SceneWorld::RunFixedUpdate() {
  RunHook(fixedUpdates_, Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
}

void SceneWorld::RunUpdate() {
  RunSceneOps();
  RunStarts();
  RunHook(updates_, Component::kUpdateHook, [](Component& c) { c.Update(); });
}

void SceneWorld::RunLateUpdate() {
  RunHook(lateUpdates_, Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
}

void SceneWorld::RunDestroyStage() {
  // Destroys requested by OnDisable/OnDestroy of this pass run in the same pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    Ref<Object> target = destroyQueue_[i];
    if (target) DestroyNow(*target);
  }
  destroyQueue_.clear();
  MergePending();
}

void SceneWorld::SendApplicationPause(bool paused) {
  behaviours_.Walk([paused](Component& c, detail::ComponentList::Slot) {
    if (c.enabledNotified_) Guarded([&] { c.OnApplicationPause(paused); });
  });
}

void SceneWorld::SendApplicationFocus(bool focused) {
  behaviours_.Walk([focused](Component& c, detail::ComponentList::Slot) {
    if (c.enabledNotified_) Guarded([&] { c.OnApplicationFocus(focused); });
  });
}

void SceneWorld::SendApplicationQuit() {
  behaviours_.Walk([](Component& c, detail::ComponentList::Slot) {
    if (c.enabledNotified_) Guarded([&] { c.OnApplicationQuit(); });
  });
}

// --- Destroying ---

void SceneWorld::DestroyGameObject(GameObject& top) {
  if (top.dying_) return;
  // A teardown reached from a callback of this one (an immediate destroy) works in storage of its own.
  std::vector<GameObject*> ownSubtree;
  std::vector<Component*> ownComponents;
  const bool outermost = destroyDepth_ == 0;
  std::vector<GameObject*>& subtree = outermost ? dyingObjects_ : ownSubtree;
  std::vector<Component*>& components = outermost ? dyingComponents_ : ownComponents;
  subtree.clear();
  components.clear();
  ++destroyDepth_;
  struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
  } depthGuard{destroyDepth_};
  CollectSubtree(top, subtree);
  for (GameObject* go : subtree) go->dying_ = true;

  std::size_t count = 0;
  for (const GameObject* go : subtree) count += go->components_.size();
  // Plain pointers: while the subtree is dying no callback can destroy its components or add to them,
  // so every one stays until the end of this call.
  components.reserve(count);
  for (GameObject* go : subtree) {
    go->activeInHierarchy_ = false;
    for (const auto& c : go->components_) components.push_back(c.get());
  }
  for (Component* c : components) {
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      Guarded([&] { c->OnDisable(); });
    }
    c->StopAllRoutines();
  }
  for (Component* c : components)
    if (c->awoken_) Guarded([&] { c->OnDestroy(); });

  if (Transform* parent = top.transform_->parent_)
    std::erase(parent->children_, top.transform_);
  else
    RemoveRoot(top);
  top.transform_->parent_ = nullptr;
  top.transform_->PoseChanged();

  for (GameObject* go : subtree) {
    for (const auto& c : go->components_) {
      Unregister(*c);
      c->MarkDestroyed();
    }
    go->MarkDestroyed();
  }
  // Children first, so no object outlives the parent it points at.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects_.erase(*it);
  MergePending();
}

void SceneWorld::DestroyComponent(Component& c) {
  GameObject& go = c.gameObject();
  if (&c == go.transform_) {
    Log::Error(
        "[Object] Can't destroy Transform component of '" + go.name() +
        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
    c.destroyPending_ = false;
    return;
  }
  if (go.dying_) return;
  Ref<Component> keep(&c);
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    Guarded([&] { c.OnDisable(); });
  }
  if (!keep) return;
  c.StopAllRoutines();
  if (c.awoken_) Guarded([&] { c.OnDestroy(); });
  if (!keep) return;
  Unregister(c);
  c.MarkDestroyed();
  auto it = std::find_if(go.components_.begin(), go.components_.end(),
                         [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it != go.components_.end()) {
    auto owned = std::move(*it);
    go.components_.erase(it);
  }
  MergePending();
}

void SceneWorld::RemoveRoot(GameObject& root) {
  if (auto* scene = FindScene(root.sceneHandle_)) scene->RemoveRoot(root);
}

// --- Scene roots ---

const std::vector<GameObject*>& SceneWorld::SceneData::Roots() {
  CloseHoles();
  return roots_;
}

std::size_t SceneWorld::SceneData::RootCount() {
  return roots_.size() - holes_;
}

void SceneWorld::SceneData::AddRoot(GameObject& root) {
  root.rootIndex_ = roots_.size();
  roots_.push_back(&root);
}

void SceneWorld::SceneData::RemoveRoot(GameObject& root) {
  const std::size_t at = root.rootIndex_;
  if (at >= roots_.size() || roots_[at] != &root) return;
  roots_[at] = nullptr;
  if (++holes_ * 2 > roots_.size()) CloseHoles();
}

void SceneWorld::SceneData::CloseHoles() {
  if (holes_ == 0) return;
  std::erase(roots_, nullptr);
  holes_ = 0;
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
}

void SceneWorld::SceneData::MoveRoot(GameObject& root, int index) {
  CloseHoles();
  const auto it = std::find(roots_.begin(), roots_.end(), &root);
  if (it == roots_.end()) return;
  roots_.erase(it);
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots_.size())));
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(clamped), &root);
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
}

int SceneWorld::SceneData::RootIndex(GameObject& root) {
  CloseHoles();
  const std::size_t at = root.rootIndex_;
  return at < roots_.size() && roots_[at] == &root ? static_cast<int>(at) : static_cast<int>(roots_.size());
}

// --- Staging ---

SceneWorld::Staging::Staging(SceneWorld& world, int scene) : world_(world), scene_(scene) {
  // Inside a scene build, parentless objects belong to that scene too.
  if (scene_ == 0 && !world_.staging_.empty()) scene_ = world_.staging_.back()->scene_;
  world_.staging_.push_back(this);
}

SceneWorld::Staging::~Staging() {
  if (!released_) Release();
}

void SceneWorld::Staging::Inject(di::Container& container) {
  std::vector<std::pair<Ref<Component>, Component::Injector>> targets;
  auto visit = [&targets](auto& self, GameObject& go) -> void {
    for (Transform* child : go.transform().children()) self(self, child->gameObject());
    for (const auto& c : go.components_)
      if (c->injector_) targets.emplace_back(Ref<Component>(c.get()), c->injector_);
  };
  for (GameObject* root : roots_)
    if (world_.objects_.contains(root)) visit(visit, *root);
  for (auto& [c, inject] : targets) {
    if (!c || c->injected_) continue;
    c->injected_ = true;
    inject(*c, container);
  }
}

void SceneWorld::Staging::Release(const WakePoint* point) {
  if (released_) return;
  released_ = true;
  std::erase(world_.staging_, this);
  Staging* outer = world_.staging_.empty() ? nullptr : world_.staging_.back();
  std::vector<GameObject*> live;
  for (GameObject* root : roots_) {
    // A root destroyed during the build is gone from the registry.
    if (!world_.objects_.contains(root)) continue;
    // Made inside an outer build (a scene's): it wakes with that build.
    if (outer && !root->transform_->parent_) {
      outer->roots_.push_back(root);
      continue;
    }
    root->staged_ = false;
    live.push_back(root);
  }
  // One activation for the whole batch, so execution order spans every tree. Staged objects were off,
  // so releasing them only turns objects on.
  std::vector<GameObject*> woke, slept;
  for (GameObject* root : live) {
    const Transform* p = root->transform_->parent_;
    UpdateActiveInHierarchy(*root, !p || p->gameObject().activeInHierarchy_, woke, slept);
  }
  if (!woke.empty())
    world_.Wake(woke, point);
  else if (point)
    point->run();
}

// --- Scenes ---

void SceneWorld::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneWorld::IsRegistered(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

SceneWorld::SceneData& SceneWorld::NewScene(std::string name) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = ++nextSceneHandle_;
  scene->name = std::move(name);
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

SceneWorld::SceneData* SceneWorld::FindScene(int handle) {
  if (handle == 0) return nullptr;
  if (persistent_ && persistent_->handle == handle) return persistent_.get();
  for (auto& scene : scenes_)
    if (scene->handle == handle) return scene.get();
  return nullptr;
}

SceneWorld::SceneData* SceneWorld::FindLoaded(std::string_view name) {
  for (auto& scene : scenes_)
    if (scene->loaded && scene->name == name) return scene.get();
  return nullptr;
}

SceneWorld::SceneData& SceneWorld::ActiveSceneForNewObjects() {
  if (auto* scene = FindScene(activeScene_)) return *scene;
  SceneData& scene = NewScene(kDefaultSceneName);
  scene.loaded = true;
  scene.container = appContainer_;
  SetActiveScene(scene.handle);
  return scene;
}

bool SceneWorld::SetActiveScene(int handle) {
  SceneData* scene = FindScene(handle);
  if (!scene || !scene->loaded || scene->persistent || handle == activeScene_) return false;
  const Scene previous(activeScene_);
  activeScene_ = handle;
  Guarded([&] { activeSceneChanged.Raise(previous, Scene(handle)); });
  return true;
}

std::vector<SceneWorld::SceneData*> SceneWorld::LoadedScenes() {
  std::vector<SceneData*> loaded;
  for (auto& scene : scenes_)
    if (scene->loaded) loaded.push_back(scene.get());
  return loaded;
}

std::vector<SceneWorld::SceneData*> SceneWorld::AllScenes() {
  std::vector<SceneData*> all;
  for (auto& scene : scenes_) all.push_back(scene.get());
  if (persistent_) all.push_back(persistent_.get());
  return all;
}

SceneWorld::SceneData& SceneWorld::EnsurePersistentScene() {
  if (!persistent_) {
    persistent_ = std::make_unique<SceneData>();
    persistent_->handle = ++nextSceneHandle_;
    persistent_->name = kPersistentSceneName;
    persistent_->loaded = true;
    persistent_->persistent = true;
    persistent_->container = appContainer_;
  }
  return *persistent_;
}

void SceneWorld::MoveRootToScene(GameObject& root, int handle) {
  SceneData* target = FindScene(handle);
  if (!target || !target->loaded)
    throw ArgumentError("The scene to move '" + root.name() + "' to is not loaded.");
  if (root.transform().parent()) {
    Log::Warning("[SceneManager] Only root objects can move to another scene: '" + root.name() +
                 "' has a parent.");
    return;
  }
  if (root.sceneHandle_ == handle) return;
  RemoveRoot(root);
  root.sceneHandle_ = handle;
  target->AddRoot(root);
}

Scene SceneWorld::LoadNow(const std::string& name, LoadSceneMode mode) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return Scene();
  }
  SceneData& scene = NewScene(name);
  if (mode == LoadSceneMode::Single) {
    for (SceneData* other : LoadedScenes())
      if (other != &scene) Unload(*other, true);
  }
  BuildScene(scene, it->second);
  const Scene handle(scene.handle);
  Guarded([&] { sceneLoaded.Raise(handle, mode); });
  return handle;
}

void SceneWorld::BuildScene(SceneData& scene, const SceneBuilder& builder) {
  Staging staging(*this, scene.handle);
  try {
    builder(Scene(scene.handle));
  } catch (...) {
    Log::Error("[SceneManager] Building scene '" + scene.name +
               "' failed: " + ExceptionFullText(std::current_exception()));
  }
  // The containers are built at the holder's turn in the wake order: components ordered before it see
  // them being built, every other one wakes injected into a loaded scene.
  const Staging::WakePoint containers{SceneContainerHolder::kExecutionOrder,
                                      [&] { BuildSceneContainer(scene, staging); }};
  staging.Release(&containers);
}

void SceneWorld::BuildSceneContainer(SceneData& scene, Staging& staging) {
  // Objects made while the containers build belong to the scene and wake once they are built.
  Staging building(*this, scene.handle);
  try {
    // The scene's container: built by its holder, else the app-wide one serves it.
    SceneContainerHolder* holder = nullptr;
    for (GameObject* root : scene.Roots()) {
      if (!root->IsAlive()) continue;
      if ((holder = root->GetComponentInChildren<SceneContainerHolder>(true))) break;
    }
    di::Container* app = EnsureAppContainer();
    if (holder) {
      if (!app)
        throw InvalidOperation("No app container is set for the scene container of '" + scene.name + "'.");
      holder->BuildContainer(*app);
      if (holder->OwnsContainer()) scene.ownContainer = holder->OwnedContainer();
      scene.container = holder->Container();
    }
    if (!scene.container) scene.container = app;
    if (scene.container) {
      staging.Inject(*scene.container);
      building.Inject(*scene.container);
    }
  } catch (...) {
    Log::Error("[SceneManager] Injecting scene '" + scene.name +
               "' failed: " + ExceptionFullText(std::current_exception()));
  }
  scene.loaded = true;
  if (!FindScene(activeScene_)) SetActiveScene(scene.handle);
  building.Release();
}

void SceneWorld::SetAppInstallers(std::vector<std::shared_ptr<di::Installer>> installers) {
  appInstallers_ = std::move(installers);
}

di::Container* SceneWorld::EnsureAppContainer() {
  if (appContainer_ || appInstallers_.empty()) return appContainer_;
  ownAppContainer_ = std::make_unique<di::Container>();
  // Known while it builds, so that objects made by its bindings find it.
  appContainer_ = ownAppContainer_.get();
  std::vector<di::Installer*> list;
  for (const auto& installer : appInstallers_)
    if (installer) list.push_back(installer.get());
  try {
    ownAppContainer_->Build(std::span<di::Installer* const>(list.data(), list.size()));
  } catch (...) {
    // Nothing of the app runs without it: the run ends with a failure status once the error is logged.
    Application::Quit(1);
    throw;
  }
  Guarded([&] { appContainerBuilt.Raise(*ownAppContainer_); });
  return appContainer_;
}

AsyncOperation SceneWorld::QueueLoad(const std::string& name, LoadSceneMode mode) {
  AsyncOperation op;
  sceneOps_.push_back(SceneOp{SceneOp::Kind::Load, name, 0, mode, op});
  return op;
}

AsyncOperation SceneWorld::QueueUnload(int handle, std::string name) {
  AsyncOperation op;
  sceneOps_.push_back(SceneOp{SceneOp::Kind::Unload, std::move(name), handle, LoadSceneMode::Additive, op});
  return op;
}

void SceneWorld::RunSceneOps() {
  if (sceneOps_.empty()) return;
  auto ops = std::move(sceneOps_);
  sceneOps_.clear();
  for (auto& op : ops) {
    if (op.kind == SceneOp::Kind::Load) {
      LoadNow(op.name, op.mode);
    } else {
      SceneData* scene = op.handle ? FindScene(op.handle) : FindLoaded(op.name);
      if (scene && scene->loaded && !scene->persistent) Unload(*scene, true);
    }
    op.operation.Complete();
  }
}

void SceneWorld::UnloadNow(int handle) {
  if (auto* scene = FindScene(handle); scene && scene->loaded && !scene->persistent) Unload(*scene, true);
}

void SceneWorld::Unload(SceneData& scene, bool disposeContainer) {
  const int handle = scene.handle;
  const auto roots = scene.Roots();
  for (GameObject* root : roots)
    if (objects_.contains(root)) DestroyGameObject(*root);
  scene.loaded = false;
  if (disposeContainer && scene.ownContainer) Guarded([&] { scene.ownContainer->Dispose(); });
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  std::unique_ptr<SceneData> owned;
  if (it != scenes_.end()) {
    owned = std::move(*it);
    scenes_.erase(it);
  } else if (persistent_.get() == &scene) {
    owned = std::move(persistent_);
  }
  if (!disposeContainer && owned) unloadedAtQuit_.push_back(std::move(owned));
  if (activeScene_ == handle) {
    const Scene previous(handle);
    auto loaded = LoadedScenes();
    activeScene_ = loaded.empty() ? 0 : loaded.front()->handle;
    if (activeScene_) Guarded([&] { activeSceneChanged.Raise(previous, Scene(activeScene_)); });
  }
  Guarded([&] { sceneUnloaded.Raise(Scene(handle)); });
}

void SceneWorld::UnloadAllScenes() {
  for (SceneData* scene : LoadedScenes()) Unload(*scene, false);
  if (persistent_) Unload(*persistent_, false);
  RunDestroyStage();
}

void SceneWorld::DisposeContainers() {
  for (auto it = unloadedAtQuit_.rbegin(); it != unloadedAtQuit_.rend(); ++it)
    if ((*it)->ownContainer) Guarded([&] { (*it)->ownContainer->Dispose(); });
  unloadedAtQuit_.clear();
  if (ownAppContainer_) Guarded([&] { ownAppContainer_->Dispose(); });
}

}  // namespace engine
