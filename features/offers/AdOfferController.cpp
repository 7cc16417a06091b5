/*
 * Runs one popup conversation at a time as coroutines: the offer method decides whether to ask,
 * opens the popup through the demand loader, waits for a button and turns the answer into a reward
 * list. Button events reach the waiting coroutine through a single pending choice, which the
 * result display reuses for its closing button. The view is a raw pointer owned elsewhere and the
 * controller itself may go away while a coroutine is suspended, so both are checked again after
 * awaits. Initialize starts loading the view early, but an offer that comes first loads it itself.
 */
#include "features/offers/AdOfferController.h"

#include <array>
#include <exception>
#include <functional>
#include <utility>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "economy/presentation/IAdOfferRewardView.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/ResultViewData.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Math.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/task/Waits.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "ui/IBlockingUiState.h"
#include "ui/IHudState.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

// These values travel through the pending choice as plain ints. Cancel is also the answer given
// when no button was pressed, since Dispose completes a pending choice with it.
constexpr int kAdChoice = 0;
constexpr int kCancelChoice = 1;
constexpr int kPremiumChoice = 2;

// Copies the rewards by value for the multipliable check, skipping null entries, so the result can
// be shorter than the input.
std::vector<RewardContainer> AdOfferRewardValues(const RewardContainerList& rewards) {
  std::vector<RewardContainer> values;
  values.reserve(rewards.size());
  for (const RewardContainerPtr& reward : rewards)
    if (reward) values.push_back(*reward);
  return values;
}

// The filter affects only what the popup draws. Lootboxes left out here still go through the trade
// and come back in the result.
std::vector<IItemVisualProvider::RewardRef> AdOfferShownRewards(const RewardContainerList& rewards) {
  std::vector<IItemVisualProvider::RewardRef> shown;
  for (const RewardContainerPtr& reward : rewards)
    if (reward && reward->ItemType != EItemType::Lootbox) shown.push_back(reward);
  return shown;
}

}  // namespace

AdOfferController::AdOfferController(
    std::shared_ptr<IAdPermissionController> permission, std::shared_ptr<IRewardAdSettingsProvider> settings,
    std::shared_ptr<IAdRewardController> adReward, std::shared_ptr<IAdOfferRewardViews> viewProvider,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IDemandLoader> demandLoader,
    engine::di::Lazy<IItemVisualProvider> visualProvider, engine::di::Lazy<IRewardPopupDetails> popupDetails,
    engine::di::Lazy<IPremiumService> premiumService, std::shared_ptr<IAdsController> adsController,
    std::shared_ptr<ILocalization> localizationProvider, std::shared_ptr<IBlockingUiState> blockingUiState,
    std::shared_ptr<IHudState> hudState)
    : _permission(std::move(permission)),
      _settings(std::move(settings)),
      _adReward(std::move(adReward)),
      _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _demandLoader(std::move(demandLoader)),
      _visualProvider(std::move(visualProvider)),
      _popupDetails(std::move(popupDetails)),
      _premiumService(std::move(premiumService)),
      _adsController(std::move(adsController)),
      _localizationProvider(std::move(localizationProvider)),
      _blockingUiState(std::move(blockingUiState)),
      _hudState(std::move(hudState)) {}

AdOfferController::~AdOfferController() { Dispose(); }

// The start task is not awaited, so initialization returns without waiting for the game to be
// ready or the view to load.
void AdOfferController::Initialize() {
  engine::Task<> start = StartAsync();
  start.Forget();
}

