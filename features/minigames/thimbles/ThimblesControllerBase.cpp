/*
 * Runs the parts of an attempt that both thimbles games have in common. Initialization waits for
 * the minigame's start and then loads the views; the derived game hooks in its own through
 * TakeViews and ViewsPresent. An attempt runs on the token from RenewAttempt, and StopAttempt or
 * Dispose cancels it.
 */
#include "features/minigames/thimbles/ThimblesControllerBase.h"

#include <utility>

#include "board/dialogue/DialogueWindowData.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameDialogues.h"
#include "features/minigames/MinigameStart.h"
#include "features/minigames/thimbles/IThimblesGameStorage.h"
#include "features/minigames/thimbles/IThimblesViewAdapter.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"

namespace Thimbles_MiniGame {

ThimblesControllerBase::ThimblesControllerBase(std::shared_ptr<IThimblesViewAdapter> views,
                                               std::shared_ptr<IThimblesGameStorage> storage,
                                               std::shared_ptr<IMinigameDialogues> dialogues,
                                               std::shared_ptr<IRemoteAssetsManager> assets,
                                               std::shared_ptr<IMinigameBoard> board)
    : _views(std::move(views)),
      _storage(std::move(storage)),
      _dialogues(std::move(dialogues)),
      _assets(std::move(assets)),
      _board(std::move(board)) {}

// Dispose returns at once when it has already run, so a derived destructor may call it first.
ThimblesControllerBase::~ThimblesControllerBase() { Dispose(); }

engine::Task<> ThimblesControllerBase::InitializeViewsAsync() {
  // This wait hangs on the controller's lifetime and not on an attempt, as none has been started
  // yet.
  engine::Task<> start = WaitForMinigameStartAsync(_board, _assets, ContentLabel, _lifetime.Token());
  co_await start;
  if (_disposed) co_return;
  engine::Task<> load = EnsureViewsLoadedAsync();
  co_await load;
}

engine::Task<> ThimblesControllerBase::EnsureViewsLoadedAsync() {
  // With the views present this costs nothing, so it can be called before each attempt.
  if (ViewsPresent() || !_views) co_return;
  engine::Task<> load = _views->EnsureLoadedAsync();
  co_await load;
  if (_disposed) co_return;
  TakeViews();
  _mainUiView = _views->MainUiView();
  if (ViewsPresent()) {
    // Two loads may overlap, one from initialization and one from opening; dropping the earlier
    // handler keeps one click from calling Close twice.
    _mainUiView->ExitClicked.UnsubscribeAll(this);
    _mainUiView->ExitClicked.Subscribe(this, [this] { Close(); });
  }
}

engine::CancellationToken ThimblesControllerBase::RenewAttempt() {
  StopAttempt();
  _cts = std::make_shared<engine::CancellationTokenSource>();
  return _cts->Token();
}

void ThimblesControllerBase::StopAttempt() {
  // The member is emptied before Cancel, since cancelling may resume code that calls back here; a
  // nested call then finds nothing to stop.
  std::shared_ptr<engine::CancellationTokenSource> cts = std::move(_cts);
  _cts.reset();
  if (!cts) return;
  cts->Cancel();
  cts->Dispose();
}

engine::Task<> ThimblesControllerBase::WaitForStartDialog(engine::CancellationToken token) {
  if (!_storage || _storage->HasThimblesOpened() || !_dialogues) co_return;
  std::shared_ptr<const DialogueInfo> info = _dialogues->GetDialogueInfo(StartDialogueId);
  if (!info) co_return;
  engine::TaskCompletionSource<void> done;
  DialogueWindowData data;
  data.info = std::move(info);
  data.enableBackground = false;
  // The opened flag is stored before the waiting attempt is released, so the attempt goes on with
  // the dialogue already marked as seen.
  data.onFinished = [this, done, storage = _storage] {
    _inDialogue = false;
    storage->SetThimblesOpened(true);
    done.TrySetResult();
  };
  _inDialogue = true;
  _dialogues->OpenDialogueWindow(std::move(data));
  // Cancelling the attempt ends this wait even if the dialogue never reports its end.
  engine::Task<> wait = done.Task().AttachExternalCancellation(token);
  co_await wait;
}

void ThimblesControllerBase::Dispose() {
  if (_disposed) return;
  // Set before anything is raised, so a listener that calls Dispose again returns immediately.
  _disposed = true;
  _lifetime.Cancel();
  _begun.OnCompleted();
  _ended.OnCompleted();
  StopAttempt();
  if (_mainUiView) _mainUiView->ExitClicked.UnsubscribeAll(this);
}

}  // namespace Thimbles_MiniGame
