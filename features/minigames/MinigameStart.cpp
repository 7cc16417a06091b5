/*
 * Suspends the caller in two stages, first on the board and then on the remote content, so nothing
 * is requested before a game exists.
 */
#include "features/minigames/MinigameStart.h"

#include <functional>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"

engine::Task<> WaitForMinigameStartAsync(std::shared_ptr<IMinigameBoard> board,
                                         std::shared_ptr<IRemoteAssetsManager> assets, std::string label,
                                         engine::CancellationToken token) {
  // With a null board this stays false, so the wait can end only through `token`.
  std::function<bool()> gameReady = [board] { return board && board->HasGame() && board->IsGameReady(); };
  engine::Wait waitGame = engine::WaitUntil(std::move(gameReady), token);
  co_await waitGame;
  if (!assets) co_return;
  engine::Task<> waitGroup = assets->WaitForGroupAsync(label);
  co_await waitGroup;
}
