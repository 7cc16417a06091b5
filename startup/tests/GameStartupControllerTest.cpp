#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "board/Game.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Template.h"
#include "startup/GameStartupController.h"
#include "startup/foundation/IScenesController.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"

namespace game_startup_controller_test {

using engine::GameObject;
using engine::SceneManager;
using testing_support::Harness;

// Loads whatever builder the test registered as "Scn_Game"; nothing when `loads` is false.
class GameSceneLoader : public IScenesController {
 public:
  bool IsFightSceneActive() const override { return false; }
  bool IsRaidSceneActive() const override { return false; }
  bool IsSceneLoaded(const std::string& name) const override { return SceneManager::GetSceneByName(name).IsValid(); }
  void SetFightSceneActive() override {}
  void SetFightSceneInactive() override {}
  engine::Task<> PreloadFightSceneAsync() override { co_return; }
  engine::Task<> SetRaidSceneActive() override { co_return; }
  void SetRaidSceneInactive() override {}
  // With `loads` false the task still completes normally, so the caller learns of the missing
  // scene only by looking it up by name. The scene is made active only after the load has been
  // awaited, since the lookup needs a loaded scene.
  engine::Task<> LoadGameScene() override {
    if (!loads) co_return;
    co_await SceneManager::LoadSceneAsync(GameStartupController::GameSceneName);
    SceneManager::SetActiveScene(SceneManager::GetSceneByName(GameStartupController::GameSceneName));
  }
  engine::Task<> LoadSceneAdditiveAsync(std::string, std::function<void()>) override { co_return; }
  engine::Task<> UnLoadSceneAsync(std::string, std::function<void()>) override { co_return; }
  bool loads = true;
};

class FixedAssets : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override { co_return {}; }
  // Claims that every group is present, so no test here depends on a download.
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  // Keeps the requested key for the test to check, then hands back whatever `asset` holds at that
  // moment. A default-constructed Template in `asset` plays the part of a failed load.
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    requested = reference.RuntimeKey;
    co_return asset;
  }
  void ReleaseAsset(const AssetReference&) override {}
  engine::Template asset;
  std::string requested;
};

// Satisfies BootScene's installer list without binding anything.
class NoBindings : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container&) override {}
};

class GameStartupControllerTest : public ::testing::Test {
 public:
  GameStartupControllerTest() {
    // Game::inst is static and would carry over from an earlier test, so the reset is done here
    // and again in the destructor.
    Game::Testing::Reset();
    // An app-wide container for the game scene's own to hang from.
    SceneManager::RegisterScene("Scn_Test", [](engine::Scene) {});
    h.BootScene("Scn_Test", {std::make_shared<NoBindings>()});
    // FixedAssets records this key, which lets a test prove that the controller asked for the
    // template named in the references.
    references->GameRootTemplate = AssetReference("game_root");
    assets->asset = Game::MakeTemplate();
  }
  ~GameStartupControllerTest() override { Game::Testing::Reset(); }

  // Registers the game scene: `build` fills it after its container holder was placed by `holder`.
  void GameScene(std::function<void()> build, std::function<void()> holder = [] {
    GameObject::Create("SceneContext").AddComponent<engine::SceneContainerHolder>();
  }) {
    // Both functions are captured by value because the builder runs later, during the load, when
    // this method has already returned.
    SceneManager::RegisterScene(GameStartupController::GameSceneName, [build, holder](engine::Scene) {
      // An empty std::function tests as false, so passing {} skips that step: GameScene({}, {})
      // registers a scene with neither content nor holder, while GameScene({}) still places the
      // default holder.
      if (holder) holder();
      if (build) build();
    });
  }

  bool StartGame() {
    // The controller is a local that must outlive its running task, so the task is pumped to its
    // end before this method returns. Result() is read only after that wait, which is bounded by
    // 200.
    GameStartupController controller(scenes, references, assets);
    engine::Task<bool> start = controller.StartGame();
    h.RunUntil([&] { return start.IsCompleted(); }, 200);
    return start.Result();
  }

  // Passing true counts inactive objects too; the switched-off "GameCopy" root would otherwise be
  // missed.
  static int GamesAlive() { return static_cast<int>(engine::Object::FindObjectsOfType<Game>(true).size()); }

  // Members are destroyed in reverse order, so the harness goes down before the data folder it was
  // started on.
  TestDataFolder data;
  Harness h;
  std::shared_ptr<GameSceneLoader> scenes = std::make_shared<GameSceneLoader>();
  std::shared_ptr<SceneContentReferences> references = std::make_shared<SceneContentReferences>();
  std::shared_ptr<FixedAssets> assets = std::make_shared<FixedAssets>();
};

