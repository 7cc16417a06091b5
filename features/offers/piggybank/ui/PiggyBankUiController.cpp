/*
 * Keeps the HUD widget in step with the save and opens the piggy bank screen, by hand or from the
 * popup queue. Once game and content are ready, each save runs OnGameSaved, which hides the
 * widget, refreshes it or sets it up. Set-up connects taps, milestones and the discount; the
 * latter two ask the queue for a popup. Both ways of opening meet in TryShow, which runs
 * OpenStepAsync under the demand loader. Code that resumes after a wait checks the alive flag and
 * then _disposed before it touches members.
 */
#include "features/offers/piggybank/ui/PiggyBankUiController.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "content/IDemandLoader.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/offers/IPiggyBankAccumulatorController.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankDiscountController.h"
#include "features/offers/piggybank/IPiggyBankPurchaseController.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/ui/IPiggyBankWidgetController.h"
#include "features/offers/piggybank/ui/PiggyBankAutoShow.h"
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"
#include "features/offers/piggybank/ui/PiggyBankView.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/popupqueue/IPopupQueueController.h"

PiggyBankUiController::PiggyBankUiController(
    std::shared_ptr<IPiggyBankAvailabilityProvider> availability, std::shared_ptr<IPiggyBankStorage> storage,
    std::shared_ptr<IPiggyBankAccumulatorController> accumulator, std::shared_ptr<IPiggyBankDiscountController> discount,
    std::shared_ptr<IPiggyBankPurchaseController> purchase, std::shared_ptr<IPlayerDataStorageController> playerData,
    std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IPiggyBankWidgetController> widget,
    engine::di::Lazy<engine::di::Optional<IPopupQueueController>> popupQueue,
    std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IHudState> hudState)
    : _availability(std::move(availability)),
      _storage(std::move(storage)),
      _accumulator(std::move(accumulator)),
      _discount(std::move(discount)),
      _purchase(std::move(purchase)),
      _playerData(std::move(playerData)),
      _viewProvider(std::move(viewProvider)),
      _widget(std::move(widget)),
      _popupQueue(std::move(popupQueue)),
      _demandLoader(std::move(demandLoader)),
      _hudState(std::move(hudState)) {}

PiggyBankUiController::~PiggyBankUiController() { Dispose(); }

void PiggyBankUiController::Initialize() {
  // Starts once; a repeated call, or one after Dispose, does nothing.
  if (_started || _disposed) return;
  _started = true;
  StartAsync().Forget();
}

engine::Task<> PiggyBankUiController::StartAsync() {
  std::weak_ptr<bool> alive = _alive;
  // The order matters: the weak flag is tested first, so _disposed is not read from a destroyed
  // object.
  std::function<bool()> standing = [alive, this] { return !alive.expired() && !_disposed; };
  engine::Task<bool> ready =
      WaitForGameAndContentAsync(_hudState.Value(), nullptr, std::string(), std::move(standing), _cts.Token());
  if (!co_await ready) co_return;
  if (alive.expired() || _disposed) co_return;
  piggy_bank::EndSubscription(_saveSubscription);
  _saveSubscription = _playerData->OnGameSaved().Subscribe([this] { OnGameSaved(); });
  // Run once by hand, so the widget does not have to wait for the next save.
  OnGameSaved();
}

void PiggyBankUiController::OnGameSaved() {
  if (_disposed) return;
  const PiggyBankData* current = nullptr;
  // The row is filled in by the availability check, so it may be read only after that has answered
  // true.
  if (!_availability->IsFeatureAvailable(current) || _storage->WasClaimed(current->OfferID)) {
    _widget->Hide();
    return;
  }
  // Once set up, a save only refreshes the placed widget. If none is placed any more, ShowPlaced
  // answers null and the full set-up runs again.
  if (_hudSetUp) {
    if (PiggyBankHudUiView* view = _widget->ShowPlaced()) {
      ShowMilestoneIcon(*view);
      TryRequestOwedSalePopup();
      return;
    }
  }
  SetupHudAndOwedSaleAsync().Forget();
}

