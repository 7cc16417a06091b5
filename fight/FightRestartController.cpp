/*
 * Runs a restart request as a chain of coroutines: the request wraps the offer, which first gets
 * the window, then waits for the player's answer and then for the ad. They are static and hold the
 * controller weakly, locking it again after a wait, so a long wait doesn't keep it alive. The
 * in-flight flag ties the chain to ReleaseView, which does nothing while it is set.
 */
#include "fight/FightRestartController.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/shop/IPremiumService.h"
#include "fight/IFightBoard.h"
#include "fight/IFightRestartWindow.h"

FightRestartController::FightRestartController(std::shared_ptr<IFightRestartWindowProvider> viewProvider,
                                               std::shared_ptr<IAdRewardController> adRewardController,
                                               std::shared_ptr<IAdPermissionController> adPermissionController,
                                               std::shared_ptr<IPremiumService> premiumService,
                                               std::shared_ptr<IFightBoard> board)
    : _viewProvider(std::move(viewProvider)),
      _adRewardController(std::move(adRewardController)),
      _adPermissionController(std::move(adPermissionController)),
      _premiumService(std::move(premiumService)),
      _board(std::move(board)) {}

// The controller must be owned by a shared_ptr; otherwise the weak pointer is empty and the
// request answers false.
engine::Task<bool> FightRestartController::RequestRestart() { return RequestAsync(weak_from_this()); }

engine::Task<bool> FightRestartController::RequestAsync(Weak weak) {
  if (const auto self = weak.lock()) {
    self->_requestInFlight = true;
  } else {
    co_return false;
  }
  // Lives in this frame and is filled by OfferAsync through a reference, which stays valid because
  // the offer is awaited here. It tells the cleanup whether there is a window to hide.
  bool windowShown = false;
  bool restarted = false;
  // A failure is kept until the window is hidden and the flag cleared, then thrown on to the
  // caller.
  std::exception_ptr failure;
  try {
    engine::Task<bool> offer = OfferAsync(weak, windowShown);
    restarted = co_await offer;
  } catch (...) {
    failure = std::current_exception();
  }
  if (const auto self = weak.lock()) {
    if (windowShown && self->_fightRestartWindowView) self->_fightRestartWindowView->Hide();
    self->_requestInFlight = false;
  }
  if (failure) std::rethrow_exception(failure);
  co_return restarted;
}

