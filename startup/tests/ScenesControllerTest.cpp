#include "startup/ScenesController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/Harness.h"

namespace scenes_controller_test {

using engine::SceneManager;
using ::testing::ElementsAre;
using testing_support::Harness;

// Makes labels ready only when the test says so, and records what it was asked.
class GatedDemandLoader final : public IDemandLoader {
 public:
  // Returns once the gate opens and loads nothing itself, so its entry in the record means that
  // only readiness was asked for.
  engine::Task<> EnsureReadyAsync(std::vector<std::string> labels) override {
    asked.push_back("ensure:" + Join(labels));
    co_await gate.Task();
  }
  // The request is recorded at once, but the load starts only after the gate opens. A test can
  // therefore see the request while the scene is still not loaded. A failure inside loadAsync
  // passes on to the awaiting caller.
  engine::Task<> LoadGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> loadAsync) override {
    asked.push_back("guarded:" + Join(labels));
    co_await gate.Task();
    co_await loadAsync();
  }
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> openAsync) override {
    asked.push_back("open:" + Join(labels));
    co_await gate.Task();
    co_await openAsync();
  }
  // The predicate is left unnamed and is not consulted: once the gate opens, open runs whatever
  // the predicate would say.
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()>,
                                         std::function<void()> open) override {
    asked.push_back("ready-open:" + Join(labels));
    co_await gate.Task();
    open();
  }
  static std::string Join(const std::vector<std::string>& labels) {
    std::string text;
    // The comma goes in only once there is text before it, so {"a", "b"} becomes "a,b" and an
    // empty list gives an empty text.
    for (const auto& l : labels) text += (text.empty() ? "" : ",") + l;
    return text;
  }

  // One gate serves all the calls above. Once it is set, later calls pass straight through it, so
  // a test that wants a second wait must put a new source here.
  engine::TaskCompletionSource<> gate;
  // Entries are "kind:label,label" in call order; the kind tells which method was used.
  std::vector<std::string> asked;
};

// Counts rather than answering yes or no, so that a scene loaded twice by mistake shows up as 2.
int LoadedCount(const std::string& name) {
  int n = 0;
  for (auto scene : SceneManager::GetLoadedScenes()) n += scene.name() == name;
  return n;
}

// Gives one flag per root object of the scene, so the result also shows how many roots there are:
// Scn_Fight has two, Scn_Raid one.
std::vector<bool> RootsActive(const std::string& name) {
  std::vector<bool> active;
  for (auto* root : SceneManager::GetSceneByName(name).GetRootObjects()) active.push_back(root->activeSelf());
  return active;
}

// Each test gets a loaded boot scene and a fresh controller that has loaded nothing yet. The
// harness is declared first, so it exists before the constructor body uses the engine and outlives
// the controller.
class ScenesControllerTest : public ::testing::Test {
 protected:
  ScenesControllerTest() {
    // The first text of each entry is the key that the references below use, and the third is the
    // scene name, so "scene_game" leads to Scn_Game. Scn_Bootstrap has no entry and can be loaded
    // only by name.
    ContentCatalog::SetCurrent(
        ContentCatalog({{"scene_game", ContentCatalog::Kind::Scene, "Scn_Game", {}, 0, {}},
                        {"scene_fight", ContentCatalog::Kind::Scene, "Scn_Fight", {}, 0, {}},
                        {"scene_raid", ContentCatalog::Kind::Scene, "Scn_Raid", {}, 0, {}}}));
    // Registering only stores the function that fills the scene; its objects are created when the
    // scene is loaded.
    SceneManager::RegisterScene("Scn_Bootstrap", [](engine::Scene) { engine::GameObject::Create("Boot"); });
    SceneManager::RegisterScene("Scn_Game", [](engine::Scene) { engine::GameObject::Create("Board"); });
    SceneManager::RegisterScene("Scn_Fight", [](engine::Scene) {
      engine::GameObject::Create("FightRoot");
      engine::GameObject::Create("FightCamera");
    });
    SceneManager::RegisterScene("Scn_Raid", [](engine::Scene) { engine::GameObject::Create("RaidRoot"); });
    // Loaded straight through SceneManager before the controller exists, so the controller holds
    // no content handle for it.
    SceneManager::LoadScene("Scn_Bootstrap");
    references->AppTemplate = AssetReference("app");
    references->GameScene = AssetReference("scene_game");
    references->GameRootTemplate = AssetReference("game_root");
    references->FightScene = AssetReference("scene_fight");
    references->RaidScene = AssetReference("scene_raid");
    controller = std::make_unique<ScenesController>(references, demand);
    // All four events go into one list, so tests can check their order across scenes and also that
    // an event did not occur.
    controller->OnFightSceneActivated.Subscribe([this] { events.push_back("fight+"); });
    controller->OnFightSceneDeactivated.Subscribe([this] { events.push_back("fight-"); });
    controller->OnRaidSceneActivated.Subscribe([this] { events.push_back("raid+"); });
    controller->OnRaidSceneDeactivated.Subscribe([this] { events.push_back("raid-"); });
  }
  ~ScenesControllerTest() override { ContentCatalog::SetCurrent(std::nullopt); }