void PiggyBankUiController::ShowMilestoneIcon(PiggyBankHudUiView& view) {
  // The last milestone is tested first; the other way round, a bank past both milestones would
  // show the first one's icon.
  if (_accumulator->IsLastMilestoneReached())
    view.SetMilestone2Icon();
  else if (_accumulator->IsFirstMilestoneReached())
    view.SetMilestone1Icon();
  else
    view.SetDefaultIcon();
}

engine::Task<> PiggyBankUiController::SetupHudAndOwedSaleAsync() {
  std::weak_ptr<bool> alive = _alive;
  bool placed = false;
  // The caller forgets this task, so a failed set-up is caught and logged here. _hudSetUp then
  // stays as it was, and a later save can try again.
  try {
    engine::Task<bool> setup = SetupPiggyBankHudWhenAvailableAsync();
    placed = co_await setup;
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[PiggyBankUiController]: The HUD set-up failed: {0}", error.what()));
    co_return;
  }
  if (alive.expired() || _disposed || !placed) co_return;
  TryRequestOwedSalePopup();
}

engine::Task<bool> PiggyBankUiController::SetupPiggyBankHudWhenAvailableAsync() {
  std::weak_ptr<bool> alive = _alive;
  engine::Task<PiggyBankHudUiView*> showing = _widget->ShowAsync();
  PiggyBankHudUiView* view = co_await showing;
  if (alive.expired() || _disposed || !view) co_return false;
  ShowMilestoneIcon(*view);
  // Set-up can run more than once, for instance when two saves arrive before the widget has
  // loaded. Each old subscription is ended before its replacement, so one tap still opens the
  // screen once.
  piggy_bank::EndSubscription(_openSubscription);
  _openSubscription = _widget->OnOpenRequested().Subscribe([this] { OpenPiggyBankScreen(); });
  piggy_bank::EndSubscription(_milestone1Subscription);
  _milestone1Subscription = _accumulator->OnMilestone1Reached().Subscribe([this] { OnMilestone1Reached(); });
  piggy_bank::EndSubscription(_milestone2Subscription);
  _milestone2Subscription = _accumulator->OnMilestone2Reached().Subscribe([this] { OnMilestone2Reached(); });
  piggy_bank::EndSubscription(_discountSubscription);
  _discountSubscription =
      _discount->OnDiscountFirstActivated().Subscribe([this](const std::string& id) { OnDiscountFirstActivated(id); });
  // Set only after everything is connected; until then each save takes the set-up path.
  _hudSetUp = true;
  co_return true;
}

void PiggyBankUiController::TryRequestOwedSalePopup() {
  const PiggyBankData* row = nullptr;
  if (!_availability->IsFeatureAvailable(row)) return;
  // An owed sale popup waits until the screen has been opened from the queue once, because only
  // then does TryShowFromPopupQueue store the first opening.
  if (!_storage->IsFeatureFirstOpened() || !_storage->IsDiscountPopupPendingShow(row->OfferID)) return;
  // Cleared before the request, so the next save does not ask for the same popup again.
  _storage->ClearDiscountPopupPendingShow(row->OfferID);
  RequestAutoShow(PiggyBankAutoShow::ConfigTypeSaleIsAvailable);
}

void PiggyBankUiController::RequestAutoShow(const std::string& type) {
  // The queue is looked up at the time of use and is optional; without one the request is dropped.
  const auto queue = _popupQueue.Value();
  if (queue) queue->OnFeatureAutoShowRequested(FeatureId, type);
}

void PiggyBankUiController::OnMilestone1Reached() {
  // The icon changes before the checks below, so it follows the milestone even when the
  // celebration was already requested.
  if (PiggyBankHudUiView* view = _widget->ActiveView()) view->SetMilestone1Icon();
  const PiggyBankData* row = nullptr;
  if (!_availability->IsFeatureAvailable(row) || _storage->WasClaimed(row->OfferID)) return;
  if (_storage->IsMilestone1CelebrationAnimShown(row->OfferID)) return;
  // Stored when the popup is requested, not when it is seen, so each offer asks for this
  // celebration once.
  _storage->SetMilestone1CelebrationAnimShown(row->OfferID, true);
  RequestAutoShow(PiggyBankAutoShow::ConfigTypeMilestone1Reached);
}

