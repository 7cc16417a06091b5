/*
 * Shows the result of each finished mini-game in a popup and turns the popup's buttons into calls
 * to the hub and the tickets controller. Results from the hub's Ended event enter a queue; once
 * the views have been loaded, RunQueueAsync shows them one by one, and ShowResultAsync picks the
 * lose, lootbox or single reward flow and then the buttons. The views can be destroyed while a
 * coroutine is suspended, so stale pointers are dropped before use and the views are loaded again.
 * After Dispose, the token, `_disposed` and `_alive` stop what is still pending.
 */
#include "features/minigames/MinigameUIController.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/ResultViewData.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/IMinigameResultPopup.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/MinigameStart.h"
#include "features/offers/IAdOfferController.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "ui/ColorPresetBundle.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

CurrencyOpArgs RewardArgs(const RewardContainerPtr& reward, EMechanicDetail detail) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Minigame;
  args.MechanicDetail = detail;
  if (reward) args.ObjectName = reward->Id;
  return args;
}

// The detail named like the result's type, logged as an info line when there is none.
EMechanicDetail ParsedDetail(EMinigameType type) {
  EMechanicDetail detail = EMechanicDetail::Error;
  // The two enums are tied by the spelling of their members, so renaming one on either side turns
  // the detail into Error.
  if (engine::Enum::TryParse(engine::Enum::ToString(type), detail)) return detail;
  engine::Log::Info(fmt::format("[Economy] Failed to parse MechanicDetail from '{0}'", engine::Enum::ToString(type)));
  return EMechanicDetail::Error;
}

// For a view that is a scene object, a test that tells when it has been destroyed; none for other views.
template <class View>
std::function<bool()> GoneTest(View* view) {
  auto* object = dynamic_cast<engine::Object*>(view);
  if (!object) return {};
  // The test holds a Ref and not the raw pointer, because a raw pointer would not show that the
  // object is gone.
  engine::Ref<engine::Object> alive(object);
  return [alive] { return !alive; };
}

}  // namespace

