/*
 * Drives the gift screen from the wait for a free board to the end of the claim. Initialize starts
 * a coroutine that waits for the game, then for the board, and opens the screen if ids are
 * waiting. Opening loads the view once, hooks up its two buttons and shows it; a get-reward tap
 * then starts the grant and claim run. The start and opening steps hold the controller weakly and
 * check it again after a wait, while the claim run owns it until it ends.
 */
#include "features/remoterewards/RemoteRewardsScreenController.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/IDemandLoader.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/premium/IPremiumAdminGrant.h"
#include "features/remoterewards/IRemoteRewardsController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/tutorial/ITutorialController.h"

RemoteRewardsScreenController::RemoteRewardsScreenController(
    std::shared_ptr<IRemoteRewardsController> remoteRewardsController, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IRewardController> rewardController,
    std::shared_ptr<ITutorialController> tutorialController,
    engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider, engine::di::Lazy<IPremiumAdminGrant> premiumAdminGrant,
    std::shared_ptr<IHudState> hudState)
    : _remoteRewardsController(std::move(remoteRewardsController)),
      _viewProvider(std::move(viewProvider)),
      _demandLoader(std::move(demandLoader)),
      _rewardController(std::move(rewardController)),
      _tutorialController(std::move(tutorialController)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _premiumAdminGrant(std::move(premiumAdminGrant)),
      _hudState(std::move(hudState)) {}

void RemoteRewardsScreenController::Initialize() {
  engine::Task<> start = StartAsync(weak_from_this());
  start.Forget();
}

engine::Task<> RemoteRewardsScreenController::StartAsync(Weak weak) {
  // Also true when the controller is gone, disposed or without a HUD state, so the coroutine does
  // not poll for ever; the check after the second wait then ends it.
  std::function<bool()> gameReady = [weak] {
    const auto self = weak.lock();
    return !self || self->_disposed || !self->_hudState || self->_hudState->IsGameReady();
  };
  engine::Wait game = engine::WaitUntil(gameReady);
  co_await game;
  std::function<bool()> onFreeBoard = [weak] {
    const auto self = weak.lock();
    if (!self || self->_disposed || !self->_hudState) return true;
    return self->_hudState->HudExists() && self->_hudState->IsState(EGameUIState::Vovurido) &&
           !(self->_tutorialController && self->_tutorialController->TutorialIsActive());
  };
  engine::Wait board = engine::WaitUntil(onFreeBoard);
  co_await board;
  // Locked only after both waits: a strong pointer held across them would keep the controller
  // alive for as long as the board stays busy.
  const auto self = weak.lock();
  if (!self || self->_disposed || !self->_hudState) co_return;
  // One look a start: a gift issued later waits for the next start.
  const auto& issued = self->_remoteRewardsController->IssuedRewards();
  if (issued && !issued->empty()) self->Open();
}

void RemoteRewardsScreenController::Open() {
  const Weak weak = weak_from_this();
  std::function<engine::Task<>()> open = [weak] { return OpenStep(weak); };
  // Just one branch runs, so the step is either moved into the loader or called here directly when
  // there is no loader.
  engine::Task<> opening = _demandLoader ? _demandLoader->OpenGuardedAsync({OffersLabel}, std::move(open)) : open();
  opening.Forget();
}

engine::Task<> RemoteRewardsScreenController::OpenStep(Weak weak) {
  engine::Task<RemoteRewardsScreenView*> ensure = EnsureView(weak);
  RemoteRewardsScreenView* view = co_await ensure;
  const auto self = weak.lock();
  if (!self || self->_disposed || !view) co_return;
  view->Show();
  view->TraceScreen(true);
}

engine::Task<RemoteRewardsScreenView*> RemoteRewardsScreenController::EnsureView(Weak weak) {
  RemoteRewardsScreenView* loaded = nullptr;
  {
    // This strong pointer lives across the load and is dropped at the end of the block; the lock
    // below then tells whether the controller still has an owner.
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return nullptr;
    // A kept view is reused, so its buttons are not subscribed a second time.
    if (self->_screenView) co_return self->_screenView.get();
    if (!self->_viewProvider) co_return nullptr;
    engine::Task<RemoteRewardsScreenView*> load = self->_viewProvider->GetAsync<RemoteRewardsScreenView>();
    loaded = co_await load;
  }
  const auto self = weak.lock();
  if (!self || self->_disposed) co_return nullptr;
  // Another opening kept its view meanwhile: that one stays the screen.
  if (self->_screenView) co_return self->_screenView.get();
  // Nothing is stored after a failed load, so a later Open tries again.
  if (!loaded) co_return nullptr;
  self->_screenView = loaded;
  self->_getRewardToken = loaded->OnButtonGetRewardClicked.Subscribe([weak] {
    if (const auto live = weak.lock()) live->GetReward();
  });
  self->_closeToken = loaded->OnButtonCloseClicked.Subscribe([weak] {
    if (const auto live = weak.lock()) live->Close();
  });
  loaded->Hide();
  co_return loaded;
}

void RemoteRewardsScreenController::GetReward() {
  if (_isClaiming || _disposed) return;
  const auto& issued = _remoteRewardsController->IssuedRewards();
  if (!issued || issued->empty()) return;
  // Set before the run starts: a second tap during the claim would otherwise grant the gift twice.
  _isClaiming = true;
  // An error of the grant or of the claim ends the run with the flag cleared and the screen left up; it
  // reaches the main loop's log of failed tasks.
  engine::Task<> run = GetRewardAsync(shared_from_this());
  run.Forget();
}

engine::Task<> RemoteRewardsScreenController::GetRewardAsync(std::shared_ptr<RemoteRewardsScreenController> self) {
  try {
    // A copy, so the lookup, the contexts and the grant share one list. GetReward has already
    // checked that it is set and not empty.
    const std::vector<std::string> ids = *self->_remoteRewardsController->IssuedRewards();
    // One context for each id, at the same index.
    std::vector<CurrencyOpArgs> contexts(ids.size());
    for (CurrencyOpArgs& context : contexts) {
      context.MechanicName = EMechanicName::Lootbox;
      context.MechanicDetail = EMechanicDetail::Lootbox;
      context.ObjectName = "Claim Backend Gift";
    }
    // Looked up before the record is written, so an error here leaves the gift unrecorded and
    // still to be granted.
    const RewardContainerList containers = self->_lootboxDataProvider.Value()->WithId(ids);
    // Recorded on disk before anything is granted: a crash or a failed claim from here on never grants the
    // gift a second time.
    self->_remoteRewardsController->MarkGranted();
    self->_premiumAdminGrant.Value()->Grant(containers);
    self->_rewardController.Value()->Claim(ids, contexts, false);
    // A refusal by the server does not throw, so it hides the screen too; only an exception leaves
    // it up.
    engine::Task<> claim = self->_remoteRewardsController->ClaimRewards();
    co_await claim;
  } catch (...) {
    // Without this reset a failed run would block every later tap.
    self->_isClaiming = false;
    throw;
  }
  self->_isClaiming = false;
  if (self->_screenView) {
    self->_screenView->Hide();
    self->_screenView->TraceScreen(false);
  }
}

void RemoteRewardsScreenController::Close() {
  // The issued ids are left alone, so Open can show the same gift again.
  if (!_screenView) return;
  _screenView->Hide();
  _screenView->TraceScreen(false);
}

void RemoteRewardsScreenController::Dispose() {
  if (_disposed) return;
  // Set before the view check, so that pending waits end even when no view was loaded.
  _disposed = true;
  if (!_screenView) return;
  _screenView->OnButtonGetRewardClicked.Unsubscribe(_getRewardToken);
  _screenView->OnButtonCloseClicked.Unsubscribe(_closeToken);
}
