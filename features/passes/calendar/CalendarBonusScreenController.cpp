/*
 * Runs the calendar's HUD widget and its screen. The start waits for the game and the player data,
 * starts the week controller, grants the days asked for earlier, then loads the screen's view and
 * marks it ready. Progress events, claims, day steps and finished purchases lead to
 * UpdateCalendarBonusScreen, which reads the state afresh from the week controller. Widget and
 * screen load independently, so a refresh has to cope with either being absent. The coroutines
 * check the disposed flag after waiting, before they touch the view again.
 */
#include "features/passes/calendar/CalendarBonusScreenController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardDisplayLists.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/passes/PassScreenStart.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

CalendarBonusScreenController::CalendarBonusScreenController(
    std::shared_ptr<ICalendarBonusController> weekCalendarBonusController, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
    engine::di::Lazy<IItemVisualProvider> currencyVisualProvider,
    engine::di::Lazy<ILootboxDataProvider> currencyPresetDataProvider, engine::di::Lazy<IPlatformController> userData,
    engine::di::Lazy<IHudState> game, std::shared_ptr<IWidgetSlotsController> slotsController,
    std::shared_ptr<IDemandLoader> demandLoader, std::shared_ptr<IRewardDisplayLists> rewardDisplayLists)
    : _weekCalendarBonusController(std::move(weekCalendarBonusController)),
      _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _currencyVisualProvider(std::move(currencyVisualProvider)),
      _currencyPresetDataProvider(std::move(currencyPresetDataProvider)),
      _userAuthenticationController(std::move(userData)),
      _game(std::move(game)),
      _slotsController(std::move(slotsController)),
      _demandLoader(std::move(demandLoader)),
      _rewardDisplayLists(std::move(rewardDisplayLists)) {}

CalendarBonusScreenController::~CalendarBonusScreenController() { Dispose(); }

void CalendarBonusScreenController::Initialize() {
  // A second start would subscribe to the progress event and the view twice, so later calls do
  // nothing.
  if (_started) return;
  _started = true;
  InitializeAsync(_cts.Token()).Forget();
}

