#include "engine/scene/SceneWorld.h"

#include <algorithm>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/collections/ScratchList.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform().children()) CollectSubtree(child->gameObject(), out);
}

// A component to wake, with its place in the batch so that equal execution orders keep the batch's order.
struct WakeEntry {
  int order;
  std::size_t place;
  Component* component;
};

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
  ScratchList<GameObject*> woke, slept;
  UpdateActiveInHierarchy(top, parentActive, *woke, *slept);
  if (!slept->empty()) Sleep(*slept);
  if (!woke->empty()) Wake(*woke);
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
  // By execution order, equal orders in the batch's order. The orders are kept aside: a component destroyed
  // by an earlier one's callback can't be asked.
  ScratchList<WakeEntry> order;
  for (GameObject* go : objects)
    for (const auto& c : go->components_) order->push_back({c->ExecutionOrder(), order->size(), c.get()});
  std::sort(order->begin(), order->end(), [](const WakeEntry& a, const WakeEntry& b) {
    return a.order != b.order ? a.order < b.order : a.place < b.place;
  });
  ScratchList<Ref<Component>> batch;
  for (const WakeEntry& entry : *order) batch->emplace_back(entry.component);
  bool pointReached = point == nullptr;
  for (std::size_t i = 0; i < batch->size(); ++i) {
    if (!pointReached && (*order)[i].order >= point->order) {
      pointReached = true;
      point->run();
    }
    if (Ref<Component>& c = (*batch)[i]) WakeComponent(*c);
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
  ScratchList<Ref<Component>> batch;
  for (GameObject* go : objects)
    for (const auto& c : go->components_) batch->emplace_back(c.get());
  for (auto& c : *batch) {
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

}  // namespace engine
