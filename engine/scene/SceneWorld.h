#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {

class Player;
class GameObject;
class Component;
class Transform;
class Template;
struct DrawList;

// The scene state of one Player: every object, the loaded scenes, the component callback lists and the
// queued destroys and scene loads. The Player owns it and calls it at its frame stages. Main thread only.
class SceneWorld {
 public:
  explicit SceneWorld(Player& player);
  ~SceneWorld();
  SceneWorld(const SceneWorld&) = delete;
  SceneWorld& operator=(const SceneWorld&) = delete;

  // The current Player's world; throws InvalidOperation when no Player runs.
  static SceneWorld& Current();
  static SceneWorld* TryCurrent();

  struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    bool persistent = false;
    std::shared_ptr<di::Container> ownContainer;
    di::Container* container = nullptr;

    // The root objects in hierarchy order. Removal leaves a hole, closed the next time the list is read
    // (or once holes are many), so destroying n roots costs O(n), not O(n²).
    const std::vector<GameObject*>& Roots();
    std::size_t RootCount();
    void AddRoot(GameObject& root);
    void RemoveRoot(GameObject& root);
    // Reorders `root` among the roots (clamped).
    void MoveRoot(GameObject& root, int index);
    int RootIndex(GameObject& root);

   private:
    void CloseHoles();
    std::vector<GameObject*> roots_;
    std::size_t holes_ = 0;
  };

  // --- Objects ---
  GameObject& CreateObject(std::string name, Transform* parent, bool rect);
  void RequestDestroy(Object& object);
  void DestroyNow(Object& object);
  // After a change of activeSelf, parent or staging: wakes or puts to sleep the affected subtree.
  void RefreshActivation(GameObject& top);
  void OnComponentAdded(Component& component);
  void SetComponentEnabled(Component& component, bool enabled);
  std::uint64_t NextSequence() { return ++sequence_; }

  // Objects built while a staging scope lives stay inactive until `Release`, which wakes them in one
  // activation (execution order across the whole batch).
  class Staging {
   public:
    // Parentless objects go into `scene` (0: the active scene).
    Staging(SceneWorld& world, int scene);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    // Every component of the staged trees that declares an injection method, children before parents.
    void Inject(di::Container& container);
    // Unstages and wakes the trees (only their live parts). With `point`, its call runs once, before
    // the first component ordered at or after its order wakes (after the others when none is).
    struct WakePoint {
      int order = 0;
      std::function<void()> run;
    };
    void Release(const WakePoint* point = nullptr);

   private:
    friend class SceneWorld;
    SceneWorld& world_;
    int scene_;
    std::vector<GameObject*> roots_;
    bool released_ = false;
  };

  // A copy of `original`'s subtree under `parent` (staged when parentless); `found` receives the copy of
  // `want`. Refs are recorded in `context` for remapping.
  GameObject& CopyTree(const GameObject& original, Transform* parent, detail::CloneContext& context,
                       const Component* want, Component*& found);

  void RegisterTemplate(std::string key, Template tmpl) { templates_[std::move(key)] = std::move(tmpl); }
  Template FindTemplate(std::string_view key) const {
    auto it = templates_.find(key);
    return it == templates_.end() ? Template() : it->second;
  }

  // --- Scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool IsRegistered(std::string_view name) const;
  Scene LoadNow(const std::string& name, LoadSceneMode mode);
  AsyncOperation QueueLoad(const std::string& name, LoadSceneMode mode);
  AsyncOperation QueueUnload(int handle, std::string name);
  void UnloadNow(int handle);
  SceneData* FindScene(int handle);
  SceneData* FindLoaded(std::string_view name);
  // The active scene, made ("Untitled") when none is loaded.
  SceneData& ActiveSceneForNewObjects();
  int ActiveScene() const { return activeScene_; }
  bool SetActiveScene(int handle);
  std::vector<SceneData*> LoadedScenes();
  SceneData* PersistentScene() { return persistent_.get(); }
  SceneData& EnsurePersistentScene();
  void MoveRootToScene(GameObject& root, int handle);
  // Scenes in load order, then the persistent one.
  std::vector<SceneData*> AllScenes();
  // Calls `f` with each scene in AllScenes' order, without allocating; `f` answers false to stop.
  template <typename F>
  void ForEachScene(F&& f) {
    for (auto& scene : scenes_)
      if (!f(*scene)) return;
    if (persistent_) f(*persistent_);
  }
  // The app-wide container, given built, or given as installers that run into a container this world
  // owns when a scene first needs it (as the boot scene loads, at its holder's turn, before the scene's
  // own bindings). An owned one is disposed at quit, after the scenes' containers.
  void SetAppContainer(di::Container* container) { appContainer_ = container; }
  void SetAppInstallers(std::vector<std::shared_ptr<di::Installer>> installers);
  // Null until set or built.
  di::Container* AppContainer() const { return appContainer_; }
  // Builds the app-wide container from its installers unless there is one; null without either.
  di::Container* EnsureAppContainer();
  // Raised once the app-wide container has been built from its installers.
  Event<di::Container&> appContainerBuilt;

  // Drawn on top of the cameras' picture, in the order added (UI canvas, monitors).
  HookList<DrawList&> overlays;

  Event<Scene, Scene> activeSceneChanged;
  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;

  // --- Frame stages (called by the Player's hooks) ---
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunContainerLateTicks();
  void RunDestroyStage();
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  // Quit sequence: every scene's objects destroyed (callbacks run), then the scene containers disposed.
  void UnloadAllScenes();
  void DisposeContainers();

 private:
  friend class GameObject;
  friend class Transform;
  struct SceneOp {
    enum class Kind { Load, Unload } kind;
    std::string name;
    int handle = 0;
    LoadSceneMode mode = LoadSceneMode::Additive;
    AsyncOperation operation;
  };

  // Recomputes activeInHierarchy below `go` (under a parent that is `parentOn`), collecting the objects
  // that turned on and off; a subtree whose top keeps its state is left as it is.
  static void UpdateActiveInHierarchy(GameObject& go, bool parentOn, std::vector<GameObject*>& woke,
                                      std::vector<GameObject*>& slept);
  void Wake(const std::vector<GameObject*>& objects, const Staging::WakePoint* point = nullptr);
  void Sleep(const std::vector<GameObject*>& objects);
  void WakeComponent(Component& component);
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueStart(Component& component);
  void RunStarts();
  // Calls `call` for the awoken components of `list` that are started and enabled; one whose class
  // leaves `hook` to the default is dropped from the list after its first call.
  template <typename F>
  void RunHook(detail::ComponentList& list, std::uint8_t hook, F&& call);
  // A callback's failure is logged and the others still run, as they always have.
  template <typename F>
  static void Guarded(F&& call) {
    try {
      call();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  void MergePending();
  void DestroyGameObject(GameObject& object);
  void DestroyComponent(Component& component);
  void RemoveRoot(GameObject& root);
  void RunSceneOps();
  void BuildScene(SceneData& scene, const SceneBuilder& builder);
  void BuildSceneContainer(SceneData& scene, Staging& staging);
  void Unload(SceneData& scene, bool disposeContainer);
  SceneData& NewScene(std::string name);

  Player& player_;
  std::vector<std::uint64_t> hookIds_;
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  // Awoken components other than transforms, by (execution order, creation sequence): every one for the
  // application events, and per frame hook those whose class overrides it.
  detail::ComponentList behaviours_;
  detail::ComponentList updates_;
  detail::ComponentList lateUpdates_;
  detail::ComponentList fixedUpdates_;
  // Per class (by its type_info), the frame hooks it was seen to leave to the default.
  std::unordered_map<const std::type_info*, std::uint8_t> unusedHooksByClass_;
  // Components waiting for Start, with their update-order keys taken when queued.
  struct QueuedStart {
    Ref<Component> component;
    int order;
    std::int64_t id;
  };
  std::vector<QueuedStart> startQueue_;
  // A run of starts works in these, kept from run to run so that starting components allocates nothing
  // once they have room.
  struct StartKey {
    int order;
    std::int64_t id;
    std::size_t index;
  };
  std::vector<QueuedStart> startBatch_;
  std::vector<StartKey> startKeys_;
  // The storage an object's teardown works in, kept between calls so that it does not allocate each time.
  // A teardown reached from inside another one works in its own.
  std::vector<GameObject*> dyingObjects_;
  std::vector<Component*> dyingComponents_;
  int destroyDepth_ = 0;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Staging*> staging_;
  std::uint64_t sequence_ = 0;

  // Declared before the scenes, whose containers are its children, so that it goes after them.
  std::unique_ptr<di::Container> ownAppContainer_;
  std::vector<std::shared_ptr<di::Installer>> appInstallers_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::map<std::string, Template, std::less<>> templates_;
  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::unique_ptr<SceneData> persistent_;
  // Kept after the quit-time unload until the containers are disposed.
  std::vector<std::unique_ptr<SceneData>> unloadedAtQuit_;
  int activeScene_ = 0;
  int nextSceneHandle_ = 0;
  std::vector<SceneOp> sceneOps_;
  di::Container* appContainer_ = nullptr;
  bool tearingDown_ = false;
};

}  // namespace engine
