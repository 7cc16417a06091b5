/*
 * Offers the old season's rewards to the popup queue and, as a fallback, shows them itself. The
 * constructor forwards the pass's event to the queue, while Initialize starts a detached watcher
 * that polls until the rewards are due and then runs the same ShowAutoAsync the queue calls. The
 * watcher can outlive the controller, so the two meet only through the shared Watch, whose owner
 * pointer Dispose clears.
 */
#include "features/passes/dromakpass/BpPreviousSeasonRewardsAutoShowController.h"

#include <functional>

#include "economy/presentation/IRewardPopupController.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

// What the watcher shares with its controller: the controller until it is disposed, and since when the
// rewards have been pending with the board shown (negative while they are not).
struct BpPreviousSeasonRewardsAutoShowController::Watch {
  BpPreviousSeasonRewardsAutoShowController* owner = nullptr;
  double pendingOnBoardSince = -1;
};

BpPreviousSeasonRewardsAutoShowController::BpPreviousSeasonRewardsAutoShowController(
    std::shared_ptr<IDromakPassController> controller, std::shared_ptr<IRewardPopupController> rewardPopup,
    engine::di::Lazy<IHudState> hud, engine::di::Lazy<IPlatformController> platform,
    engine::di::Lazy<IViewProvider> viewProvider)
    : _controller(std::move(controller)),
      _rewardPopup(std::move(rewardPopup)),
      _hud(std::move(hud)),
      _platform(std::move(platform)),
      _viewProvider(std::move(viewProvider)) {
  // The handler captures this, so Dispose has to unsubscribe before the object goes away.
  _availableToken =
      _controller->OnPreviousSeasonRewardsBecameAvailable().Subscribe([this] { _onBecameAvailable.Raise(std::string()); });
}

BpPreviousSeasonRewardsAutoShowController::~BpPreviousSeasonRewardsAutoShowController() { Dispose(); }

engine::Task<bool> BpPreviousSeasonRewardsAutoShowController::ShowAutoAsync() {
  // This call decides who shows the rewards: when it answers false, the show ends here without
  // touching the popup.
  if (_disposed || !_controller->TryShowPreviousSeasonRewards()) co_return false;
  // Only locals from here on: the controller may be disposed while the popup is up.
  const std::shared_ptr<IRewardPopupController> popup = _rewardPopup;
  if (!popup) co_return true;
  // Unscaled time lets the limit run out even when the game's time scale is zero.
  const double giveUpAt = engine::Time::unscaledTimeAsDouble() + PopupOpenWaitSeconds;
  std::function<bool()> openedOrGaveUp = [popup, giveUpAt] {
    return popup->IsPopupOpened() || engine::Time::unscaledTimeAsDouble() >= giveUpAt;
  };
  engine::Wait opening = engine::WaitUntil(openedOrGaveUp);
  co_await opening;
  // The wait ended by timeout. The rewards were already handed out, so the show still counts as
  // done.
  if (!popup->IsPopupOpened()) co_return true;
  std::function<bool()> closed = [popup] { return !popup->IsPopupOpened(); };
  engine::Wait closing = engine::WaitUntil(closed);
  co_await closing;
  co_return true;
}

bool BpPreviousSeasonRewardsAutoShowController::IsPassScreenOpen() const {
  const std::shared_ptr<IViewProvider>& provider = _viewProvider.Value();
  DromakPassScreenView* view = nullptr;
  return provider && provider->TryGet(view) && view && view->IsOpen();
}

void BpPreviousSeasonRewardsAutoShowController::Initialize() {
  // A second call, or one after Dispose, starts no second watcher.
  if (_watchCts || _disposed) return;
  _watchCts = std::make_unique<engine::CancellationTokenSource>();
  _watch = std::make_shared<Watch>();
  _watch->owner = this;
  engine::Task<> watching = WatchAsync(_watch, _watchCts->Token());
  watching.Forget();
}

engine::Task<> BpPreviousSeasonRewardsAutoShowController::WatchAsync(std::shared_ptr<Watch> watch,
                                                                    engine::CancellationToken token) {
  // Due at once when the pass screen is open, otherwise after 60 s counted from the first poll
  // that finds the board ready. Leaving the board does not restart the count: seen at 100, left at
  // 120 and back at 170, the rewards are due immediately. Only rewards no longer pending reset it
  // here.
  std::function<bool()> due = [watch] {
    BpPreviousSeasonRewardsAutoShowController* self = watch->owner;
    if (!self) return false;
    if (!self->_controller->HasPreviousSeasonRewardsToShow()) {
      watch->pendingOnBoardSince = -1;
      return false;
    }
    if (self->IsPassScreenOpen()) return true;
    const std::shared_ptr<IHudState>& hud = self->_hud.Value();
    const std::shared_ptr<IPlatformController>& platform = self->_platform.Value();
    const bool onBoard = hud && platform && hud->IsGameReady() && platform->UserDataIsReady() &&
                         hud->IsState(EGameUIState::Vovurido);
    if (!onBoard) return false;
    const double now = engine::Time::unscaledTimeAsDouble();
    if (watch->pendingOnBoardSince < 0) watch->pendingOnBoardSince = now;
    return now - watch->pendingOnBoardSince >= QueueGraceSeconds;
  };
  try {
    while (!token.IsCancellationRequested()) {
      engine::Wait waiting = engine::WaitUntil(due, token);
      co_await waiting;
      // The owner is read again after the wait, since Dispose may have run meanwhile.
      BpPreviousSeasonRewardsAutoShowController* self = watch->owner;
      if (!self) co_return;
      // Clearing the start gives rewards still or newly pending after this show a full grace
      // period.
      watch->pendingOnBoardSince = -1;
      engine::Task<bool> show = self->ShowAutoAsync();
      co_await show;
    }
  } catch (const engine::OperationCanceled&) {
  }
}

void BpPreviousSeasonRewardsAutoShowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // The owner is cleared before cancelling, so a watcher resumed by the cancel finds no controller
  // to use.
  if (_watch) _watch->owner = nullptr;
  if (_watchCts) _watchCts->Cancel();
  if (_availableToken) _controller->OnPreviousSeasonRewardsBecameAvailable().Unsubscribe(_availableToken);
  _availableToken = 0;
  _onBecameAvailable.Clear();
}