engine::Task<> AdOfferController::StartAsync() {
  const std::weak_ptr<bool> alive = _alive;
  // The order of the tests matters: once the token has expired the controller may be destroyed,
  // and the short circuit keeps the lambda from reading members through it.
  std::function<bool()> readyOrGone = [this, alive] { return alive.expired() || _disposed || _hudState->IsGameReady(); };
  engine::Wait ready = engine::WaitUntil(readyOrGone);
  co_await ready;
  if (alive.expired() || _disposed) co_return;
  engine::Task<> group = _remoteAssetsManager->WaitForGroupAsync(ResultUiLabel);
  co_await group;
  if (alive.expired() || _disposed) co_return;
  engine::Task<IAdOfferRewardView*> load = _viewProvider->Load();
  IAdOfferRewardView* view = co_await load;
  if (alive.expired() || _disposed || !view) co_return;
  // An offer may have loaded a view while this load was pending. A view that still stands is kept,
  // and BindView then skips it if it is already bound.
  if (!View()) _view = view;
  BindView(_view);
}

void AdOfferController::Dispose() {
  // The destructor calls Dispose too, so a second run after an explicit call must do nothing.
  if (_disposed) return;
  _disposed = true;
  _disposable.Dispose();
  // The token expires before the pending choice is completed, so the coroutine that this wakes
  // sees the controller as gone and leaves without taking the answer for a real cancel.
  _alive.reset();
  if (_choice) _choice->TrySetResult(kCancelChoice);
}

IAdOfferRewardView* AdOfferController::View() const {
  return _view && _viewProvider->IsAlive(_view) ? _view : nullptr;
}

// Each of the three buttons hides all three and gives the pending choice.
void AdOfferController::BindView(IAdOfferRewardView* view) {
  // Binding the same view twice would subscribe each button twice, so one click would be reported
  // two times.
  if (!view || view == _boundView) return;
  _boundView = view;
  const std::shared_ptr<IAdOfferRewardViews> views = _viewProvider;
  const std::array<std::pair<engine::Event<>*, int>, 3> buttons{
      {{&view->AdClicked(), kAdChoice}, {&view->CancelClicked(), kCancelChoice}, {&view->PremiumClicked(), kPremiumChoice}}};
  for (const auto& [event, choice] : buttons) {
    const engine::SubscriptionToken token = event->Subscribe([this, view, choice = choice] {
      view->HideAllButtons();
      OnChoice(choice);
    });
    engine::Event<>* clicked = event;
    // The cleanup holds its own reference to the provider and asks it first whether the view still
    // stands, because the event belongs to the view and dies with it.
    _disposable.Add(engine::rx::CreateDisposable([views, view, clicked, token] {
      if (views->IsAlive(view)) clicked->Unsubscribe(token);
    }));
  }
}

void AdOfferController::OnChoice(int choice) {
  // A click that arrives while nobody waits is dropped.
  if (!_choice) return;
  // The source is moved out and the member cleared before completion. If the waiter resumes at
  // once, it may call WaitForChoice for the result display, and clearing afterwards would wipe
  // that new choice.
  engine::TaskCompletionSource<int> pending = std::move(*_choice);
  _choice.reset();
  pending.TrySetResult(choice);
}

engine::Task<int> AdOfferController::WaitForChoice() {
  _choice.emplace();
  return _choice->Task();
}

std::string AdOfferController::MultiplierText(float multiplier) {
  // The invariant culture keeps the decimal separator the same in every language. For example,
  // 2.25 is rounded to 2.2 and 2.75 to 2.8.
  return engine::FormatNumber(engine::Math::Round(multiplier, 1), "", engine::CultureInfo::Invariant());
}

std::string AdOfferController::WithMultiplier(std::string label, const std::string& multiplier) {
  // One placeholder is picked for the whole label, so a label holding both forms has only "{0}"
  // replaced, and a label with neither comes back unchanged.
  const std::string_view placeholder = label.find("{0}") != std::string::npos ? "{0}" : "{multiplier}";
  // The search resumes behind the inserted text, so that text is never scanned again. With "x{0}"
  // and "2.5" the match is at 1, the label becomes "x2.5" and the next search starts at 4.
  for (std::size_t at = label.find(placeholder); at != std::string::npos;
       at = label.find(placeholder, at + multiplier.size()))
    label.replace(at, placeholder.size(), multiplier);
  return label;
}

