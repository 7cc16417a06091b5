/*
 * Waits for the game and the content under MiniGamesLabel, then loads two views in turn and
 * subscribes to the chances button of each. A click sends a placeholder id and two values, win
 * before lose, to the tooltip controller. The set-up coroutine holds the controller only weakly
 * while it waits, so the controller can go away during a load. Dispose cancels the lifetime token
 * and takes the subscriptions back.
 */
#include "features/minigames/MiniGameChancesTooltipController.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/numeric/Value.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/ITooltipController.h"

MiniGameChancesTooltipController::MiniGameChancesTooltipController(
    std::shared_ptr<ITooltipController> tooltipController, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IHudState> hudState)
    : _tooltipController(std::move(tooltipController)),
      _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _hudState(std::move(hudState)) {}

// After an explicit Dispose this runs it a second time, so Dispose has to stay repeatable.
MiniGameChancesTooltipController::~MiniGameChancesTooltipController() { Dispose(); }

void MiniGameChancesTooltipController::Initialize() {
  // A container built outside the game loop has no frames to wait on.
  if (!engine::Player::Current()) return;
  // weak_from_this is empty unless a shared_ptr already owns the controller; set-up would then
  // bind nothing.
  SetUpAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> MiniGameChancesTooltipController::SetUpAsync(std::weak_ptr<MiniGameChancesTooltipController> weak,
                                                            engine::CancellationToken token) {
  try {
    engine::Task<bool> ready = WaitForGameAndContentAsync(weak, &MiniGameChancesTooltipController::_hudState,
                                                          &MiniGameChancesTooltipController::_remoteAssetsManager,
                                                          MiniGamesLabel, token);
    if (!co_await ready) co_return;
    auto self = weak.lock();
    if (!self) co_return;
    const std::shared_ptr<IViewProvider> views = self->_viewProvider;
    // Only the view provider is kept across the loads. A strong reference to the controller would
    // keep it alive until they end, and its destructor could not cancel them.
    self.reset();
    if (token.IsCancellationRequested() || !views) co_return;
    engine::Task<LotteryUIView*> lotteryLoad = views->GetAsync<LotteryUIView>();
    LotteryUIView* lottery = co_await lotteryLoad;
    engine::Task<Thimbles_MiniGame::ThimbleBidGameChoiseView*> thimblesLoad =
        views->GetAsync<Thimbles_MiniGame::ThimbleBidGameChoiseView>();
    Thimbles_MiniGame::ThimbleBidGameChoiseView* thimbles = co_await thimblesLoad;
    // The controller may have been destroyed or disposed during either load, so both are checked
    // again before a button is touched.
    self = weak.lock();
    if (!self || token.IsCancellationRequested()) co_return;
    self->BindLottery(lottery);
    self->BindThimbles(thimbles);
  } catch (const engine::OperationCanceled&) {
  } catch (const std::exception& e) {
    // The task was forgotten, so no caller would receive this exception.
    engine::Log::Exception(e);
  }
}

void MiniGameChancesTooltipController::BindLottery(LotteryUIView* view) {
  // The view is stored even when it has no button; the bound flag turns true only after a
  // subscription.
  _lotteryUIView = view;
  ObservedButton* button = view ? view->ChancesButton() : nullptr;
  if (!button) return;
  button->Clicked.Subscribe(this, &MiniGameChancesTooltipController::ShowLotteryChances);
  _lotteryBound = true;
}

void MiniGameChancesTooltipController::BindThimbles(Thimbles_MiniGame::ThimbleBidGameChoiseView* view) {
  _thimbleBidGameChoiseView = view;
  ObservedButton* button = view ? view->ChancesButton() : nullptr;
  if (!button) return;
  button->Clicked.Subscribe(this, &MiniGameChancesTooltipController::ShowThimbleChances);
  _thimblesBound = true;
}

void MiniGameChancesTooltipController::ShowLotteryChances() {
  if (!_tooltipController || !_lotteryUIView) return;
  // The odds are read on each click, so the tooltip shows what the view reports at that moment.
  const auto [win, lose] = _lotteryUIView->GetChancesData();
  _tooltipController->Show(EPlaceHolder::LotteryChances, std::nullopt,
                           std::vector<engine::Value>{engine::Value(win), engine::Value(lose)});
}

void MiniGameChancesTooltipController::ShowThimbleChances() {
  if (!_tooltipController) return;
  // These odds are constants, so no view is needed here.
  _tooltipController->Show(EPlaceHolder::ThimbleChances, std::nullopt,
                           std::vector<engine::Value>{engine::Value(std::string(ThimbleWinChance)),
                                                      engine::Value(std::string(ThimbleLoseChance))});
}

void MiniGameChancesTooltipController::Hide() {
  if (_tooltipController) _tooltipController->Hide();
}

void MiniGameChancesTooltipController::Dispose() {
  // Cancelling comes first, so that a set-up still waiting sees the token and does not subscribe
  // after the removals below.
  _lifetime.Cancel();
  if (_lotteryUIView && _lotteryUIView->ChancesButton())
    _lotteryUIView->ChancesButton()->Clicked.UnsubscribeAll(this);
  if (_thimbleBidGameChoiseView && _thimbleBidGameChoiseView->ChancesButton())
    _thimbleBidGameChoiseView->ChancesButton()->Clicked.UnsubscribeAll(this);
  _lotteryBound = _thimblesBound = false;
}
