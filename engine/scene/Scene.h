#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

namespace engine {

namespace di {
class Container;
class Installer;
}

class GameObject;

// A handle on a scene. A default or stale handle is invalid; handles compare by scene.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  // Empty for an invalid scene.
  std::string name() const;
  bool IsValid() const;
  bool isLoaded() const;
  // Root objects in scene order (the order they became roots).
  std::vector<GameObject*> GetRootObjects() const;
  int rootCount() const;
  // The first root named `name` that carries a T.
  template <typename T>
  T* FindRootComponent(std::string_view rootName) const;
  // The scene's own container, else the app-wide one; null when neither exists.
  di::Container* container() const;

  friend bool operator==(Scene a, Scene b) { return a.handle_ == b.handle_; }

 private:
  int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in flight. Awaitable; copies share the operation.
class AsyncOperation {
 public:
  AsyncOperation();
  bool isDone() const;
  // 0 until done, then 1.
  float progress() const { return isDone() ? 1.0f : 0.0f; }
  engine::Task<> Task() const;
  detail::TaskAwaiter<void, true> operator co_await() const;
  // Raised once when done; subscribing after that calls at once.
  void OnCompleted(std::function<void()> callback) const;

  // Internal: finishes the operation.
  void Complete() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Builds a scene's objects. Objects created without a parent while it runs go into the scene; they wake
// after the builder returns and the scene's container has injected them.
using SceneBuilder = std::function<void(Scene)>;

// Scenes are named builders, registered before they are loaded. Loads and unloads requested during a frame
// (or before the first) take effect at the next frame's update stage, in request order; the operation
// completes there.
class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);

  // Builds the scene now (start-up: the boot scene). Single mode unloads every other loaded scene first.
  static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  // A scene that is not loaded (or not loaded any more when the request runs) is left alone.
  static AsyncOperation UnloadSceneAsync(const std::string& name);
  static AsyncOperation UnloadSceneAsync(Scene scene);

  static Scene GetActiveScene();
  // Loaded scenes only; answers whether it changed.
  static bool SetActiveScene(Scene scene);
  // A loaded scene of that name, else an invalid scene.
  static Scene GetSceneByName(std::string_view name);
  // Loaded scenes in load order, the persistent scene not included.
  static std::vector<Scene> GetLoadedScenes();
  static int sceneCount();
  // The scene of objects that survive scene loads ("DontDestroyOnLoad"); valid once something moved there.
  static Scene GetPersistentScene();
  // Moves a root object into `scene` (a loaded scene or the persistent one).
  static void MoveGameObjectToScene(GameObject& object, Scene scene);

  // The container scene containers are children of, and which serves scenes without their own: given
  // built, or given as installers, built when the first scene loads (at its container holder's turn, so
  // that the components ordered before the holder see it built) and disposed at quit after the scenes'.
  static void SetAppContainer(di::Container* container);
  static void SetAppInstallers(std::vector<std::shared_ptr<di::Installer>> installers);
  // Null until set or built.
  static di::Container* AppContainer();
  // Raised once the app-wide container has been built from its installers.
  static Event<di::Container&>& appContainerBuilt();

  // (old, new) when the active scene changes.
  static Event<Scene, Scene>& activeSceneChanged();
  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
};

}  // namespace engine
