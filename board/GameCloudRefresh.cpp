// The refresh of the ready board after a server profile replaced the saves: the part of the start-up that
// builds the board, the managers and the HUD from the storages runs again behind the load screen, so the
// running game shows the replaced profile without a restart.

#include <fmt/format.h>

#include <exception>

#include "board/DefenceManager.h"
#include "board/Game.h"
#include "features/homeinterior/IInteriorManager.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "characters/DromakManager.h"
#include "core/ServiceLocator.h"
#include "goals/IDailyManager.h"
#include "goals/achievements/IAchievementManager.h"
#include "economy/currency/Economy.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "ui/IGangScreenController.h"

engine::Task<> Game::ApplyCloudSaveAndRefreshAsync() {
  if (!GameIsReady() || _cloudSaveReloadInProgress) co_return;
  _cloudSaveReloadInProgress = true;
  const engine::Ref<Game> self(this);
  // Held across the waits: the root may be gone by the end, the load screen is not.
  const std::shared_ptr<ILoadscreenController> loadscreen = _loadscreenController;
  try {
    engine::Task<> body = RefreshFromStoragesBody(self);
    co_await body;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] {1} failed: {2}", "Game", "ApplyCloudSaveAndRefreshAsync",
                                   engine::ExceptionFullText(e)));
  }
  // However the body ended the load screen goes and a later refresh can run.
  if (loadscreen) {
    engine::Task<> hide = loadscreen->Hide();
    hide.Forget();
  }
  if (self) self->_cloudSaveReloadInProgress = false;
}

engine::Task<> Game::RefreshFromStoragesBody(engine::Ref<Game> self) {
  self->ShowLoadingProgress();
  if (const auto hud = LocatedService<IBoardHud>()) hud->CloseAllWindows(true);
  if (!self->map) self->map = engine::Object::FindObjectOfType<MapBehaviour>(true);
  if (!self->map) {
    engine::Log::Error("[Game] ApplyCloudSaveAndRefreshAsync: map is null.");
    co_return;
  }
  self->map->PrepareStorage(self->CurrentDistrictIndex());
  Game* game = self.get();
  engine::Task<> content = game->RunContentLoadWithSilentRetryAsync(
      [game] { return game->CheckAndLoadMissingsAddressables(); }, CloudReloadContentStage);
  co_await content;
  if (!self) co_return;
  if (!self->defenceManager) self->defenceManager = engine::Object::FindObjectOfType<DefenceManager>(true);
  if (self->defenceManager) self->defenceManager->Init();
  if (!self->hero) self->hero = engine::Object::FindObjectOfType<HeroBehaviour>(true);
  // The replaced save may hold another hero: the manager collects the hero assets again.
  if (DromakManager* dromaks = engine::Object::FindObjectOfType<DromakManager>(true)) {
    engine::Task<> dromaksInit = dromaks->Init();
    co_await dromaksInit;
    if (!self) co_return;
  }
  const auto heroes = LocatedService<IHeroStorage>();
  if (heroes && heroes->HeroCharacter() != -1 && self->hero) self->hero->Init().Forget();
  Economy::Refresh();
  self->RefreshExperience();
  if (const auto hud = LocatedService<IBoardHud>()) {
    hud->DrawArea();
    // The replaced roster may hold another number of cards: the gang screen makes its card views again.
    if (const auto gang = LocatedService<IGangScreenController>()) gang->PrewarmGangPools();
  }
  if (self->gameEventManager) self->gameEventManager->OnInit();
  self->ResumeBossFightState();
  for (IInteriorManager* interior : self->interiorManagers)
    if (interior) interior->Init();
  if (self->_productsManager) self->_productsManager->Init();
  if (auto* achievements = engine::Object::FindObjectOfType<IAchievementManager>(true)) achievements->Init();
  if (auto* dailies = engine::Object::FindObjectOfType<IDailyManager>(true)) dailies->Init();
  self->RestartQuestLine();
  self->InitGlobalMap();
  if (!self->InitMainScene(true)) co_return;
  self->RecalculateBattleBalanceIfNeeded();
  if (self->_offlineBonusController) self->_offlineBonusController->ClearNotifications();
  self->CalculateEnergyRegen(true);
  self->GameReloaded.Raise();
}
