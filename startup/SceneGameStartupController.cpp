/*
 * StartGame awaits the game scene first, so the loading screen, if there is one, covers the whole
 * load.
 */
#include "startup/SceneGameStartupController.h"

#include "content/ILoadscreenController.h"
#include "engine/task/Task.h"
#include "startup/IScenesController.h"

engine::Task<bool> SceneGameStartupController::StartGame() {
  engine::Task<> load = _scenes->LoadGameScene();
  co_await load;
  if (_loadscreen) {
    engine::Task<> hide = _loadscreen->Hide();
    co_await hide;
  }
  co_return true;
}