engine::Task<std::optional<RewardContainerList>> AdOfferController::TryShowRewardMultiplierOffer(
    RewardContainerPtr reward, EAdTarget target, const CurrencyOpArgs& args, bool showResultInSameWindow) {
  return TryShowRewardMultiplierOffer(RewardContainerList{std::move(reward)}, target, std::vector<CurrencyOpArgs>{args},
                                      showResultInSameWindow);
}

// An empty optional means that no choice was obtained, while a cancel returns the rewards
// unchanged. The lists are taken by value because the coroutine still needs them after its
// suspensions.
engine::Task<std::optional<RewardContainerList>> AdOfferController::TryShowRewardMultiplierOffer(
    RewardContainerList rewards, EAdTarget target, std::vector<CurrencyOpArgs> args, bool showResultInSameWindow) {
  const bool adLoaded = _adsController->IsLoaded(AdType::Reward);
  const bool permitted = _permission->HasPermission(target);
  auto offer = std::make_shared<Offer>();
  offer->rewards = rewards;
  offer->target = target;
  offer->canMultiply = _settings->IsMultipliable(AdOfferRewardValues(rewards));
  offer->hasPremium = _premiumService.Value()->IsActive();
  // Premium stands in for both ad conditions: with no ad loaded the offer still opens under
  // premium, while a loaded ad without permission is not enough on its own. Rewards that cannot be
  // multiplied end it in either case.
  if (!offer->canMultiply || !((adLoaded && permitted) || offer->hasPremium)) co_return std::nullopt;

  const std::weak_ptr<bool> alive = _alive;
  offer->showFailed = false;
  std::function<engine::Task<>()> open = [this, offer] { return OpenAsync(offer); };
  engine::Task<> opening = _demandLoader->OpenGuardedAsync({ResultUiLabel}, std::move(open));
  co_await opening;
  if (alive.expired() || _disposed) co_return std::nullopt;
  // Content that failed to load never ran the opening: there is no choice to wait for.
  IAdOfferRewardView* view = View();
  if (!view || offer->showFailed || !offer->shown) co_return std::nullopt;

  engine::Task<int> choosing = WaitForChoice();
  std::exception_ptr clickError;
  int choice = kCancelChoice;
  try {
    choice = co_await choosing;
  } catch (...) {
    // The error is kept and rethrown further down, so the popup is hidden and the blocking state
    // released first. A handler cannot contain co_await, so the hiding has to happen outside it.
    clickError = std::current_exception();
  }
  if (alive.expired() || _disposed) co_return std::nullopt;
  if (IAdOfferRewardView* shown = View()) {
    engine::Task<> hide = shown->Hide();
    co_await hide;
  }
  _blockingUiState->SetOpen(BlockingUiId, false);
  if (clickError) std::rethrow_exception(clickError);

  RewardContainerList result;
  if (choice == kCancelChoice) {
    result = rewards;
  } else {
    engine::Task<RewardContainerList> handled = _adReward->Handle(rewards, target, choice == kPremiumChoice,
                                                                  args, IAdRewardController::kNoCustomMultiplier);
    result = co_await handled;
  }
  // The trade has already run here, so its result is returned even if the controller has gone.
  // Only the display is skipped.
  if (alive.expired() || _disposed) co_return result;
  if (showResultInSameWindow && choice != kCancelChoice) {
    engine::Task<> display = ShowResultAsync(result);
    co_await display;
  }
  co_return result;
}

