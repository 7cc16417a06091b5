/*
 * Keeps the world's scenes: builds them from registered builders, tracks their roots and which one
 * is active, and tears them down. A load creates the SceneData, runs the builder with its objects
 * held in staging, builds or picks the scene's container, marks the scene loaded, then wakes the
 * objects. Queued loads and unloads wait for RunSceneOps. At quit, UnloadAllScenes comes before
 * DisposeContainers, because it parks the scenes whose containers the latter disposes.
 */
#include "engine/scene/SceneWorld.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";

}  // namespace

void SceneWorld::RunContainerLateTicks() {
  // Catches per container, so one that throws doesn't keep the later ones from ticking.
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

// --- Scene roots ---

const std::vector<GameObject*>& SceneWorld::SceneData::Roots() {
  CloseHoles();
  return roots_;
}

std::size_t SceneWorld::SceneData::RootCount() {
  // Counts without closing holes, so slots stay put: 5 slots with 2 holes give 3.
  return roots_.size() - holes_;
}

void SceneWorld::SceneData::AddRoot(GameObject& root) {
  root.rootIndex_ = roots_.size();
  roots_.push_back(&root);
}

void SceneWorld::SceneData::RemoveRoot(GameObject& root) {
  // The stored index makes removal a direct lookup. The slot check ignores a root that isn't here,
  // and a second removal finds null, so holes_ isn't counted twice.
  const std::size_t at = root.rootIndex_;
  if (at >= roots_.size() || roots_[at] != &root) return;
  roots_[at] = nullptr;
  // Compacts once more than half the slots are empty: with 4 slots, the third removal does it (3 *
  // 2 > 4). Until then the other roots keep their indices.
  if (++holes_ * 2 > roots_.size()) CloseHoles();
}

void SceneWorld::SceneData::CloseHoles() {
  if (holes_ == 0) return;
  std::erase(roots_, nullptr);
  holes_ = 0;
  // Every root behind a hole has shifted: [A, null, C] becomes [A, C] and C goes from 2 to 1. A
  // stale index would make RemoveRoot ignore its root.
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
}

void SceneWorld::SceneData::MoveRoot(GameObject& root, int index) {
  CloseHoles();
  const auto it = std::find(roots_.begin(), roots_.end(), &root);
  if (it == roots_.end()) return;
  roots_.erase(it);
  // Clamped after the erase, so the largest index means last: of 3 roots, index 9 becomes 2,
  // behind the two that remain. A negative index means first.
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots_.size())));
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(clamped), &root);
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
}

int SceneWorld::SceneData::RootIndex(GameObject& root) {
  CloseHoles();
  const std::size_t at = root.rootIndex_;
  // An object that isn't a root of this scene gets the root count, one past the last valid index.
  return at < roots_.size() && roots_[at] == &root ? static_cast<int>(at) : static_cast<int>(roots_.size());
}

// --- Scenes ---

void SceneWorld::RegisterScene(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  builders_[std::move(name)] = std::move(builder);
}

