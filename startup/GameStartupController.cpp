/*
 * Starts the game in a strict order: load the scene, clear out a game root saved in it, find its
 * container, load the root's template, instantiate it and call Init. Each step needs the result of
 * the one before, and a failed check logs an error and returns false without undoing the earlier
 * steps. The scene handle is kept across the awaits, while the container holder is looked up again
 * after the template load.
 */
#include "startup/GameStartupController.h"

#include "board/Game.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Template.h"
#include "engine/task/Waits.h"

GameStartupController::GameStartupController(std::shared_ptr<IScenesController> scenesController,
                                             std::shared_ptr<SceneContentReferences> sceneReferences,
                                             std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager)
    : _scenesController(std::move(scenesController)),
      _sceneReferences(std::move(sceneReferences)),
      _remoteAssetsManager(std::move(remoteAssetsManager)) {}

engine::Task<bool> GameStartupController::StartGame() {
  engine::Task<> load = _scenesController->LoadGameScene();
  co_await load;
  const engine::Scene scene = engine::SceneManager::GetSceneByName(GameSceneName);
  if (!scene.IsValid()) {
    engine::Log::Error("GameStartupController: scene 'Scn_Game' is not valid.");
    co_return false;
  }
  // Must finish before the template is instantiated: while the embedded root still exists, the new
  // copy would destroy itself and the start would fail.
  engine::Task<> removal = DestroySceneEmbeddedGameRootIfPresentAsync(scene);
  co_await removal;
  engine::SceneContainerHolder* holder = FindSceneContainerHolder(scene);
  if (!holder || !holder->Container()) {
    engine::Log::Error("GameStartupController: the scene context of 'Scn_Game' cannot be found.");
    co_return false;
  }
  // Without scene references an empty reference is passed on, and the validity check after the
  // load decides whether the start goes on.
  const AssetReference reference = _sceneReferences ? _sceneReferences->GameRootTemplate : AssetReference();
  engine::Task<engine::Template> templateLoad = _remoteAssetsManager->LoadAssetAsync(reference, false);
  const engine::Template gameRoot = co_await templateLoad;
  if (!gameRoot.IsValid()) {
    engine::Log::Error("GameStartupController: the game root template failed to load from the remote content.");
    co_return false;
  }
  // The holder may have gone with its scene while the template loaded.
  holder = FindSceneContainerHolder(scene);
  Game* game = holder && holder->Container() ? holder->Container()->InstantiateTemplate<Game>(gameRoot) : nullptr;
  // A copy made while a root exists destroys itself: it is no game root to start.
  if (!game || !game->IsAlive() || Game::inst.get() != game) {
    engine::Log::Error("GameStartupController: the container's instantiation of the game root returned no Game.");
    co_return false;
  }
  // Reached only when the new object is alive and is the registered root, so Init never runs on a
  // rejected copy.
  game->Init();
  co_return true;
}

engine::Task<> GameStartupController::DestroySceneEmbeddedGameRootIfPresentAsync(engine::Scene scene) {
  engine::Ref<engine::GameObject> embedded;
  for (engine::GameObject* root : scene.GetRootObjects()) {
    if (root->name() == Game::TemplateName && root->GetComponent<Game>()) {
      // Held as a Ref because the wait below needs to see the object disappear, which a raw
      // pointer could not show.
      embedded = engine::Ref<engine::GameObject>(root);
      break;
    }
  }
  if (!embedded) co_return;
  engine::Object::Destroy(*embedded);
  // Built before it is awaited: a capturing lambda inside a co_await expression trips GCC 12.
  engine::Wait gone = engine::WaitUntil([embedded] { return !embedded; });
  // Destroy alone does not end the step; the caller resumes only once the Ref reads empty.
  co_await gone;
}

engine::SceneContainerHolder* GameStartupController::FindSceneContainerHolder(engine::Scene scene) {
  for (engine::GameObject* root : scene.GetRootObjects())
    if (auto* holder = root->GetComponentInChildren<engine::SceneContainerHolder>(true)) return holder;
  return engine::SceneContainerHolder::ForScene(scene);
}
