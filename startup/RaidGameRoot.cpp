#include "startup/RaidGameRoot.h"

#include "board/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "fight/FightManager.h"
#include "startup/ScenesController.h"

namespace {

// The fight manager of the loaded raid scene, shown or not; null without one.
FightManager* RaidSceneFightManager() {
  auto scene = engine::SceneManager::GetSceneByName(ScenesController::RaidSceneName);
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
  FightManager* manager = RaidSceneFightManager();
  if (!game || !manager) return false;
  if (!_taken) {
    _boardFightManager = game->fightManager;
    _boardInstance = FightManager::inst;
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
  FightManager::inst = _boardInstance;
  _boardInstance = {};
}

void RaidGameRoot::SetRaidGameMode() { Game::gameMode = GameMode::Raid; }