// The order of the steps matters: the week controller must be set up before days are granted, and
// the view is loaded only after the calendar has started, so the widget can appear while the
// screen is still loading.
engine::Task<> CalendarBonusScreenController::InitializeAsync(engine::CancellationToken token) {
  try {
    engine::Task<> ready =
        pass_screen_start::WaitForGameAndPlayerData(_game.Value(), _userAuthenticationController.Value(), token);
    co_await ready;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Dispose may have run during the wait without the wait ending in a cancel.
  if (_isDisposed) co_return;

  _weekCalendarBonusController->Initialize();
  // Requests made before the start add up: AddDays(2) and then AddDays(3) leave 5 here, which
  // become five single steps. Single steps are needed because each one may also reset a finished
  // week.
  if (_hasPendingDays) {
    _hasPendingDays = false;
    const std::int32_t days = std::exchange(_pendingDays, 0);
    for (std::int32_t i = 0; i < days; ++i) _weekCalendarBonusController->GrantDailyProgress();
    engine::Log::Info(fmt::format("[CalendarBonusScreenController] {0} days added at the start: day {1} of {2}", days,
                                  _weekCalendarBonusController->Progress(), _weekCalendarBonusController->MaxLevel()));
  }
  // Subscribed after the pending days, so those steps end in the one refresh below.
  _progressToken = _weekCalendarBonusController->OnProgressChanged().Subscribe([this] { UpdateCalendarBonusScreen(); });
  // From here on AddDays grants at once and refreshes take effect; before it, both hold back.
  _isInitialized = true;
  UpdateCalendarBonusScreen();

  std::function<bool()> disposed = [this] { return _isDisposed; };
  engine::Task<CalendarBonusScreenView*> view = pass_screen_start::LoadScreenView<CalendarBonusScreenView>(
      _remoteAssetsManager, _viewProvider, CalendarLabel, disposed, token);
  _screenView = co_await view;
  if (_isDisposed || !_screenView) co_return;

  // The view is put in its closed state and wired before its set-up is awaited, so the buttons
  // already have their handlers if that set-up stops halfway.
  _screenView->ApplyClosedState();
  SubscribeViewBindings();
  try {
    engine::Task<> initializing = _screenView->Initialize(
        [this](std::pair<std::int32_t, std::int32_t> position) { ClaimWeekReward(position); },
        _weekCalendarBonusController->GetCalendarBonusLines());
    co_await initializing;
  } catch (const std::exception& error) {
    // The widget still works and the screen opens with the cells set up so far.
    engine::Log::Error(fmt::format("[CalendarBonusScreenController] The screen's start failed: {0}", error.what()));
  }
  if (_isDisposed) co_return;
  // Set whether or not the set-up succeeded. Opening the screen waits for this flag, so leaving it
  // unset after an error would keep the screen from opening at all.
  _widgetReadiness.MarkReady();
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::SubscribeViewBindings() {
  CalendarBonusScreenView* view = _screenView.get();
  _disposable.Add(view->CloseButtonClicked().Subscribe([this] { CloseCalendarBonusScreen(); }));
  _disposable.Add(view->WeekPremiumPopupVersonActivated().Subscribe([this] { OnPremiumPopupActivated(); }));
  _disposable.Add(view->WeekPremiumButtonClicked().Subscribe([this] { OnWeekPremiumClicked(); }));
  if (CalendarBonusPremiumVersionPopup* popup = view->BonusPremiumVersionPopup())
    popup->PremiumHideButtonClicked().Subscribe([popup] { popup->Hide(); });
  if (CalendarBonusPanelView* panel = view->WeekPanel())
    _disposable.Add(panel->ClaimAllButtonClicked().Subscribe([this] { ClaimAllRewards(); }));
  // This subscription is a plain token, not a disposable, so Dispose has to unsubscribe it by
  // hand. The view is checked on each tick because it may be destroyed while the timer still runs.
  _timerToken = _weekCalendarBonusController->OnTimerChanged().Subscribe([this](const std::string& text) {
    if (_screenView) _screenView->UpdateTimer(text);
  });
  _disposable.Add(view->AddDayProgressButtonClicked().Subscribe([this] { AddDays(1); }));
}

// Brings widget, badge and screen in line with the week controller. A locked calendar hides the
// widget and clears its badge but does not close an open screen.
void CalendarBonusScreenController::UpdateCalendarBonusScreen() {
  if (!_isInitialized || _isDisposed) return;
  if (!IsCalendarBonusUnlocked()) {
    SetWidgetVisible(false);
    SetNotification(false);
    _wasAvailable = false;
    return;
  }
  // Raises the event only on the change from unavailable to available: refreshes that find the
  // calendar unlocked, unlocked, locked, unlocked raise it at the first and the fourth. The flag
  // is set before the raise, so a handler that refreshes does not raise it again.
  if (!_wasAvailable) {
    _wasAvailable = true;
    _onBecameAvailable.Raise();
  }
  SetWidgetVisible(true);
  const bool canClaim = _weekCalendarBonusController->CanClaimReward();
  SetNotification(canClaim);
  // Until the view has loaded only the widget and the badge are updated; the end of the start-up
  // refreshes again for the screen.
  if (!_screenView) return;
  _screenView->UpdateWeekView(_weekCalendarBonusController->GetCalendarBonusLines(),
                              _weekCalendarBonusController->Progress(), _weekCalendarBonusController->MaxLevel(),
                              _weekCalendarBonusController->IsPremium());
  if (CalendarBonusPanelView* panel = _screenView->WeekPanel())
    if (CalendarBonusClaimAllButton* claimAll = panel->CalimAllButton()) {
      if (canClaim)
        claimAll->Activate();
      else
        claimAll->Deactivate();
    }
}

void CalendarBonusScreenController::SetWidgetVisible(bool visible) {
  // Remembered because the widget may still be loading. If it is asked for and then hidden before
  // it arrives, it is placed hidden.
  _pendingWidgetVisible = visible;
  if (visible && !_activeView) {
    EnsureWidgetAsync(_cts.Token()).Forget();
    return;
  }
  _slotsController->SetActive(WidgetKey, visible);
}

engine::Task<> CalendarBonusScreenController::EnsureWidgetAsync(engine::CancellationToken token) {
  // One load at a time: every refresh before the widget comes asks for it.
  if (_activeView || _widgetLoading) co_return;
  _widgetLoading = true;
  std::function<engine::Task<SlotWidgetView*>()> loadWidget = [this] {
    return _viewProvider->GetAsync<SlotWidgetView>(ViewKey(EHudWidget::CalendarBonus));
  };
  // The retries end once the presenter is disposed or a widget is in place.
  std::function<bool()> stop = [this] { return _isDisposed || _activeView; };
  engine::Task<SlotWidgetView*> load = RetryBackoff::UntilNotNull<SlotWidgetView*>(
      std::move(loadWidget), RetryBackoff::BackgroundMaxDelaySeconds, std::move(stop), token);
  SlotWidgetView* widget = co_await load;
  // Cleared before the checks, so that after a load without a widget, or a refused slot, the next
  // refresh can try again.
  _widgetLoading = false;
  if (_isDisposed || !widget || _activeView) co_return;
  if (!_slotsController->TryPlace(WidgetKey, &widget->transform())) co_return;
  // Set only once the slot has accepted the widget, since Dispose takes a non-null value to mean
  // there is something to remove from the slot.
  _activeView = widget;
  _activeView->BindClick([this] { OpenCalendarBonusScreen(); });
  _slotsController->SetActive(WidgetKey, _pendingWidgetVisible);
  // Badge changes made while there was no widget were dropped, so the state is applied again. This
  // does not start another load, as the widget is now set.
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::SetNotification(bool canClaim) {
  if (_activeView) _activeView->SetNotification(canClaim);
}

bool CalendarBonusScreenController::IsCalendarBonusUnlocked() const {
  return _weekCalendarBonusController->IsUnlockConditionSatisfied();
}

void CalendarBonusScreenController::OpenCalendarBonusScreen() {
  // Before the start-up is done the loader waits until the screen is ready.
  if (_isDisposed || !IsCalendarBonusUnlocked()) return;
  _demandLoader
      ->EnsureReadyAndOpenAsync({CalendarLabel}, [this] { return _widgetReadiness.IsReady(); },
                                [this] { OpenLoaded(); })
      .Forget();
}

void CalendarBonusScreenController::OpenLoaded() {
  // Checked again because time may have passed between the request and this call, and the view may
  // be gone by now.
  if (_isDisposed || !_screenView) return;
  _screenView->OpenCalendarBonusScreen(_weekCalendarBonusController->GetCalendarBonusLines(),
                                       _weekCalendarBonusController->Progress(),
                                       _weekCalendarBonusController->MaxLevel(),
                                       _weekCalendarBonusController->IsPremium());
  // Opening hands the view its lines and progress; the badge and the claim-all button are set by
  // this refresh.
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::AddDays(std::int32_t days) {
  // Days asked for before the calendar has started are granted once it has, not lost on an empty pass.
  if (!_isInitialized) {
    // A negative count is taken as 0, so it cannot eat into days already waiting: 3 and then -2
    // still leave 3.
    _pendingDays += std::max<std::int32_t>(days, 0);
    _hasPendingDays = true;
    return;
  }
  // Zero or a negative count grants nothing. Each step already redraws through the progress event;
  // the refresh after the loop also covers a call without steps.
  for (std::int32_t i = 0; i < days; ++i) _weekCalendarBonusController->GrantDailyProgress();
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::ClaimWeekReward(std::pair<std::int32_t, std::int32_t> position) {
  // The result is not needed here: after a refused claim the redraw shows the cell as the week
  // controller has it.
  _weekCalendarBonusController->TryClaimReward(position);
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::ClaimAllRewards() {
  _weekCalendarBonusController->ClaimAllRewards();
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::CloseCalendarBonusScreen() {
  if (_screenView) _screenView->CloseCalendarBonusScreen();
}

void CalendarBonusScreenController::OnWeekPremiumClicked() {
  // One purchase at a time. The flag drops before the request starts and is raised again by the
  // purchase callback, which also runs when the premium line was already open, so the button does
  // not stay blocked then.
  if (!_canPurchase) return;
  _canPurchase = false;
  PurchaseAsync().Forget();
}

engine::Task<> CalendarBonusScreenController::PurchaseAsync() {
  engine::Task<bool> request =
      _weekCalendarBonusController->TryUnlockPremiumAsync([this](bool) { _canPurchase = true; });
  // The outcome is not looked at: a failed purchase, too, hides the popup and makes the panel and
  // the close button active.
  co_await request;
  if (_isDisposed || !_screenView) co_return;
  if (CalendarBonusPremiumVersionPopup* popup = _screenView->BonusPremiumVersionPopup()) popup->Hide();
  if (CalendarBonusPanelView* panel = _screenView->WeekPanel()) panel->gameObject().SetActive(true);
  if (engine::ui::Button* close = _screenView->CloseButton()) close->gameObject().SetActive(true);
  UpdateCalendarBonusScreen();
}

void CalendarBonusScreenController::OnPremiumPopupActivated() { ShowPremiumPopupAsync().Forget(); }

// Sorts the unclaimed premium rewards into those the purchase makes claimable at once and those
// still ahead. At progress 3, rewards requiring 2 and 3 go to the first list and one requiring 5
// to the second, with one level counted as in progress.
engine::Task<> CalendarBonusScreenController::ShowPremiumPopupAsync() {
  if (!_screenView || !_screenView->BonusPremiumVersionPopup()) co_return;
  const std::vector<BattlePassLineModel> lines = _weekCalendarBonusController->GetCalendarBonusLines();
  // The premium line is read at index 1 below, so there must be at least two lines.
  if (lines.size() < 2) {
    engine::Log::Error("[CalendarBonusScreenController] The calendar has no premium line; no premium popup.");
    co_return;
  }
  const std::int32_t progress = _weekCalendarBonusController->Progress();
  std::shared_ptr<ILootboxDataProvider> table = _currencyPresetDataProvider.Value();
  auto onPurchaseNodes = std::make_shared<RewardNodeList>();
  auto inProgressNodes = std::make_shared<RewardNodeList>();
  std::int32_t levelsInProgress = 0;
  for (const auto& [level, reward] : lines[1]._rewards) {
    if (reward._isClaimed) continue;
    const bool ahead = reward._requiredProgress > progress;
    // Counted before the reward is looked up, so a level counts even if its id is empty or unknown
    // to the table.
    if (ahead) ++levelsInProgress;
    RewardContainerPtr container = table && !reward._id.empty() ? table->WithId(reward._id) : nullptr;
    if (!container) continue;
    (ahead ? inProgressNodes : onPurchaseNodes)->push_back(std::make_shared<RewardNode>(std::move(container)));
  }
  // The grids show what the week brings as one entry per summable currency, in type weight order; None
  // leaves out the builder's empty root, which is no reward of its own.
  const std::function<std::vector<RewardContainerPtr>(const std::shared_ptr<RewardNodeList>&)> displayed =
      [this](const std::shared_ptr<RewardNodeList>& nodes) {
        std::vector<RewardContainerPtr> shown;
        for (const RewardNodePtr& node : _rewardDisplayLists->BuildFlat(nodes, {EItemType::None}))
          shown.push_back(node->Reward());
        return shown;
      };
  std::vector<RewardContainerPtr> onPurchase = displayed(onPurchaseNodes);
  std::vector<RewardContainerPtr> inProgress = displayed(inProgressNodes);
  std::shared_ptr<IItemVisualProvider> visuals = _currencyVisualProvider.Value();
  ItemCommonVisualDataList onPurchaseVisuals;
  ItemCommonVisualDataList inProgressVisuals;
  // Without a visual provider the popup still opens, with both lists empty.
  if (visuals) {
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> first = visuals->CreateVisualList(onPurchase);
    const auto made = co_await first;
    if (made && made->Items) onPurchaseVisuals = *made->Items;
    engine::Task<std::shared_ptr<const ItemCommonVisualList>> second = visuals->CreateVisualList(inProgress);
    const auto ahead = co_await second;
    if (ahead && ahead->Items) inProgressVisuals = *ahead->Items;
  }
  // The view may have been destroyed while the visuals were made, so the popup is fetched anew
  // instead of being kept across the waits.
  if (_isDisposed || !_screenView) co_return;
  if (CalendarBonusPremiumVersionPopup* popup = _screenView->BonusPremiumVersionPopup())
    popup->Show(onPurchaseVisuals, inProgressVisuals, _weekCalendarBonusController->GetPremiumShopData(),
                levelsInProgress);
}

void CalendarBonusScreenController::Dispose() {
  // Called both by the container's owner and by the destructor, so a second call must do nothing.
  if (_isDisposed) return;
  // Set before the cancel, so that code woken by it already finds the presenter disposed.
  _isDisposed = true;
  _cts.Cancel();
  _disposable.Dispose();
  // A zero token means the start never got as far as that subscription.
  if (_progressToken) _weekCalendarBonusController->OnProgressChanged().Unsubscribe(_progressToken);
  if (_timerToken) _weekCalendarBonusController->OnTimerChanged().Unsubscribe(_timerToken);
  _progressToken = _timerToken = 0;
  if (_activeView) _slotsController->Remove(WidgetKey);
  _activeView = nullptr;
  _onBecameAvailable.Clear();
}