void PiggyBankUiController::OnMilestone2Reached() {
  if (PiggyBankHudUiView* view = _widget->ActiveView()) view->SetMilestone2Icon();
  const PiggyBankData* row = nullptr;
  if (!_availability->IsFeatureAvailable(row) || _storage->WasClaimed(row->OfferID)) return;
  if (_storage->IsMilestone2CelebrationAnimShown(row->OfferID)) return;
  // Kept apart from the first milestone's flag, so reaching both gives two requests.
  _storage->SetMilestone2CelebrationAnimShown(row->OfferID, true);
  RequestAutoShow(PiggyBankAutoShow::ConfigTypeMilestone2Reached);
}

void PiggyBankUiController::OnDiscountFirstActivated(const std::string& offerId) {
  const PiggyBankData* row = nullptr;
  // An activation for an offer other than the current one is ignored.
  if (!_availability->IsFeatureAvailable(row) || row->OfferID != offerId || _storage->WasClaimed(row->OfferID)) return;
  RequestAutoShow(PiggyBankAutoShow::ConfigTypeSaleIsAvailable);
}

void PiggyBankUiController::OpenPiggyBankScreen() {
  if (_disposed) return;
  const PiggyBankData* row = nullptr;
  if (!_availability->IsFeatureAvailable(row)) return;
  // The offer may have been claimed since the widget was last refreshed, so a tap checks again and
  // removes a stale widget.
  if (_storage->WasClaimed(row->OfferID)) {
    _widget->Hide();
    return;
  }
  // Done before the screen opens, so popups already queued for it do not bring it up again
  // afterwards.
  RemovePendingAutoShows();
  ShowFromWidget();
}

void PiggyBankUiController::ShowFromWidget() { TryShow(ManualMechanicDetail).Forget(); }

void PiggyBankUiController::RemovePendingAutoShows() {
  std::shared_ptr<IPopupQueueController> queue;
  try {
    queue = _popupQueue.Value();
  } catch (const std::exception&) {
    // Failing to get the queue must not stop the player's own opening of the screen.
    return;
  }
  if (!queue) return;
  // The queue is told once per type, since entries are addressed by feature and type together.
  for (const char* type : {"", PiggyBankAutoShow::ConfigTypeMilestone1Reached,
                           PiggyBankAutoShow::ConfigTypeMilestone2Reached, PiggyBankAutoShow::ConfigTypeSaleIsAvailable})
    queue->OnWindowOpenedManually(FeatureId, type);
}

engine::Task<bool> PiggyBankUiController::TryShow(std::string mechanicDetail) {
  const PiggyBankData* row = nullptr;
  // A row without an offer id counts as nothing to show.
  if (!_availability->IsFeatureAvailable(row) || row->OfferID.empty()) co_return false;
  if (_storage->WasClaimed(row->OfferID)) {
    _widget->Hide();
    co_return false;
  }
  std::weak_ptr<bool> alive = _alive;
  // OpenGuardedAsync returns no value, so the step reports through this shared flag. It stays
  // false if the step never runs or leaves early.
  auto shown = std::make_shared<bool>(false);
  // Copied because the row pointer need not stay valid through the waits that follow.
  const std::string offerId = row->OfferID;
  std::function<engine::Task<>()> open = [this, alive, shown, offerId, mechanicDetail] {
    return OpenStepAsync(alive, shown, offerId, mechanicDetail);
  };
  engine::Task<> opening = _demandLoader->OpenGuardedAsync({PiggyBankLabel, MonetizationLabel}, std::move(open));
  try {
    co_await opening;
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[PiggyBankUiController]: The piggy bank screen did not open: {0}", error.what()));
    co_return false;
  }
  // Only locals are used after the wait, so no alive check is needed here.
  co_return *shown;
}

