/*
 * Puts light handles and static calls in front of SceneWorld, which holds the scene data. A Scene
 * carries a handle and looks its data up again on each query, so it answers with empty values once
 * the lookup fails. SceneManager forwards to the current world, and its queued loads and unloads
 * hand back an AsyncOperation. That operation can be polled, awaited or given callbacks, and
 * Complete settles all three.
 */
#include "engine/scene/Scene.h"

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

namespace {

// Null both without a world and when the world finds no scene for the handle, so callers test the
// result before using it.
SceneWorld::SceneData* Data(int handle) {
  auto* world = SceneWorld::TryCurrent();
  return world ? world->FindScene(handle) : nullptr;
}

}  // namespace

// --- Scene ---

std::string Scene::name() const {
  auto* data = Data(handle_);
  return data ? data->name : std::string();
}

bool Scene::IsValid() const {
  return Data(handle_) != nullptr;
}

bool Scene::isLoaded() const {
  auto* data = Data(handle_);
  // Separate from IsValid: a scene can have data while its loaded flag is still false.
  return data && data->loaded;
}

std::vector<GameObject*> Scene::GetRootObjects() const {
  auto* data = Data(handle_);
  // The caller gets a vector of its own; the objects in it still belong to the scene.
  return data ? data->Roots() : std::vector<GameObject*>{};
}

int Scene::rootCount() const {
  auto* data = Data(handle_);
  return data ? static_cast<int>(data->RootCount()) : 0;
}

di::Container* Scene::container() const {
  auto* data = Data(handle_);
  if (!data) return nullptr;
  // A scene's own container wins over the app's. An unknown handle has already returned null above
  // and doesn't fall back to the app container.
  if (data->container) return data->container;
  auto* world = SceneWorld::TryCurrent();
  return world ? world->AppContainer() : nullptr;
}

// --- AsyncOperation ---

struct AsyncOperation::State {
  // Held through a shared_ptr so that the const methods can change it.
  TaskCompletionSource<> completion;
  std::vector<std::function<void()>> callbacks;
  bool done = false;
};

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

bool AsyncOperation::isDone() const {
  return state_->done;
}

detail::TaskAwaiter<void, true> AsyncOperation::operator co_await() const {
  // Inside the class, Task means the member function below, which is why that function's return
  // type is written engine::Task.
  return Task().operator co_await();
}

engine::Task<> AsyncOperation::Task() const {
  return state_->completion.Task();
}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
  // A late callback runs at once on the caller's stack, and an exception from it reaches the
  // caller; those run by Complete are logged instead.
  if (state_->done) {
    callback();
    return;
  }
  state_->callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() const {
  if (state_->done) return;
  // Set before the callbacks run, so a nested Complete returns and a callback registered meanwhile
  // runs at once.
  state_->done = true;
  // Moved to a local so that the loop doesn't depend on the shared list.
  auto callbacks = std::move(state_->callbacks);
  for (auto& callback : callbacks) {
    try {
      callback();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  // Settled last, so the registered callbacks have run before the task completes.
  state_->completion.TrySetResult();
}

// --- SceneManager ---

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  SceneWorld::Current().RegisterScene(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
  return SceneWorld::Current().IsRegistered(name);
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return SceneWorld::Current().LoadNow(name, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return SceneWorld::Current().QueueLoad(name, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  // Both overloads share one queue call: this one passes the name with handle 0, the other a
  // handle and no name.
  return SceneWorld::Current().QueueUnload(0, name);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
  return SceneWorld::Current().QueueUnload(scene.handle(), {});
}

Scene SceneManager::GetActiveScene() {
  auto* world = SceneWorld::TryCurrent();
  // Can be asked without a world and then gives a default Scene; SetActiveScene goes through
  // Current() instead.
  return world ? Scene(world->ActiveScene()) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
  return SceneWorld::Current().SetActiveScene(scene.handle());
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  // Looks among loaded scenes; with no match the caller gets a default Scene.
  auto* data = SceneWorld::Current().FindLoaded(name);
  return data ? Scene(data->handle) : Scene();
}

std::vector<Scene> SceneManager::GetLoadedScenes() {
  std::vector<Scene> scenes;
  for (auto* data : SceneWorld::Current().LoadedScenes()) scenes.emplace_back(data->handle);
  return scenes;
}

int SceneManager::sceneCount() {
  return static_cast<int>(SceneWorld::Current().LoadedScenes().size());
}

Scene SceneManager::GetPersistentScene() {
  // Only looks the scene up, whereas Object::DontDestroyOnLoad goes through EnsurePersistentScene.
  auto* data = SceneWorld::Current().PersistentScene();
  return data ? Scene(data->handle) : Scene();
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene scene) {
  // The object is passed on as given, without the climb to its root that Object::DontDestroyOnLoad
  // makes.
  SceneWorld::Current().MoveRootToScene(object, scene.handle());
}

void SceneManager::SetAppContainer(di::Container* container) {
  SceneWorld::Current().SetAppContainer(container);
}

void SceneManager::SetAppInstallers(std::vector<std::shared_ptr<di::Installer>> installers) {
  SceneWorld::Current().SetAppInstallers(std::move(installers));
}

Event<di::Container&>& SceneManager::appContainerBuilt() {
  // The event is a member of the current world, as are the three below, so the reference must not
  // be kept beyond that world.
  return SceneWorld::Current().appContainerBuilt;
}

di::Container* SceneManager::AppContainer() {
  return SceneWorld::Current().AppContainer();
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() {
  return SceneWorld::Current().activeSceneChanged;
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
  return SceneWorld::Current().sceneLoaded;
}

Event<Scene>& SceneManager::sceneUnloaded() {
  return SceneWorld::Current().sceneUnloaded;
}

}  // namespace engine
