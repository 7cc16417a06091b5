/*
 * Passes the refresh on to Game::inst, testing that it exists and is ready before it is used.
 */
#include "startup/ServerProfileGameRefresh.h"

#include "board/Game.h"
#include "engine/task/Task.h"

bool ServerProfileGameRefresh::IsGameReady() const {
  return Game::inst && Game::GameIsReady();
}

engine::Task<> ServerProfileGameRefresh::ApplyCloudSaveAndRefreshAsync() {
  if (!IsGameReady()) co_return;
  engine::Task<> refresh = Game::inst->ApplyCloudSaveAndRefreshAsync();
  co_await refresh;
}