// A game root saved into the scene is removed before the new one is made; a root with the name but no
// `Game`, or a `Game` under another name, stays.
TEST_F(GameStartupControllerTest, TheSceneEmbeddedRootIsDestroyedAndWaitedForBeforeTheNewOne) {
  GameScene([] {
    auto& stale = GameObject::Create("Game");
    stale.SetActive(false);
    stale.AddComponent<Game>();
    GameObject::Create("Game");
    auto& renamed = GameObject::Create("GameCopy");
    renamed.SetActive(false);
    renamed.AddComponent<Game>();
  });
  engine::LogCapture log;
  EXPECT_TRUE(StartGame());
  const engine::Scene scene = SceneManager::GetSceneByName("Scn_Game");
  // Two roots named exactly "Game" exist before the start. The one carrying a Game is removed and
  // the new one is called "Game(Clone)", which does not match, so the count ends at 1.
  int named = 0;
  for (GameObject* root : scene.GetRootObjects()) named += root->name() == "Game" ? 1 : 0;
  EXPECT_EQ(named, 1) << "the root without a Game stays";
  bool copyStays = false;
  for (GameObject* root : scene.GetRootObjects()) copyStays |= root->name() == "GameCopy";
  EXPECT_TRUE(copyStays);
  // Two Games are built with the scene; minus the stale one, plus the new one, that again makes 2.
  EXPECT_EQ(GamesAlive(), 2) << "the new root and the one under another name";
  ASSERT_TRUE(Game::inst);
  EXPECT_EQ(Game::inst->gameObject().name(), "Game(Clone)");
  EXPECT_TRUE(log.ContainsPart("[BlackBox] game_init_enter"));
  EXPECT_EQ(assets->requested, "game_root");
}

TEST_F(GameStartupControllerTest, AHolderInAnInactiveChildIsFound) {
  // Passing a holder function replaces the default one, so no "SceneContext" root exists here. The
  // only holder sits one level below a root on an inactive object, and a search limited to roots
  // or to active objects would miss it.
  GameScene({}, [] {
    auto& scenery = GameObject::Create("Scenery");
    auto& hidden = GameObject::Create("Hidden", &scenery.transform());
    hidden.SetActive(false);
    hidden.AddComponent<engine::SceneContainerHolder>();
  });
  EXPECT_TRUE(StartGame());
  EXPECT_TRUE(Game::inst);
}

// Each failure answers false with its error line, and no `Init` runs.
TEST_F(GameStartupControllerTest, EachFailureAnswersFalseWithoutInit) {
  struct Case {
    const char* name;
    // Runs after the loop has restored a working setup, so each row needs to break one thing only.
    std::function<void(GameStartupControllerTest&)> arrange;
    std::string error;
  } cases[] = {
      {"no scene", [](GameStartupControllerTest& t) { t.scenes->loads = false; },
       "GameStartupController: scene 'Scn_Game' is not valid."},
      {"no holder", [](GameStartupControllerTest& t) { t.GameScene({}, {}); },
       "GameStartupController: the scene context of 'Scn_Game' cannot be found."},
      {"no template", [](GameStartupControllerTest& t) { t.assets->asset = engine::Template(); },
       "GameStartupController: the game root template failed to load from the remote content."},
      {"template without Game",
       [](GameStartupControllerTest& t) { t.assets->asset = engine::Template("Game", [](GameObject&) {}); },
       "GameStartupController: the container's instantiation of the game root returned no Game."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one fixture, so whatever an earlier row changed is put back before the next
    // one is arranged.
    Game::Testing::Reset();
    scenes->loads = true;
    assets->asset = Game::MakeTemplate();
    // A scene loaded by an earlier row would still be valid under this name, so it is unloaded and
    // the unload is waited for before the name is registered again.
    if (SceneManager::GetSceneByName("Scn_Game").IsValid()) {
      auto unload = SceneManager::UnloadSceneAsync("Scn_Game");
      h.RunUntil([&] { return unload.isDone(); }, 50);
    }
    // Registers a scene with a holder and nothing else. The "no holder" row registers the name
    // once more in `arrange` and relies on the later registration being used.
    GameScene({});
    c.arrange(*this);
    engine::LogCapture log;
    EXPECT_FALSE(StartGame());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    // The successful start expects this same marker, so its absence shows that the row stopped
    // before initialization.
    EXPECT_FALSE(log.ContainsPart("[BlackBox] game_init_enter"));
  }
}

}  // namespace game_startup_controller_test