// Works in two stages: view and texts first, then the popup itself. Failures are logged and
// reported through the shared offer instead of being thrown to the loader.
engine::Task<> AdOfferController::OpenAsync(std::shared_ptr<Offer> offer) {
  const std::weak_ptr<bool> alive = _alive;
  IAdOfferRewardView* view = nullptr;
  std::string adText;
  std::string premiumText;
  try {
    if (!View()) {
      engine::Task<IAdOfferRewardView*> load = _viewProvider->Load();
      IAdOfferRewardView* loaded = co_await load;
      if (alive.expired() || _disposed) co_return;
      if (loaded) _view = loaded;
      BindView(View());
    }
    view = View();
    if (!view) co_return;
    const std::string multiplier = MultiplierText(_settings->GetRewardValue(offer->target));
    adText = WithMultiplier(_localizationProvider->Get(ButtonAdKey), multiplier);
    premiumText = WithMultiplier(_localizationProvider->Get(ButtonPremKey), multiplier);
  } catch (...) {
    // A failed opening offers no choice: the popup is closed again and the offer answers none.
    engine::Log::Exception(std::current_exception());
    offer->showFailed = true;
    _blockingUiState->SetOpen(BlockingUiId, false);
    co_return;
  }

  try {
    view->HideAllButtons();
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> visuals =
        _visualProvider.Value()->CreateVisualList(AdOfferShownRewards(offer->rewards));
    std::shared_ptr<const ItemCommonVisualList> list = co_await visuals;
    if (alive.expired() || _disposed || !View()) co_return;
    const ResultViewData viewData = _popupDetails.Value()->CreateRewardViewData(EColorPreset::Positive, TopKey, "");
    _blockingUiState->SetOpen(BlockingUiId, true);
    engine::Task<> show = view->Show(list, viewData);
    co_await show;
    if (alive.expired() || _disposed || !View()) co_return;
    view->Setup(offer->canMultiply, offer->hasPremium, adText, premiumText);
    // Set only after Show and Setup have both finished, so an early exit above leaves it false and
    // the caller does not wait for a click.
    offer->shown = true;
    co_return;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    offer->showFailed = true;
  }
  if (alive.expired() || _disposed) co_return;
  // Reached only after an exception in the second stage, when the popup may already be partly open
  // and needs hiding as well.
  if (IAdOfferRewardView* shown = View()) {
    engine::Task<> hide = shown->Hide();
    co_await hide;
  }
  _blockingUiState->SetOpen(BlockingUiId, false);
}

// The reference stays valid across the awaits because the caller keeps the list in its own frame
// until this task ends.
engine::Task<> AdOfferController::ShowResultAsync(const RewardContainerList& result) {
  IAdOfferRewardView* view = View();
  if (!view) co_return;
  const std::weak_ptr<bool> alive = _alive;
  std::exception_ptr error;
  try {
    view->HideAllButtons();
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> visuals =
        _visualProvider.Value()->CreateVisualList(AdOfferShownRewards(result));
    std::shared_ptr<const ItemCommonVisualList> list = co_await visuals;
    if (alive.expired() || _disposed || !View()) co_return;
    const ResultViewData viewData = _popupDetails.Value()->CreateRewardViewData(EColorPreset::Positive, TopKey, "");
    _blockingUiState->SetOpen(BlockingUiId, true);
    engine::Task<> show = view->Show(list, viewData);
    co_await show;
    if (alive.expired() || _disposed || !View()) co_return;
    view->ShowCancelButton();
    engine::Task<int> closing = WaitForChoice();
    // The value is ignored, as any answer just closes the popup.
    co_await closing;
  } catch (...) {
    error = std::current_exception();
  }
  if (alive.expired() || _disposed) co_return;
  if (IAdOfferRewardView* shown = View()) {
    engine::Task<> hide = shown->Hide();
    co_await hide;
  }
  _blockingUiState->SetOpen(BlockingUiId, false);
  // Unlike a failed opening, an error here reaches the caller of the offer, after the popup has
  // been closed.
  if (error) std::rethrow_exception(error);
}

engine::Task<> AdOfferController::ShowCustomOffer(EAdTarget) {
  engine::Log::Error("NotImplementedException()");
  return engine::CompletedTask();
}

void AdOfferController::Hide() {
  if (IAdOfferRewardView* view = View()) view->HideNow();
  _blockingUiState->SetOpen(BlockingUiId, false);
}
