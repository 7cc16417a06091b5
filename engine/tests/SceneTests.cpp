/*
 * Checks the life of scenes: how registered builders create objects, when those are injected,
 * woken and started, and how unloading or quitting takes them down. Components, services and
 * installers defined here write to a shared journal, whose order is what many of the tests
 * compare. Loading with LoadScene happens inside the call, whereas the async variants act when the
 * next frame runs, so those tests request, run one frame and then check. A second group lets the
 * first scene build the app-wide container from installers, and the last tests cover layer names
 * and numbers.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/IDisposable.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace scene_tests {

using engine::Component;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::SceneContainerHolder;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

using Journal = std::vector<std::string>;

// Keeps the given order, because the tests compare the order of root objects as well as their
// names.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (auto* go : objects) names.push_back(go->name());
  return names;
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (Scene s : SceneManager::GetLoadedScenes()) names.push_back(s.name());
  return names;
}

// A service the game scene's container binds; it records its disposal.
struct Economy : engine::IDisposable {
  explicit Economy(Journal& journal) : journal(&journal) {}
  void Dispose() override { journal->push_back("Economy.Dispose"); }
  Journal* journal;
};

class EconomyInstaller : public engine::di::Installer {
 public:
  explicit EconomyInstaller(Journal& journal) : journal_(journal) {}
  void InstallBindings(engine::di::Container& c) override {
    // Bound under its own type, which Shop asks for, and as IDisposable. The unload tests expect
    // the scene's container to dispose it.
    c.Bind<Economy, engine::IDisposable>().FromInstance(std::make_shared<Economy>(journal_));
  }

 private:
  Journal& journal_;
};

// A scene-placed component injected before it wakes.
class Shop : public Component {
 public:
  explicit Shop(Journal& journal) : journal_(&journal) {}
  // Called with the resolved service through the InjectMethod alias below, before Awake runs.
  // Awake may therefore rely on the service being set.
  void Construct(std::shared_ptr<Economy> economy) {
    economy_ = std::move(economy);
    journal_->push_back("Shop.Construct");
  }
  using InjectMethod = engine::di::Method<&Shop::Construct>;
  std::shared_ptr<Economy> economy_;

 protected:
  // The text tells whether injection came before waking; the "empty" form would reveal the wrong
  // order.
  void Awake() override { journal_->push_back(economy_ ? "Shop.Awake(injected)" : "Shop.Awake(empty)"); }
  void OnDestroy() override { journal_->push_back("Shop.OnDestroy"); }

 private:
  Journal* journal_;
};

// Writes its lifecycle callbacks under a label, so that several instances can share one journal.
class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

 protected:
  void Awake() override { journal_->push_back(label_ + ".Awake"); }
  void Start() override { journal_->push_back(label_ + ".Start"); }
  void OnDisable() override { journal_->push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { journal_->push_back(label_ + ".OnDestroy"); }

 private:
  Journal* journal_;
  std::string label_;
};

// Makes visible when a container holder wakes. Its Awake does nothing but write to the journal and
// the scene's container is built all the same, so the build does not depend on Awake.
class HolderProbe : public SceneContainerHolder {
 public:
  explicit HolderProbe(Journal& journal) : journal_(&journal) {}

 protected:
  void Awake() override { journal_->push_back("Holder.Awake"); }

 private:
  Journal* journal_;
};

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::SetAppContainer(&app);
    // Registering only stores the builder. Its objects are created when a load runs it, and roots
    // made there belong to the scene being built, even if another scene is active.
    SceneManager::RegisterScene(
        "Scn_Bootstrap", [this](Scene) { GameObject::Create("App").AddComponent<Recorder>(journal, "App"); });
    SceneManager::RegisterScene("Scn_Game", [this](Scene) {
      GameObject& root = GameObject::Create("Game");
      GameObject& shop = GameObject::Create("Shop", &root.transform());
      shop.AddComponent<Shop>(journal);
      // The holder sits after the shop in the tree and still wakes first.
      auto& holder = GameObject::Create("Context").AddComponent<HolderProbe>(journal);
      holder.installers.push_back(std::make_shared<EconomyInstaller>(journal));
      GameObject::Create("Board").AddComponent<Recorder>(journal, "Board");
    });
  }

  Harness h;
  engine::di::Container app;
  Journal journal;
};

TEST_F(Scenes, AdditiveLoadBuildsInjectsAndWakesAtTheNextUpdateStage) {
  // Loads inside the call, so App wakes here. Its Start waits for the first frame and thus comes
  // after the Awake calls of the game scene, which loads earlier in that frame.
  SceneManager::LoadScene("Scn_Bootstrap");
  auto op = SceneManager::LoadSceneAsync("Scn_Game", LoadSceneMode::Additive);
  // No frame has this number, so it would reveal a callback that never ran.
  int completedAtFrame = -1;
  op.OnCompleted([&] { completedAtFrame = engine::Time::frameCount(); });
  // The request alone changes nothing: until the next frame the scene cannot even be found by
  // name.
  EXPECT_FALSE(op.isDone());
  EXPECT_FALSE(SceneManager::GetSceneByName("Scn_Game").IsValid());

  h.RunFrames(1);

  ASSERT_TRUE(op.isDone());
  EXPECT_EQ(completedAtFrame, 1);
  const Scene game = SceneManager::GetSceneByName("Scn_Game");
  ASSERT_TRUE(game.isLoaded());
  // Shop is missing because it is a child of Game, not a root.
  EXPECT_THAT(Names(game.GetRootObjects()), ElementsAre("Game", "Context", "Board"));
  EXPECT_EQ(game.rootCount(), 3);
  EXPECT_THAT(SceneNames(), ElementsAre("Scn_Bootstrap", "Scn_Game"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Bootstrap")
      << "an additive load leaves the active scene";
  // The load runs first in the update stage; Start of everything waiting follows.
  EXPECT_THAT(journal, ElementsAre("App.Awake", "Shop.Construct", "Holder.Awake", "Shop.Awake(injected)",
                                   "Board.Awake", "App.Start", "Board.Start"));
  EXPECT_NE(game.container(), &app) << "the holder gave the scene its own container";
  EXPECT_EQ(game.container()->Parent(), &app);
}

TEST_F(Scenes, UnloadDestroysTheScenesObjectsAndDisposesItsContainer) {
  SceneManager::LoadScene("Scn_Bootstrap");
  // No mode is given, and the bootstrap scene is still loaded at the end of this test: the async
  // load is additive by default.
  SceneManager::LoadSceneAsync("Scn_Game");
  h.RunFrames(1);
  // A Ref becomes false once its object is destroyed, so it can be tested after the unload, when a
  // plain pointer would dangle.
  Ref<GameObject> board(SceneManager::GetSceneByName("Scn_Game").GetRootObjects().back());
  journal.clear();

  auto op = SceneManager::UnloadSceneAsync("Scn_Game");
  h.RunFrames(1);

  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(board);
  EXPECT_FALSE(SceneManager::GetSceneByName("Scn_Game").IsValid());
  EXPECT_THAT(SceneNames(), ElementsAre("Scn_Bootstrap"));
  // Objects go first, in hierarchy order, and the container last, so a component can still use its
  // injected services in OnDestroy. Shop does not record OnDisable, hence its single entry.
  EXPECT_THAT(journal,
              ElementsAre("Shop.OnDestroy", "Board.OnDisable", "Board.OnDestroy", "Economy.Dispose"));

  journal.clear();
  // With nothing to unload, the operation must still finish, or code awaiting it would wait
  // forever.
  auto again = SceneManager::UnloadSceneAsync("Scn_Game");
  h.RunFrames(1);
  EXPECT_TRUE(again.isDone()) << "a scene that is not loaded is left alone";
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Scenes, AwaitingALoadResumesOnceTheSceneIsUsable) {
  std::string seen;
  // The closure needs a name that outlives the task: a coroutine lambda reads its captures through
  // the closure object, and a temporary one would be gone when the coroutine resumes.
  auto flow = [&]() -> engine::Task<> {
    co_await SceneManager::LoadSceneAsync("Scn_Game");
    seen = SceneManager::GetSceneByName("Scn_Game").GetRootObjects().front()->name();
  };
  auto task = flow();
  // Still suspended, since the load has not run yet. The name is read after resumption, when the
  // scene's roots must already exist.
  EXPECT_TRUE(seen.empty());
  h.RunFrames(1);
  EXPECT_EQ(seen, "Game");
}

TEST_F(Scenes, SingleLoadReplacesTheOtherScenesAndBecomesActive) {
  std::vector<std::pair<std::string, std::string>> changes;
  SceneManager::activeSceneChanged().Subscribe(
      [&](Scene from, Scene to) { changes.emplace_back(from.name(), to.name()); });
  SceneManager::LoadScene("Scn_Bootstrap");
  SceneManager::LoadSceneAsync("Scn_Game", LoadSceneMode::Single);
  h.RunFrames(1);

  EXPECT_THAT(SceneNames(), ElementsAre("Scn_Game"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Game");
  ASSERT_FALSE(changes.empty());
  // Only the last change is checked, as loading the bootstrap scene may have added entries of its
  // own.
  EXPECT_EQ(changes.back().second, "Scn_Game");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "App.OnDestroy"), journal.end());
}

TEST_F(Scenes, ActiveSceneReceivesParentlessObjectsAndUnloadMovesItOn) {
  SceneManager::LoadScene("Scn_Bootstrap");
  SceneManager::LoadScene("Scn_Game", LoadSceneMode::Additive);
  const Scene game = SceneManager::GetSceneByName("Scn_Game");
  EXPECT_TRUE(SceneManager::SetActiveScene(game));
  EXPECT_FALSE(SceneManager::SetActiveScene(Scene())) << "only loaded scenes";
  // A parentless object created outside a builder goes to the active scene, which is now the game
  // scene.
  EXPECT_EQ(GameObject::Create("spawned").scene(), game);

  SceneManager::UnloadSceneAsync(game);
  h.RunFrames(1);
  // The active scene was the one unloaded, so the role passes to the scene that remains.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Bootstrap");
}

TEST_F(Scenes, PersistentObjectsSurviveUnloadsAndAreListedLast) {
  SceneManager::LoadScene("Scn_Bootstrap");
  // Hides the fixture's container of the same name for the rest of this test.
  GameObject& app = *SceneManager::GetSceneByName("Scn_Bootstrap").GetRootObjects().front();
  GameObject& pools = GameObject::Create("Pools");
  GameObject& pooled = GameObject::Create("_PoolStorage_Tile", &pools.transform());
  Object::DontDestroyOnLoad(pooled);  // the whole root moves
  // Moved after the pools, so it is listed after them in the persistent scene although it was
  // created earlier.
  Object::DontDestroyOnLoad(app);
  // The single load destroys what is left in the scene it replaces; this Ref tells whether the
  // pools escaped that.
  Ref<GameObject> keep(pools);

  SceneManager::LoadSceneAsync("Scn_Game", LoadSceneMode::Single);
  h.RunFrames(1);

  ASSERT_TRUE(keep);
  const Scene persistent = SceneManager::GetPersistentScene();
  EXPECT_EQ(persistent.name(), "DontDestroyOnLoad");
  EXPECT_EQ(pooled.scene(), persistent);
  EXPECT_THAT(Names(persistent.GetRootObjects()), ElementsAre("Pools", "App"));
  EXPECT_THAT(SceneNames(), ElementsAre("Scn_Game")) << "the persistent scene is not a loaded scene";
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Game");
}

TEST_F(Scenes, FindObjectsOfTypeWalksScenesInLoadOrderThenHierarchy) {
  SceneManager::LoadScene("Scn_Bootstrap");
  SceneManager::LoadScene("Scn_Game", LoadSceneMode::Additive);
  // The bootstrap scene is still active after the additive load, so this object becomes its last
  // root and comes before Board in the full list.
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.AddComponent<Recorder>(journal, "Hidden");
  hidden.SetActive(false);
  // Given a component, the call moves the object that carries it. The persistent scene is searched
  // after the loaded ones, which puts Keeper last.
  Object::DontDestroyOnLoad(GameObject::Create("Keeper").AddComponent<Recorder>(journal, "Keeper"));

  auto names = [](const std::vector<Recorder*>& found) {
    std::vector<std::string> out;
    for (auto* r : found) out.push_back(r->name());
    return out;
  };
  // Inactive objects are left out unless the argument asks for them; that is why Hidden appears
  // only in the second search.
  EXPECT_THAT(names(Object::FindObjectsOfType<Recorder>()), ElementsAre("App", "Board", "Keeper"));
  EXPECT_THAT(names(Object::FindObjectsOfType<Recorder>(true)),
              ElementsAre("App", "Hidden", "Board", "Keeper"));
  EXPECT_EQ(Object::FindObjectOfType<Shop>()->name(), "Shop");
  EXPECT_EQ(Object::FindObjectOfType<HolderProbe>(),
            SceneContainerHolder::ForScene(SceneManager::GetSceneByName("Scn_Game")));

  // A bare name also matches below the root level, while a path with a slash goes through the
  // named parent.
  EXPECT_EQ(GameObject::Find("Shop")->name(), "Shop");
  EXPECT_EQ(GameObject::Find("Game/Shop")->name(), "Shop");
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "active objects only";

  const Scene game = SceneManager::GetSceneByName("Scn_Game");
  // The name picks the root and the type is then looked up on it: Board carries a Recorder, Game
  // does not.
  EXPECT_NE(game.FindRootComponent<Recorder>("Board"), nullptr);
  EXPECT_EQ(game.FindRootComponent<Recorder>("Game"), nullptr);
}

TEST_F(Scenes, QuitUnloadsEveryObjectThenDisposesTheSceneContainers) {
  SceneManager::LoadScene("Scn_Game");
  journal.clear();
  // Quitting is only queued here; the teardown happens when the next frame runs, in the same order
  // as for an unload.
  h.player().QueueQuit();
  h.RunFrames(1);
  EXPECT_THAT(journal,
              ElementsAre("Shop.OnDestroy", "Board.OnDisable", "Board.OnDestroy", "Economy.Dispose"));
}

TEST_F(Scenes, TemplatesMadeWhileASceneBuildsWakeWithTheSceneAfterItsInjection) {
  engine::Template view("ShopView", [this](GameObject& root) { root.AddComponent<Shop>(journal); });
  SceneManager::RegisterScene("Scn_Fight", [&](Scene) {
    // Runs before the holder has been created. The clone's Awake is held back until the scene is
    // built, so that injection and the holder come first; waking it here would log
    // "Shop.Awake(empty)".
    engine::Instantiate(view);
    auto& holder = GameObject::Create("Context").AddComponent<HolderProbe>(journal);
    holder.installers.push_back(std::make_shared<EconomyInstaller>(journal));
  });
  SceneManager::LoadScene("Scn_Fight");
  EXPECT_THAT(journal, ElementsAre("Shop.Construct", "Holder.Awake", "Shop.Awake(injected)"));
  EXPECT_THAT(Names(SceneManager::GetSceneByName("Scn_Fight").GetRootObjects()),
              ElementsAre("ShopView(Clone)", "Context"));
}

TEST_F(Scenes, AnUnregisteredSceneIsReportedAndLoadsNothing) {
  engine::LogCapture log;
  auto op = SceneManager::LoadSceneAsync("Scn_Raid");
  h.RunFrames(1);
  // The operation completes even though the load failed, so an awaiter goes on. Callers have to
  // check the scene itself to learn the outcome.
  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(SceneManager::GetSceneByName("Scn_Raid").IsValid());
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "[SceneManager] Scene 'Scn_Raid' couldn't be loaded because it has not been registered."));
}

// A service of the app-wide container; it records its creation and disposal.
struct Wallet : engine::IDisposable {
  // Inside the constructor the parameter hides the member of the same name: the pointer is set
  // from it, and the entry is written through the reference.
  explicit Wallet(Journal& journal) : journal(&journal) { journal.push_back("Wallet.Construct"); }
  void Dispose() override { journal->push_back("Wallet.Dispose"); }
  Journal* journal;
};

class WalletInstaller : public engine::di::Installer {
 public:
  explicit WalletInstaller(Journal& journal) : journal_(journal) {}
  void InstallBindings(engine::di::Container& c) override {
    journal_.push_back("Wallet.Install");
    // NonLazy has the wallet created as part of the container's build although nobody asks for it,
    // and AsSingle keeps it to one instance. The factory uses the installer's journal through
    // `this`, so the installer must still exist when the factory runs.
    c.Bind<Wallet, engine::IDisposable>()
        .FromMethod([this] { return std::make_shared<Wallet>(journal_); })
        .AsSingle()
        .NonLazy();
  }

 private:
  Journal& journal_;
};

// Ordered before the scene's container holder: it wakes while nothing is built and watches the build.
class BuildWatcher : public Component {
 public:
  static constexpr int kExecutionOrder = SceneContainerHolder::kExecutionOrder - 1;
  explicit BuildWatcher(Journal& journal) : journal_(&journal) {}

 protected:
  void Awake() override {
    journal_->push_back(SceneManager::AppContainer() ? "Watcher.Awake(app built)"
                                                     : "Watcher.Awake(nothing built)");
    // The holder is on the same object and is found through its base type. It exists by now but
    // has not built anything, so subscribing here is early enough for both events.
    auto* holder = GetComponent<SceneContainerHolder>();
    holder->InstallFinished.Subscribe([this] { journal_->push_back("Holder.InstallFinished"); });
    holder->ResolveFinished.Subscribe([this] { journal_->push_back("Holder.ResolveFinished"); });
  }

 private:
  Journal* journal_;
};

TEST(AppContainerFromInstallers, TheFirstSceneBuildsItAtItsHoldersTurnAndQuitDisposesItAfterTheScenes) {
  Harness h;
  Journal journal;
  int built = 0;
  SceneManager::appContainerBuilt().Subscribe([&](engine::di::Container& app) {
    ++built;
    // A wallet binding at this point shows that the event is raised after the installers have run.
    journal.push_back(app.HasBinding<Wallet>() ? "AppContainerBuilt" : "AppContainerBuilt(empty)");
  });
  SceneManager::RegisterScene("Scn_Bootstrap", [&](Scene) {
    auto& context = GameObject::Create("Context");
    context.AddComponent<BuildWatcher>(journal);
    auto& holder = context.AddComponent<HolderProbe>(journal);
    holder.installers.push_back(std::make_shared<EconomyInstaller>(journal));
    GameObject::Create("Shop").AddComponent<Shop>(journal);
  });
  SceneManager::RegisterScene(
      "Scn_Game", [&](Scene) { GameObject::Create("Board").AddComponent<Recorder>(journal, "Board"); });

  // No app container is set beforehand; the installers are passed along instead. The watcher wakes
  // before anything is built, then the holder's turn brings the app container, the scene's own
  // container, injection and the remaining Awake calls, in that order.
  h.BootScene("Scn_Bootstrap", {std::make_shared<WalletInstaller>(journal)});
  EXPECT_THAT(journal, ElementsAre("Watcher.Awake(nothing built)", "Wallet.Install", "Wallet.Construct",
                                   "AppContainerBuilt", "Holder.InstallFinished", "Holder.ResolveFinished",
                                   "Shop.Construct", "Holder.Awake", "Shop.Awake(injected)"));
  engine::di::Container* app = h.AppContainer();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(SceneManager::GetSceneByName("Scn_Bootstrap").container()->Parent(), app);

  // Later scenes use the same container.
  SceneManager::LoadScene("Scn_Game", LoadSceneMode::Additive);
  EXPECT_EQ(built, 1);
  // This scene has no holder, so it gets no container of its own and uses the app-wide one
  // directly.
  EXPECT_EQ(SceneManager::GetSceneByName("Scn_Game").container(), app);

  journal.clear();
  h.player().QueueQuit();
  h.RunFrames(1);
  // Containers are disposed after the objects of all scenes, and the scene's before its parent. A
  // scene service can therefore still rely on app-wide services while it is being disposed.
  EXPECT_THAT(journal, ElementsAre("Shop.OnDestroy", "Board.OnDisable", "Board.OnDestroy", "Economy.Dispose",
                                   "Wallet.Dispose"));
}

class UnreadableSettingsInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container&) override {
    throw engine::InvalidOperation("[Settings] keys.json is not a JSON object.");
  }
};

TEST(AppContainerFromInstallers, OneThatCannotBeBuiltIsLoggedAndEndsTheRunWithAFailureStatus) {
  Harness h;
  engine::LogCapture log;
  int built = 0;
  SceneManager::appContainerBuilt().Subscribe([&](engine::di::Container&) { ++built; });
  // Has no holder and nothing to inject, so building the app container is the only step that can
  // fail. The failure is still reported as one of injecting this scene.
  SceneManager::RegisterScene("Scn_Bootstrap", [](Scene) { GameObject::Create("Context"); });
  h.BootScene("Scn_Bootstrap", {std::make_shared<UnreadableSettingsInstaller>()});
  // The exception did not escape from booting the scene. The extra frames show that the run ends
  // without a second attempt, which would log the error again.
  h.RunFrames(3);
  EXPECT_TRUE(h.player().HasQuit());
  EXPECT_EQ(h.player().ExitCode(), 1);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
  EXPECT_TRUE(
      log.ContainsPart("[SceneManager] Injecting scene 'Scn_Bootstrap' failed: InvalidOperationException: "
                       "[Settings] keys.json is not a JSON object."))
      << log.Dump();
}

TEST(LayerNames, BuiltInAndProjectLayersByNameAndNumber) {
  // Layer names are global state, so they are reset before and after to keep other tests
  // unaffected.
  engine::LayerMask::ResetNames();
  engine::LayerMask::SetLayerName(8, "TopCharacter");
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("TopCharacter"), 8);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(engine::LayerMask::LayerToName(8), "TopCharacter");
  // A number beyond the 32 layers yields an empty name instead of an error.
  EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
  // Bits 0 and 8 give 1 + 256 = 257. The unknown name adds no bit, although NameToLayer returns -1
  // for it.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "TopCharacter", "Nope"}), (1 << 0) | (1 << 8));
  // Layer 2 is "Ignore Raycast", which the default raycast mask leaves out.
  EXPECT_FALSE(engine::LayerMask(engine::LayerMask::kDefaultRaycastLayers).Contains(2));
  engine::LayerMask::ResetNames();
  EXPECT_EQ(engine::LayerMask::NameToLayer("TopCharacter"), -1);
}

TEST(LayerNames, LayerIsPerObjectAndNotRecursive) {
  Harness h;
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent.transform());
  parent.SetLayer(8);
  EXPECT_EQ(parent.layer(), 8);
  EXPECT_EQ(child.layer(), 0);
  EXPECT_TRUE(parent.CompareTag("Untagged"));
  // Valid layers are 0 to 31, one bit each in a 32-bit mask. A number outside that range is
  // ignored and the layer stays at 8.
  parent.SetLayer(32);
  EXPECT_EQ(parent.layer(), 8);
}

}  // namespace scene_tests