  // Frames must run before Result is read, because the loads need them to finish. The failed-load
  // test waits by itself and looks at the task's state instead.
  void Await(engine::Task<> task) {
    h.RunUntil([&] { return task.IsCompleted(); });
    task.Result();
  }

  Harness h;
  std::shared_ptr<SceneContentReferences> references = std::make_shared<SceneContentReferences>();
  std::shared_ptr<GatedDemandLoader> demand = std::make_shared<GatedDemandLoader>();
  std::unique_ptr<ScenesController> controller;
  std::vector<std::string> events;
};

TEST_F(ScenesControllerTest, ContentSceneLoadsAdditivelyOnceForConcurrentCallers) {
  int callbacks = 0;
  auto first = controller->LoadSceneAdditiveAsync("Scn_Game", [&] { ++callbacks; });
  // Made before any frame is run for the first call, so it meets a load still under way and has to
  // join it.
  auto second = controller->LoadSceneAdditiveAsync("Scn_Game", [&] { ++callbacks; });
  Await(first);
  Await(second);

  EXPECT_EQ(LoadedCount("Scn_Game"), 1) << "both callers awaited the same load";
  EXPECT_TRUE(controller->IsSceneLoaded("Scn_Bootstrap")) << "additive: the boot scene stays";
  // The load is shared but the callbacks are not: each caller's own callback runs once.
  EXPECT_EQ(callbacks, 2);
}

TEST_F(ScenesControllerTest, LoadGameSceneMakesItActiveAndLoadsItOnlyOnce) {
  engine::LogCapture log;
  controller->Initialize();
  Await(controller->LoadGameScene());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Game");
  EXPECT_TRUE(log.Contains("<b>ScenesController:</b> OnSceneChanged 'Scn_Bootstrap' -> 'Scn_Game'"))
      << log.Dump();

  // Moves the active scene away by hand, so the second LoadGameScene has something to change. It
  // must activate the scene that is already loaded, which the count of 1 confirms.
  SceneManager::SetActiveScene(SceneManager::GetSceneByName("Scn_Bootstrap"));
  Await(controller->LoadGameScene());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Scn_Game");
  EXPECT_EQ(LoadedCount("Scn_Game"), 1);

  controller->Dispose();
  // The earlier switches left matching lines in the log, so it is cleared before checking that the
  // next switch adds none.
  log.Clear();
  SceneManager::SetActiveScene(SceneManager::GetSceneByName("Scn_Bootstrap"));
  EXPECT_FALSE(log.ContainsPart("OnSceneChanged")) << "disposed: no longer listening";
}

TEST_F(ScenesControllerTest, UnloadsTheBootSceneByNameAndContentScenesThroughTheirHandle) {
  // With Scn_Game loaded first, the boot scene is not the only one when it is unloaded.
  Await(controller->LoadSceneAdditiveAsync("Scn_Game"));
  bool called = false;
  Await(controller->UnLoadSceneAsync("Scn_Bootstrap", [&] { called = true; }));
  EXPECT_FALSE(controller->IsSceneLoaded("Scn_Bootstrap"));
  EXPECT_TRUE(called);

  Await(controller->UnLoadSceneAsync("Scn_Game"));
  EXPECT_FALSE(controller->IsSceneLoaded("Scn_Game"));
  // The handle is gone with the unload: a new load goes through the content again.
  Await(controller->LoadSceneAdditiveAsync("Scn_Game"));
  EXPECT_EQ(LoadedCount("Scn_Game"), 1);

  // A scene that is not loaded is left alone, and the callback still runs.
  called = false;
  Await(controller->UnLoadSceneAsync("Scn_Raid", [&] { called = true; }));
  EXPECT_TRUE(called);
}

TEST_F(ScenesControllerTest, FightSceneIsShownAndHiddenThroughItsRootsWithItsEvents) {
  // Hiding a fight scene that was never loaded still reports it.
  controller->SetFightSceneInactive();
  EXPECT_THAT(events, ElementsAre("fight-"));
  EXPECT_FALSE(controller->IsFightSceneActive());

  // The gate is never opened in this test, so showing the fight scene does not wait for the demand
  // loader. There is no task to await here; the test runs frames until the scene reports itself
  // active.
  controller->SetFightSceneActive();
  h.RunUntil([&] { return controller->IsFightSceneActive(); });
  EXPECT_THAT(events, ElementsAre("fight-", "fight+"));
  EXPECT_THAT(RootsActive("Scn_Fight"), ElementsAre(true, true));

  // Preloading a shown fight scene leaves it shown.
  Await(controller->PreloadFightSceneAsync());
  EXPECT_THAT(RootsActive("Scn_Fight"), ElementsAre(true, true));

  controller->SetFightSceneInactive();
  EXPECT_FALSE(controller->IsFightSceneActive());
  EXPECT_THAT(RootsActive("Scn_Fight"), ElementsAre(false, false));
  EXPECT_TRUE(controller->IsSceneLoaded("Scn_Fight")) << "hidden, never unloaded";

  controller->SetFightSceneActive();
  // No frame is run between the call and this check, so showing a loaded scene must take effect
  // within the call.
  EXPECT_TRUE(controller->IsFightSceneActive()) << "already loaded: shown at once";
  EXPECT_THAT(RootsActive("Scn_Fight"), ElementsAre(true, true));
  // Four entries for four calls that hide or show; the preload in between added none.
  EXPECT_THAT(events, ElementsAre("fight-", "fight+", "fight-", "fight+"));
  EXPECT_EQ(LoadedCount("Scn_Fight"), 1);
}