MinigameUIController::MinigameUIController(
    std::shared_ptr<IMinigameResultViews> views, std::shared_ptr<IMinigameHubController> hub,
    std::shared_ptr<IMinigameTicketsController> tickets, engine::di::Lazy<IItemVisualProvider> visualProvider,
    engine::di::Lazy<IRewardPopupDetails> popupDetails, engine::di::Lazy<IAdOfferController> adController,
    std::shared_ptr<IAdsController> adsController, std::shared_ptr<IPremiumService> premiumService,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IMinigameBoard> board)
    : _views(std::move(views)),
      _hub(std::move(hub)),
      _tickets(std::move(tickets)),
      _visualProvider(std::move(visualProvider)),
      _popupDetails(std::move(popupDetails)),
      _adController(std::move(adController)),
      _adsController(std::move(adsController)),
      _premiumService(std::move(premiumService)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _board(std::move(board)) {}

MinigameUIController::~MinigameUIController() {
  Dispose();
}

EMechanicDetail MinigameUIController::DetailOf(EMinigameType type) {
  // A type without a case falls through to Error, which OnWatchAdClicked logs.
  switch (type) {
    case EMinigameType::Lottery:
      return EMechanicDetail::Lottery;
    case EMinigameType::ThimblesNoBid:
      return EMechanicDetail::ThimblesNoBid;
    case EMinigameType::ThimblesBid:
      return EMechanicDetail::ThimblesBid;
    case EMinigameType::FortuneWheel:
      return EMechanicDetail::FortuneWheel;
  }
  return EMechanicDetail::Error;
}

void MinigameUIController::Initialize() {
  // Results are taken from the start, so that none published while the popup loads is lost; they are shown
  // in order once it is there.
  if (_hub)
    _endedSubscription =
        _hub->Ended().Subscribe([this](const MinigameEndedEventData& result) { OnMinigameEnded(result); });
  InitializeAsync(_cts.Token()).Forget();
}

engine::Task<> MinigameUIController::InitializeAsync(engine::CancellationToken token) {
  engine::Task<> start = WaitForMinigameStartAsync(_board, _remoteAssetsManager, ContentLabel, token);
  co_await start;
  if (_disposed) co_return;
  std::function<engine::Task<IMinigameResultPopup*>()> load = [this] { return EnsureViewLoadedAsync(); };
  std::function<bool()> disposed = [this] { return _disposed; };
  // A null popup counts as a failed attempt and is tried again, until one arrives, the controller
  // is disposed or the token is cancelled.
  engine::Task<IMinigameResultPopup*> popup = RetryBackoff::UntilNotNull<IMinigameResultPopup*>(
      std::move(load), RetryBackoff::BackgroundMaxDelaySeconds, disposed, token);
  co_await popup;
  if (_disposed || !_view) co_return;
  // The banner gets one attempt here and does not hold up the queue; ShowResultAsync asks for it
  // again with each result.
  engine::Task<IMinigameWinBanner*> banner = EnsureMediatorLoadedAsync();
  co_await banner;
  if (_disposed) co_return;
  // Set before the first run, so a result that arrives from now on starts the queue itself, while
  // earlier ones are already waiting in it.
  _ready = true;
  RunQueueAsync().Forget();
}

engine::Task<IMinigameResultPopup*> MinigameUIController::EnsureViewLoadedAsync() {
  ForgetReleasedViews();
  if (_view) co_return _view;
  if (!_views) co_return nullptr;
  // Callers that arrive during a load share its task, so one load serves them all.
  if (!_viewLoadTask) _viewLoadTask = _views->LoadPopup();
  // Awaits a copy, since another caller may reset the member while this one is suspended.
  engine::Task<IMinigameResultPopup*> load = *_viewLoadTask;
  IMinigameResultPopup* popup = co_await load;
  // Cleared whatever the outcome, so that the next call after a failed load starts a new one.
  _viewLoadTask.reset();
  // When several callers shared the load, the first to resume binds the popup; the `_view` test
  // keeps the others from subscribing the button handlers again.
  if (popup && !_view && !_disposed) BindPopup(popup);
  co_return _view;
}

engine::Task<IMinigameWinBanner*> MinigameUIController::EnsureMediatorLoadedAsync() {
  ForgetReleasedViews();
  if (_mediatorView) co_return _mediatorView;
  if (!_views) co_return nullptr;
  if (!_mediatorLoadTask) _mediatorLoadTask = _views->LoadBanner();
  engine::Task<IMinigameWinBanner*> load = *_mediatorLoadTask;
  IMinigameWinBanner* banner = co_await load;
  _mediatorLoadTask.reset();
  // Same pattern as the popup, except that the banner has no handlers to bind.
  if (banner && !_mediatorView) {
    _mediatorView = banner;
    _mediatorGone = GoneTest(banner);
  }
  co_return _mediatorView;
}

bool MinigameUIController::PopupReleased(IMinigameResultPopup* popup) {
  ForgetReleasedViews();
  // Comparing the pointers also catches a popup that was destroyed and replaced by a new one: a
  // flow that holds the old pointer must stop.
  return _disposed || !popup || _view != popup;
}

void MinigameUIController::ForgetReleasedViews() {
  // An empty test means the view is no scene object; such a view is kept until Dispose.
  if (_view && _viewGone && _viewGone()) {
    engine::Log::Info("[MinigameUIController] the result popup was released; it is loaded again when needed.");
    _view = nullptr;
    _viewGone = nullptr;
  }
  if (_mediatorView && _mediatorGone && _mediatorGone()) {
    _mediatorView = nullptr;
    _mediatorGone = nullptr;
  }
}

void MinigameUIController::BindPopup(IMinigameResultPopup* popup) {
  _view = popup;
  _viewGone = GoneTest(popup);
  // The popup is a scene object that may go before this controller, or stay after it: its handlers check
  // that the controller is still there instead of being taken back.
  std::shared_ptr<bool> alive = _alive;
  // Each handler holds its own share of the flag, which therefore outlives the controller and can
  // be read before `this` is touched.
  popup->AgainClicked().Subscribe(this, [this, alive] {
    if (*alive) OnAgainClicked();
  });
  popup->CloseClicked().Subscribe(this, [this, alive] {
    if (*alive) OnCloseClicked();
  });
  popup->WatchAdClicked().Subscribe(this, [this, alive] {
    if (*alive) OnWatchAdClicked();
  });
}

// --- The results.

void MinigameUIController::OnMinigameEnded(const MinigameEndedEventData& result) {
  if (_disposed) return;
  _queue.push_back(result);
  // If a run is already going, this call returns at once and the running loop finds the new entry
  // on its next pass.
  if (_ready) RunQueueAsync().Forget();
}

engine::Task<> MinigameUIController::RunQueueAsync() {
  // Allows one run at a time, so two results do not compete for the same popup.
  if (_running) co_return;
  _running = true;
  while (!_queue.empty() && !_disposed) {
    // Taken out of the queue before the first await, because new results may be added, or Dispose
    // may clear the queue, while the flow is suspended.
    MinigameEndedEventData result = std::move(_queue.front());
    _queue.pop_front();
    // A failure ends this result's flow only; the next one is shown as usual.
    try {
      engine::Task<> flow = ShowResultAsync(std::move(result));
      co_await flow;
    } catch (const engine::OperationCanceled&) {
      // Leaves the loop but still reaches the reset of `_running`; otherwise no later run could
      // start.
      break;
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[MinigameUIController] a result's flow failed: {0}", error.what()));
    }
  }
  _running = false;
}

// Takes the result by value: the flows below hold a reference to it across their awaits, so this
// coroutine's frame has to own it.
engine::Task<> MinigameUIController::ShowResultAsync(MinigameEndedEventData result) {
  engine::Task<IMinigameResultPopup*> loadPopup = EnsureViewLoadedAsync();
  IMinigameResultPopup* popup = co_await loadPopup;
  engine::Task<IMinigameWinBanner*> loadBanner = EnsureMediatorLoadedAsync();
  IMinigameWinBanner* banner = co_await loadBanner;
  // Without a popup the result is dropped, and the queue goes on to the next one.
  if (!popup) co_return;
  // The buttons stay hidden until ChooseButtons at the end of the flow, when the balance and the
  // ad state can be judged.
  popup->HideAllButtons();
  if (result.EndOption() == EMinigameEndOption::Lose) {
    engine::Task<> lose = LoseFlowAsync(popup);
    co_await lose;
    ChooseButtons();
    co_return;
  }
  const auto details = _popupDetails.Value();
  if (banner) {
    // Awaited to its end, so the banner comes before the prize instead of overlapping it.
    engine::Task<> shown = banner->ShowBanner(details->CreateRewardViewData(EColorPreset::Positive, WinMediatorKey, ""));
    co_await shown;
  } else {
    // The prize is granted already: without the banner it is still shown, on its own.
    engine::Log::Warning("[MinigameUIController] the win banner is unavailable; the reward popup shows alone.");
  }
  if (!result.Reward()) {
    // A win without a reward shows the empty visual under the prize title rather than nothing.
    engine::Task<> show = popup->Show(std::make_shared<Empty>(), details->CreateRewardViewData(EColorPreset::Positive, PrizeKey, ""));
    co_await show;
    ChooseButtons();
    co_return;
  }
  engine::Task<IItemVisualProvider::VisualRef> made = _visualProvider.Value()->CreateVisual(result.Reward());
  std::shared_ptr<const ItemVisual> defaultVisual = co_await made;
  // A lootbox is shown by what came out of it, taken from FinalRewards; another reward is shown as
  // itself.
  if (result.Reward()->ItemType == EItemType::Lootbox) {
    engine::Task<> box = LootboxFlowAsync(popup, result);
    co_await box;
  } else {
    engine::Task<> single = SingleRewardFlowAsync(popup, result, std::move(defaultVisual));
    co_await single;
  }
  ChooseButtons();
}

engine::Task<> MinigameUIController::LoseFlowAsync(IMinigameResultPopup* popup) {
  const auto details = _popupDetails.Value();
  engine::Task<> show = popup->Show(std::make_shared<Empty>(),
                                    details->CreateRewardViewData(EColorPreset::Neutral, details->GetRandomLoseTitleKey(), ""));
  co_await show;
}

engine::Task<> MinigameUIController::LootboxFlowAsync(IMinigameResultPopup* popup, const MinigameEndedEventData& result) {
  // What the box gave, without the box and any other node that only wraps others.
  RewardContainerList raw;
  if (result.FinalRewards())
    for (const RewardNodePtr& node : *result.FinalRewards())
      if (node && !node->IsWrapper() && node->Reward()) raw.push_back(node->Reward());
  const EMechanicDetail detail = ParsedDetail(result.Type());
  std::vector<CurrencyOpArgs> args;
  // One entry for each reward, in the same order as `raw`, so the two lists match by index.
  for (const RewardContainerPtr& reward : raw) args.push_back(RewardArgs(reward, detail));
  engine::Task<std::optional<RewardContainerList>> offer =
      _adController.Value()->TryShowRewardMultiplierOffer(raw, EAdTarget::MinigameReward, std::move(args), false);
  std::optional<RewardContainerList> answered = co_await offer;
  // The popup may have been destroyed while the offer was open, and the pointer held here would
  // then be stale.
  if (PopupReleased(popup)) co_return;
  // Without an answer the original rewards are shown. Both lists live in this coroutine's frame,
  // so the reference holds across the awaits below.
  const RewardContainerList& shown = answered ? *answered : raw;
  auto items = std::make_shared<std::vector<std::shared_ptr<const ItemCommonVisualData>>>();
  for (const RewardContainerPtr& reward : shown) {
    engine::Task<std::shared_ptr<const ItemCommonVisualData>> made =
        _visualProvider.Value()->CreateVisual<ItemCommonVisualData>(reward);
    std::shared_ptr<const ItemCommonVisualData> visual = co_await made;
    if (PopupReleased(popup)) co_return;
    // A reward that yields no visual is left out, so the list shown may be shorter than the
    // rewards.
    if (visual) items->push_back(std::move(visual));
  }
  engine::Task<> show = popup->Show(std::make_shared<ItemCommonVisualList>(items),
                                    _popupDetails.Value()->CreateRewardViewData(EColorPreset::Positive, PrizeKey, ""));
  co_await show;
}

engine::Task<> MinigameUIController::SingleRewardFlowAsync(IMinigameResultPopup* popup,
                                                           const MinigameEndedEventData& result,
                                                           std::shared_ptr<const ItemVisual> defaultVisual) {
  const EMechanicDetail detail = ParsedDetail(result.Type());
  engine::Task<std::optional<RewardContainerList>> offer = _adController.Value()->TryShowRewardMultiplierOffer(
      result.Reward(), EAdTarget::MinigameReward, RewardArgs(result.Reward(), detail), false);
  std::optional<RewardContainerList> answered = co_await offer;
  if (PopupReleased(popup)) co_return;
  std::shared_ptr<const ItemVisual> visual = std::move(defaultVisual);
  // The offer was made for one reward, so the first entry of the answer replaces the default
  // visual. No answer, or an empty one, keeps the default.
  if (answered && !answered->empty()) {
    engine::Task<IItemVisualProvider::VisualRef> made = _visualProvider.Value()->CreateVisual(answered->front());
    visual = co_await made;
    if (PopupReleased(popup)) co_return;
  }
  engine::Task<> show =
      popup->Show(std::move(visual), _popupDetails.Value()->CreateRewardViewData(EColorPreset::Positive, PrizeKey, ""));
  co_await show;
}

// --- The buttons.

void MinigameUIController::ChooseButtons() {
  ForgetReleasedViews();
  if (!_view) return;
  // The ad route needs a ticket left in the daily limit, a row of ads below the maximum and a
  // loaded rewarded ad.
  const bool adRoute = _tickets->AdTicketsAvailable() && _adsShownInRow < MaxAdsInRow && _adsController &&
                       _adsController->IsLoaded(AdType::Reward);
  const bool again = _tickets->GetTickets() > 0 || adRoute;
  // The big close button and the again button exclude each other. With 0 tickets and a loaded ad
  // within the limits the again button shows; with 0 tickets and no ad route the big close button
  // does.
  _view->SetBigCloseButtonActive(!again);
  _view->SetAgainButtonActive(again);
  _view->SetCloseButtonActive(true);
}

void MinigameUIController::OnAgainClicked() {
  ForgetReleasedViews();
  if (!_view) return;
  // Switched off before anything else, so a second click does not start another retry.
  _view->SetAgainButtonActive(false);
  // When no start is possible the popup stays open with the no-attempts notice, and the again
  // button stays off.
  if (!_hub->CanStart()) {
    _view->ShowNoAttempts();
    return;
  }
  // The hiding is not awaited, so the retry begins while the popup is still closing.
  _view->Hide().Forget();
  _view->HideNoAttempts();
  _hub->Retry();
}

void MinigameUIController::GrantAdTicket(EMechanicDetail detail) {
  // Counts ads since the last close; OnCloseClicked sets it back to 0, and ChooseButtons compares
  // it with the maximum.
  ++_adsShownInRow;
  // The ticket is added before the retry, so that the new round finds it in the balance.
  _tickets->AddTicketForAd(detail);
  _hub->Retry();
  // Checked after the retry, which has to happen even when the popup is already gone.
  ForgetReleasedViews();
  if (!_view) return;
  _view->HideAllButtons();
  _view->Hide().Forget();
}

void MinigameUIController::OnWatchAdClicked() {
  const std::optional<EMinigameType> current = _hub->CurrentMinigame();
  // With premium active the ticket is granted without showing an ad, yet it still counts toward
  // the row and the daily limit.
  if (_premiumService && _premiumService->IsActive()) {
    GrantAdTicket(current ? DetailOf(*current) : EMechanicDetail::Error);
    return;
  }
  EMechanicDetail detail = EMechanicDetail::Error;
  if (current) detail = DetailOf(*current);
  // An unknown game is logged but does not stop the ad; the Error detail is passed along with it.
  if (detail == EMechanicDetail::Error)
    engine::Log::Error(fmt::format("ArgumentOutOfRangeException({0}, {1})", "currentMinigame",
                                   current ? engine::Enum::ToString(*current) : std::string("null")));
  if (!_adsController) {
    ChooseButtons();
    return;
  }
  // The answer may come after this controller is gone, so the callback tests its own share of the
  // flag first. `detail` is fixed at the click, so the ticket is booked to the game that was
  // current then.
  _adsController->ShowRewarded(
      [this, alive = _alive, detail](const RewardAdEvent& event) {
        if (!*alive) return;
        if (event.success) {
          GrantAdTicket(detail);
          return;
        }
        // No ticket and no restart: the panel stays with the buttons chosen again.
        ChooseButtons();
      },
      TicketRewardId, EMechanicName::Minigame, detail);
}

void MinigameUIController::OnCloseClicked() {
  ForgetReleasedViews();
  // Closing ends the row, so the next result can offer ads again within the daily limit.
  _adsShownInRow = 0;
  // The hub is closed even when the popup has been released; hiding is the one step that needs the
  // view.
  _hub->Close();
  if (_view) _view->Hide().Forget();
}

void MinigameUIController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Wakes the start-up wait with a cancellation; a flow already past it is stopped by the
  // `_disposed` and PopupReleased tests.
  _cts.Cancel();
  if (_endedSubscription) _endedSubscription->Dispose();
  _endedSubscription = nullptr;
  *_alive = false;
  // The views are forgotten here, not hidden or destroyed.
  _view = nullptr;
  _mediatorView = nullptr;
  _queue.clear();
}