engine::Task<bool> FightRestartController::OfferAsync(Weak weak, bool& windowShown) {
  engine::Task<IFightRestartWindow*> ensure = EnsureWindowAsync(weak);
  IFightRestartWindow* window = co_await ensure;
  auto self = weak.lock();
  if (!window || !self) co_return false;

  engine::Log::Info("[FightRestart] RequestRestart: Начало запроса на перезапуск боя");
  AdPermitionStatus status;
  if (self->_adPermissionController)
    status = self->_adPermissionController->GetPermissionStatus(EAdTarget::FightRestart);
  engine::Log::Info(fmt::format(
      "[FightRestart] RequestRestart: Статус разрешений получен\n  Текущие разрешения: {0}\n  Доступные разрешения: {1}",
      status.currentAds, status.availableAds));
  // With 0 ads left the offer ends before Show, so windowShown stays false and nothing is hidden
  // later.
  if (status.currentAds <= 0) {
    engine::Log::Warning("[FightRestart] RequestRestart: Нет доступных разрешений! Возврат false");
    co_return false;
  }

  engine::Log::Info("[FightRestart] RequestRestart: Показываем окно с предложением перезапуска");
  // Both handlers hold copies of this source, and the first click settles the answer; a later one
  // changes nothing.
  engine::TaskCompletionSource<bool> answer;
  const engine::SubscriptionToken claim = window->OnClaimClicked().Subscribe([answer] {
    engine::Log::Info("[FightRestart] RequestRestart: Пользователь нажал кнопку просмотра рекламы");
    answer.TrySetResult(true);
  });
  const engine::SubscriptionToken close = window->OnCloseClicked().Subscribe([answer] {
    engine::Log::Info("[FightRestart] RequestRestart: Пользователь закрыл окно");
    answer.TrySetResult(false);
  });
  std::optional<FightHeroTile> tile;
  // Without a board or a hero tile the window gets image -1 and the Empty type.
  if (self->_board) tile = self->_board->HeroTile();
  window->Show(status.currentAds, status.availableAds, tile ? tile->bannerImageId : -1,
               tile ? tile->type : ETileType::Empty);
  windowShown = true;
  // The strong reference is dropped because the player may take any time to answer.
  self.reset();

  bool claimed = false;
  std::exception_ptr failure;
  try {
    engine::Task<bool> answered = answer.Task();
    claimed = co_await answered;
  } catch (...) {
    failure = std::current_exception();
  }
  self = weak.lock();
  // The raw pointer is compared before it is used: if the controller is gone or holds another
  // view, the window may no longer exist. Unsubscribing matters because the window is kept for
  // later requests, whose clicks would otherwise run these handlers too.
  if (self && self->_fightRestartWindowView == window) {
    window->OnClaimClicked().Unsubscribe(claim);
    window->OnCloseClicked().Unsubscribe(close);
  }
  if (failure) std::rethrow_exception(failure);
  if (!self) co_return false;

  if (!claimed) {
    engine::Log::Info("[FightRestart] RequestRestart: Пользователь отказался от перезапуска");
    co_return false;
  }
  engine::Log::Info("[FightRestart] RequestRestart: Запуск показа рекламы");
  const bool skip = self->_premiumService && self->_premiumService->IsActive();
  engine::Log::Info(fmt::format("[FightRestart] RequestRestart: Premium статус: {0}", skip));
  if (!self->_adRewardController) co_return false;
  // This copy keeps the ad service alive through the wait, even if the controller goes away; the
  // ad's result then still decides the answer.
  const std::shared_ptr<IAdRewardController> ads = self->_adRewardController;
  self.reset();
  engine::Task<bool> handled = ads->Handle(EAdTarget::FightRestart, skip);
  if (co_await handled) {
    engine::Log::Info("[FightRestart] RequestRestart: Реклама показана успешно, перезапуск разрешен");
    co_return true;
  }
  engine::Log::Warning("[FightRestart] RequestRestart: Реклама не была показана, перезапуск не разрешен");
  co_return false;
}

engine::Task<IFightRestartWindow*> FightRestartController::EnsureWindowAsync(Weak weak) {
  auto self = weak.lock();
  if (!self) co_return nullptr;
  if (self->_fightRestartWindowView) co_return self->_fightRestartWindowView;
  if (!self->_viewProvider) co_return nullptr;
  // Overlapping requests find the stored task and await the same load instead of starting another.
  if (!self->_viewLoadTask) self->_viewLoadTask = LoadWindowAsync(weak, self->_viewProvider);
  // Awaits a copy, so resetting the stored task doesn't take it away from a request still waiting
  // on it.
  engine::Task<IFightRestartWindow*> load = *self->_viewLoadTask;
  self.reset();
  IFightRestartWindow* window = co_await load;
  self = weak.lock();
  if (!self) co_return nullptr;
  // No window: the next request loads again.
  if (!window && self->_viewLoadTask && self->_viewLoadTask->IsCompleted()) self->_viewLoadTask.reset();
  co_return window;
}

engine::Task<IFightRestartWindow*> FightRestartController::LoadWindowAsync(
    Weak weak, std::shared_ptr<IFightRestartWindowProvider> provider) {
  engine::Task<IFightRestartWindow*> get = provider->GetAsync();
  IFightRestartWindow* window = co_await get;
  const auto self = weak.lock();
  if (!self) co_return nullptr;
  // Stored before the load completes, so later requests take the window straight from the field.
  self->_fightRestartWindowView = window;
  co_return window;
}

void FightRestartController::ReleaseView() {
  // A load that hasn't stored its window yet is left alone as well.
  if (_requestInFlight || !_fightRestartWindowView) return;
  if (_viewProvider) _viewProvider->Release();
  _fightRestartWindowView = nullptr;
  // The finished task still holds the released window's pointer; if it stayed, the next request
  // would be given that pointer instead of loading again.
  _viewLoadTask.reset();
}
