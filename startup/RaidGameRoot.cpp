#include "startup/RaidGameRoot.h"

#include "board/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "fight/FightManager.h"
#include "startup/ScenesController.h"

namespace {

// The fight manager of the loaded scene, shown or not; null without one.
FightManager* SceneFightManager(const char* sceneName) {
  auto scene = engine::SceneManager::GetSceneByName(sceneName);
  if (!scene.IsValid() || !scene.isLoaded()) return nullptr;
  for (auto* root : scene.GetRootObjects())
    if (auto* manager = root->GetComponentInChildren<FightManager>(true)) return manager;
  return nullptr;
}

}  // namespace

void RaidGameRoot::SetMainSceneEnabled(bool value) {
  if (Game* game = Game::inst.get()) game->SetMainSceneEnabled(value);
}

bool RaidGameRoot::UseRaidFightManager() {
  Game* game = Game::inst.get();
  FightManager* manager = SceneFightManager(ScenesController::RaidSceneName);
  if (!game || !manager) return false;
  if (!_taken) {
    _boardFightManager = game->fightManager;
    _taken = true;
  }
  // The raid scene owns its manager; the root holds it only while the raid runs.
  game->fightManager = std::shared_ptr<IFightTicker>(std::shared_ptr<void>(), manager);
  FightManager::inst = engine::Ref<FightManager>(manager);
  return true;
}

void RaidGameRoot::RestoreBoardFightManager() {
  if (!_taken) return;
  _taken = false;
  if (Game* game = Game::inst.get()) game->fightManager = std::move(_boardFightManager);
  _boardFightManager.reset();
  // Showing the raid scene made its manager the one in use; the board's fights use the fight scene's, when
  // that scene is loaded.
  FightManager* board = SceneFightManager(ScenesController::FightSceneName);
  FightManager::inst = board ? engine::Ref<FightManager>(board) : engine::Ref<FightManager>();
}

void RaidGameRoot::SetRaidGameMode() { Game::gameMode = GameMode::Raid; }