// A preload that has to load the scene itself leaves both roots inactive and raises no event,
// since nothing was shown or hidden for a listener.
TEST_F(ScenesControllerTest, PreloadedFightSceneIsLoadedHidden) {
  Await(controller->PreloadFightSceneAsync());
  EXPECT_TRUE(controller->IsSceneLoaded("Scn_Fight"));
  EXPECT_THAT(RootsActive("Scn_Fight"), ElementsAre(false, false));
  EXPECT_FALSE(controller->IsFightSceneActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(ScenesControllerTest, RaidSceneWaitsForItsContentLabelsEachTime) {
  auto show = controller->SetRaidSceneActive();
  // With the gate closed, running more frames changes nothing: the scene load itself sits behind
  // the gate, not just the showing.
  h.RunFrames(5);
  EXPECT_FALSE(show.IsCompleted());
  EXPECT_FALSE(controller->IsSceneLoaded("Scn_Raid"));
  demand->gate.TrySetResult();
  Await(show);
  EXPECT_TRUE(controller->IsRaidSceneActive());
  EXPECT_THAT(RootsActive("Scn_Raid"), ElementsAre(true));

  controller->SetRaidSceneInactive();
  EXPECT_THAT(RootsActive("Scn_Raid"), ElementsAre(false));

  // Loaded already: the labels are still made ready before the scene is shown.
  demand->gate = engine::TaskCompletionSource<>();
  // Needs the fresh gate set above; with the old one, already completed, this call would not wait
  // and the check below would fail.
  auto again = controller->SetRaidSceneActive();
  h.RunFrames(2);
  EXPECT_FALSE(controller->IsRaidSceneActive());
  demand->gate.TrySetResult();
  Await(again);
  EXPECT_TRUE(controller->IsRaidSceneActive());
  // The first show loads the scene inside the guarded call. The second finds it loaded, so it asks
  // only for readiness, with the same labels.
  EXPECT_THAT(demand->asked,
              ElementsAre("guarded:feature_fight,fighters_common", "ensure:feature_fight,fighters_common"));
  EXPECT_THAT(events, ElementsAre("raid+", "raid-", "raid+"));
}

TEST_F(ScenesControllerTest, WithoutUsableReferencesScenesLoadByName) {
  // Covers both a missing references object and one whose references are all unset; either way the
  // name is all the controller has to go on.
  for (auto refs : {std::shared_ptr<SceneContentReferences>(), std::make_shared<SceneContentReferences>()}) {
    ContentCatalog::SetCurrent(ContentCatalog());  // the content knows no scene at all
    ScenesController byName(refs, demand);
    Await(byName.LoadSceneAdditiveAsync("Scn_Fight"));
    EXPECT_TRUE(byName.IsSceneLoaded("Scn_Fight"));
    // Also readies the next round, which must start with Scn_Fight not loaded.
    Await(byName.UnLoadSceneAsync("Scn_Fight"));
    EXPECT_FALSE(byName.IsSceneLoaded("Scn_Fight"));
  }
}

TEST_F(ScenesControllerTest, FailedContentLoadReachesTheCallerWithoutTheCallbackAndIsRetried) {
  ContentCatalog::SetCurrent(ContentCatalog());  // the reference's key is unknown to the content
  bool called = false;
  auto task = controller->LoadSceneAdditiveAsync("Scn_Game", [&] { called = true; });
  // Await is not used, because the failure is the expected outcome and is examined on the task.
  h.RunUntil([&] { return task.IsCompleted(); });
  EXPECT_TRUE(task.IsFailed());
  static_cast<void>(task.Exception());
  EXPECT_FALSE(called);

  ContentCatalog::SetCurrent(
      ContentCatalog({{"scene_game", ContentCatalog::Kind::Scene, "Scn_Game", {}, 0, {}}}));
  // The same controller is used again, so it must not keep the failed load and hand it to later
  // callers.
  Await(controller->LoadSceneAdditiveAsync("Scn_Game"));
  EXPECT_TRUE(controller->IsSceneLoaded("Scn_Game"));
}

}  // namespace scenes_controller_test