bool SceneWorld::IsRegistered(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

SceneWorld::SceneData& SceneWorld::NewScene(std::string name) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = ++nextSceneHandle_;
  scene->name = std::move(name);
  // Scenes are held by pointer, so the returned reference survives later growth of scenes_.
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

SceneWorld::SceneData* SceneWorld::FindScene(int handle) {
  // Handle 0 stands for no scene. Scenes still being built are found too, so callers that need a
  // loaded one check the flag.
  if (handle == 0) return nullptr;
  if (persistent_ && persistent_->handle == handle) return persistent_.get();
  for (auto& scene : scenes_)
    if (scene->handle == handle) return scene.get();
  return nullptr;
}

SceneWorld::SceneData* SceneWorld::FindLoaded(std::string_view name) {
  // Several open scenes may share a name; the earliest in the list wins. The persistent scene
  // isn't in scenes_ and so isn't found by name.
  for (auto& scene : scenes_)
    if (scene->loaded && scene->name == name) return scene.get();
  return nullptr;
}

SceneWorld::SceneData& SceneWorld::ActiveSceneForNewObjects() {
  if (auto* scene = FindScene(activeScene_)) return *scene;
  SceneData& scene = NewScene(kDefaultSceneName);
  // Must be set before SetActiveScene, which refuses a scene that isn't loaded.
  scene.loaded = true;
  scene.container = appContainer_;
  SetActiveScene(scene.handle);
  return scene;
}

bool SceneWorld::SetActiveScene(int handle) {
  SceneData* scene = FindScene(handle);
  if (!scene || !scene->loaded || scene->persistent || handle == activeScene_) return false;
  const Scene previous(activeScene_);
  // Changed before the event, so handlers that ask for the active scene get the new one.
  activeScene_ = handle;
  Guarded([&] { activeSceneChanged.Raise(previous, Scene(handle)); });
  return true;
}

std::vector<SceneWorld::SceneData*> SceneWorld::LoadedScenes() {
  // A separate list, so that callers can unload while they walk it, though Unload erases from
  // scenes_.
  std::vector<SceneData*> loaded;
  for (auto& scene : scenes_)
    if (scene->loaded) loaded.push_back(scene.get());
  return loaded;
}

std::vector<SceneWorld::SceneData*> SceneWorld::AllScenes() {
  std::vector<SceneData*> all;
  ForEachScene([&all](SceneData& scene) {
    all.push_back(&scene);
    return true;
  });
  return all;
}

SceneWorld::SceneData& SceneWorld::EnsurePersistentScene() {
  if (!persistent_) {
    persistent_ = std::make_unique<SceneData>();
    persistent_->handle = ++nextSceneHandle_;
    persistent_->name = kPersistentSceneName;
    persistent_->loaded = true;
    // This flag keeps the scene from becoming active and from being unloaded by RunSceneOps or
    // UnloadNow; UnloadAllScenes still takes it down.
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
  // Removal comes first: AddRoot overwrites rootIndex_, which SceneData::RemoveRoot needs to find
  // the old slot.
  RemoveRoot(root);
  root.sceneHandle_ = handle;
  target->AddRoot(root);
}

Scene SceneWorld::LoadNow(const std::string& name, LoadSceneMode mode) {
  auto it = builders_.find(name);
  // Checked before anything is unloaded, so a Single load of an unknown name leaves the open
  // scenes alone.
  if (it == builders_.end()) {
    Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return Scene();
  }
  SceneData& scene = NewScene(name);
  // The others go before the builder runs. With no loaded scene left activeScene_ is 0, which lets
  // BuildSceneContainer make the new one active.
  if (mode == LoadSceneMode::Single) {
    for (SceneData* other : LoadedScenes())
      if (other != &scene) Unload(*other, true);
  }
  BuildScene(scene, it->second);
  // Taken before the event, since a handler may unload the scene and free its data.
  const Scene handle(scene.handle);
  Guarded([&] { sceneLoaded.Raise(handle, mode); });
  return handle;
}

void SceneWorld::BuildScene(SceneData& scene, const SceneBuilder& builder) {
  Staging staging(*this, scene.handle);
  try {
    builder(Scene(scene.handle));
  } catch (...) {
    // Not rethrown: what the builder made before it failed is still released below.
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
    // The first holder found, in root order, serves the whole scene.
    for (GameObject* root : scene.Roots()) {
      if (!root->IsAlive()) continue;
      if ((holder = root->GetComponentInChildren<SceneContainerHolder>(true))) break;
    }
    di::Container* app = EnsureAppContainer();
    if (holder) {
      if (!app)
        throw InvalidOperation("No app container is set for the scene container of '" + scene.name + "'.");
      holder->BuildContainer(*app);
      // Only a container the holder owns is kept as the scene's own, to be late-ticked and
      // disposed with it. A borrowed one is just pointed at.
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
  // Reached after a failure too, so the scene still opens, if without injection. Set before
  // SetActiveScene, which needs it, and before the objects made meanwhile wake.
  scene.loaded = true;
  if (!FindScene(activeScene_)) SetActiveScene(scene.handle);
  building.Release();
}

void SceneWorld::SetAppInstallers(std::vector<std::shared_ptr<di::Installer>> installers) {
  appInstallers_ = std::move(installers);
}

di::Container* SceneWorld::EnsureAppContainer() {
  // With no installers and no container this answers null, and scenes without a holder then run
  // uninjected. Once a container exists, a new installer list has no effect on it.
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
  // A nonzero handle decides which scene is meant; the name counts only when the handle is 0. The
  // mode is unused for unloads.
  sceneOps_.push_back(SceneOp{SceneOp::Kind::Unload, std::move(name), handle, LoadSceneMode::Additive, op});
  return op;
}

void SceneWorld::RunSceneOps() {
  if (sceneOps_.empty()) return;
  // Taken out first: operations queued by hooks or handlers during the run go into the emptied
  // list and wait for the next run, rather than growing the vector being walked.
  auto ops = std::move(sceneOps_);
  sceneOps_.clear();
  for (auto& op : ops) {
    if (op.kind == SceneOp::Kind::Load) {
      LoadNow(op.name, op.mode);
    } else {
      // Looked up only now, so a scene that an earlier operation already unloaded is skipped. The
      // operation still completes, as does a load that failed.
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
  // Copied because the SceneData may be gone or moved by the time the events need it.
  const int handle = scene.handle;
  // A copy, since destroying objects can change the live list. Destroying one root may also take
  // another with it, hence the check against objects_.
  const auto roots = scene.Roots();
  for (GameObject* root : roots)
    if (objects_.contains(root)) DestroyGameObject(*root);
  scene.loaded = false;
  if (disposeContainer && scene.ownContainer) Guarded([&] { scene.ownContainer->Dispose(); });
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  // Keeps the SceneData alive to the end of this call after it leaves the list.
  std::unique_ptr<SceneData> owned;
  if (it != scenes_.end()) {
    owned = std::move(*it);
    scenes_.erase(it);
  } else if (persistent_.get() == &scene) {
    owned = std::move(persistent_);
  }
  // At quit the data is parked instead of freed, so its container outlives the scene until
  // DisposeContainers.
  if (!disposeContainer && owned) unloadedAtQuit_.push_back(std::move(owned));
  if (activeScene_ == handle) {
    const Scene previous(handle);
    auto loaded = LoadedScenes();
    // The earliest loaded scene takes over: with 3, 5 and 7 open, unloading active 3 activates 5.
    // When none is left it becomes 0 and no change event is raised.
    activeScene_ = loaded.empty() ? 0 : loaded.front()->handle;
    if (activeScene_) Guarded([&] { activeSceneChanged.Raise(previous, Scene(activeScene_)); });
  }
  Guarded([&] { sceneUnloaded.Raise(Scene(handle)); });
}

void SceneWorld::UnloadAllScenes() {
  for (SceneData* scene : LoadedScenes()) Unload(*scene, false);
  if (persistent_) Unload(*persistent_, false);
  // Runs while the containers are still undisposed, so objects being destroyed can still use them.
  RunDestroyStage();
}

void SceneWorld::DisposeContainers() {
  // Last unloaded, first disposed. The app container goes after them, as holders build scene
  // containers from it.
  for (auto it = unloadedAtQuit_.rbegin(); it != unloadedAtQuit_.rend(); ++it)
    if ((*it)->ownContainer) Guarded([&] { (*it)->ownContainer->Dispose(); });
  unloadedAtQuit_.clear();
  if (ownAppContainer_) Guarded([&] { ownAppContainer_->Dispose(); });
}

}  // namespace engine
