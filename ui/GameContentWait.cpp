/*
 * Waits in two stages and checks alive again after each, because the owner may go while the
 * coroutine is suspended.
 */
#include "ui/GameContentWait.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/IHudState.h"

engine::Task<bool> WaitForGameAndContentAsync(std::shared_ptr<IHudState> hudState,
                                              std::shared_ptr<IRemoteAssetsManager> assets, std::string label,
                                              std::function<bool()> alive, engine::CancellationToken token) {
  // A gone owner also ends this wait; the check after it tells that case from a ready game.
  std::function<bool()> gameUp = [hudState, alive] { return !alive() || (hudState && hudState->IsGameReady()); };
  try {
    co_await engine::WaitUntil(gameUp, token);
  } catch (const engine::OperationCanceled&) {
    co_return false;
  }
  if (!alive()) co_return false;
  if (assets) {
    engine::Task<> group = assets->WaitForGroupAsync(std::move(label));
    co_await group;
    // The group wait does not take the token, so a cancellation during it is noticed here, once it
    // ends.
    if (!alive() || token.IsCancellationRequested()) co_return false;
  }
  co_return true;
}
