#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

// The start-up steps the pass screens' presenters share: the ready game and the player's data first, then
// the screen's content group and view, each tried again with the background back-off until it comes.
namespace pass_screen_start {

// Waits until the game is ready and the player's data is loaded; ends in OperationCanceled when `token` is.
inline engine::Task<> WaitForGameAndPlayerData(std::shared_ptr<IHudState> game,
                                               std::shared_ptr<IPlatformController> userData,
                                               engine::CancellationToken token) {
  std::function<bool()> gameReady = [game] { return game && game->IsGameReady(); };
  engine::Wait waitGame = engine::WaitUntil(gameReady, token);
  co_await waitGame;
  std::function<bool()> userReady = [userData] { return userData && userData->UserDataIsReady(); };
  engine::Wait waitUser = engine::WaitUntil(userReady, token);
  co_await waitUser;
}

// Waits for the content group `label`, then loads the view T; null when `disposed` answers true first.
template <typename T>
engine::Task<T*> LoadScreenView(std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IViewProvider> views,
                                std::string label, std::function<bool()> disposed, engine::CancellationToken token) {
  std::function<engine::Task<>()> waitGroup = [assets, label] { return assets->WaitForGroupAsync(label); };
  engine::Task<> group =
      RetryBackoff::UntilSucceeds(std::move(waitGroup), RetryBackoff::BackgroundMaxDelaySeconds, disposed, token);
  co_await group;
  if (disposed()) co_return nullptr;
  std::function<engine::Task<T*>()> loadView = [views] { return views->GetAsync<T>(); };
  engine::Task<T*> view =
      RetryBackoff::UntilNotNull<T*>(std::move(loadView), RetryBackoff::BackgroundMaxDelaySeconds, disposed, token);
  T* loaded = co_await view;
  co_return disposed() ? nullptr : loaded;
}

}  // namespace pass_screen_start