engine::Task<> PiggyBankUiController::OpenStepAsync(std::weak_ptr<bool> alive, std::shared_ptr<bool> shown,
                                                    std::string offerId, std::string mechanicDetail) {
  engine::Task<PiggyBankView*> getting = EnsureViewAsync();
  PiggyBankView* view = co_await getting;
  if (alive.expired() || _disposed) co_return;
  if (!view) {
    engine::Log::Warning("[PiggyBankUiController]: The piggy bank screen could not be loaded.");
    co_return;
  }
  // Listeners hear of the opening before the view is shown, and also when the view then turns out
  // not to be shown.
  _onPopupShowRequested.OnNext(PiggyBankPopupShowArgs(offerId, mechanicDetail));
  // The argument is true until the onboarding has been stored as shown.
  view->ShowPopup(!_storage->IsOnboardingShown());
  *shown = view->IsShown();
}

engine::Task<PiggyBankView*> PiggyBankUiController::EnsureViewAsync() {
  if (_view) co_return _view.get();
  std::weak_ptr<bool> alive = _alive;
  engine::Task<PiggyBankView*> loading = _viewProvider->GetAsync<PiggyBankView>();
  PiggyBankView* view = co_await loading;
  if (alive.expired()) co_return nullptr;
  if (!view) co_return nullptr;
  // Another call may have stored a view during the wait. The first one is kept, so the buy
  // subscription is not made twice.
  if (_view) co_return _view.get();
  _view = view;
  piggy_bank::EndSubscription(_buySubscription);
  _buySubscription = view->OnBuyButtonClicked().Subscribe([this](const std::string& id) { OnBuyButtonClicked(id); });
  co_return view;
}

void PiggyBankUiController::OnBuyButtonClicked(const std::string& offerId) {
  // Buying is possible from the first milestone on; before that a tap on buy only brings up the
  // tip.
  if (_accumulator->IsFirstMilestoneReached()) {
    std::weak_ptr<bool> alive = _alive;
    _purchase->TryPurchasePiggyBank(offerId, [this, alive] {
      // The purchase may finish after this object is gone, so the flag is tested before _view is
      // read.
      if (!alive.expired() && _view) _view->Hide();
    });
    return;
  }
  if (_view) _view->ShowBuyTip();
}

engine::Task<bool> PiggyBankUiController::TryShowFromPopupQueue(std::string mechanicDetail,
                                                                 EAutoShowType autoShowType) {
  std::weak_ptr<bool> alive = _alive;
  engine::Task<bool> showing = TryShow(std::move(mechanicDetail));
  const bool shown = co_await showing;
  if (!shown || alive.expired() || _disposed) co_return false;
  // An opening by tap does not set this; only a successful showing from the queue does.
  if (!_storage->IsFeatureFirstOpened()) _storage->SetFeatureFirstOpened();
  if (_view) {
    // The sale type and None open the screen without a celebration.
    if (autoShowType == EAutoShowType::Milestone2Reached)
      _view->PlayLastMilestoneReachedCelebration();
    else if (autoShowType == EAutoShowType::Milestone1Reached)
      _view->PlayFirstMilestoneReachedCelebration();
  }
  co_return true;
}

void PiggyBankUiController::Dispose() {
  if (_disposed) return;
  // Set first, so a handler called during the teardown below returns early.
  _disposed = true;
  *_alive = false;
  // Replacing the flag gives up this object's hold on the old one, so weak copies in waiting
  // coroutines and callbacks expire, while _alive itself stays non-null.
  _alive = std::make_shared<bool>(false);
  // Ends the wait for game and content if StartAsync is still in it.
  _cts.Cancel();
  piggy_bank::EndSubscription(_openSubscription);
  piggy_bank::EndSubscription(_saveSubscription);
  piggy_bank::EndSubscription(_milestone1Subscription);
  piggy_bank::EndSubscription(_milestone2Subscription);
  piggy_bank::EndSubscription(_discountSubscription);
  piggy_bank::EndSubscription(_buySubscription);
  // Comes after the subscriptions have ended, so no tap or save can start another opening that
  // would publish here.
  _onPopupShowRequested.Dispose();
}
