/*
 * Collects the seconds spent away from the game in a stored pool, held to the limit of the hero
 * level's config row, and pays the pool out as roubles, either plainly or multiplied through an
 * ad. Initialize subscribes and waits for the game to open; then the time away is added to the
 * pool and the HUD widget is loaded. Pool changes come back through the storage's model event,
 * which refreshes the window and the button. Long waits hold either a weak pointer or a shared one
 * and check _isDisposed on resuming, because Dispose can come in between.
 */
#include "features/homeinterior/OfflineBonusController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "board/IHeroController.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/EItemType.h"
#include "core/ILocalization.h"
#include "core/IServerClock.h"
#include "core/ITimeProvider.h"
#include "core/ItemRewardFactory.h"
#include "core/RetryBackoff.h"
#include "core/TimeManager.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/time/DateTimeFormat.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/homeinterior/IOfflineBonusDataProvider.h"
#include "features/homeinterior/IOfflineBonusPlayerDataStorage.h"
#include "features/homeinterior/OfflineBonusLevelConfigData.h"
#include "features/homeinterior/ui/OfflineBonusView.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/shop/IPremiumService.h"
#include "platform/notifications/NotificationsManager.h"
#include "player/IPlayerTimeTrackingController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace offline_bonus_controller {

// Both claims book under the same object and mechanic name; the detail alone tells a plain claim
// from an ad claim.
CurrencyOpArgs ClaimArgs(EMechanicDetail detail) {
  CurrencyOpArgs args;
  args.ObjectName = OfflineBonusController::RewardObjectName;
  args.MechanicName = EMechanicName::OfflineIncome;
  args.MechanicDetail = detail;
  return args;
}

}  // namespace offline_bonus_controller

OfflineBonusController::OfflineBonusController(
    std::shared_ptr<IOfflineBonusDataProvider> dataProvider, std::shared_ptr<IOfflineBonusPlayerDataStorage> storage,
    std::shared_ptr<IPlayerTimeTrackingController> timeTracking, engine::di::Optional<IServerClock> serverClock,
    engine::di::Lazy<IHeroController> hero, engine::di::Lazy<IUniversalConditionsController> conditions,
    std::shared_ptr<IHudState> hudState, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IWidgetSlotsController> widgetSlots, std::shared_ptr<IDemandLoader> demandLoader,
    engine::di::Lazy<IRewardController> rewards, engine::di::Lazy<IRewardPopupController> rewardPopup,
    engine::di::Lazy<IAdRewardController> adRewards, engine::di::Lazy<IAdPermissionController> adPermissions,
    std::shared_ptr<IRewardAdSettingsProvider> adSettings, std::shared_ptr<IPremiumService> premium,
    engine::di::Optional<ILocalization> localization, engine::di::Optional<ITimeProvider> timeProvider)
    : _dataProvider(std::move(dataProvider)),
      _storage(std::move(storage)),
      _timeTracking(std::move(timeTracking)),
      _serverClock(std::move(serverClock)),
      _hero(std::move(hero)),
      _conditions(std::move(conditions)),
      _hudState(std::move(hudState)),
      _viewProvider(std::move(viewProvider)),
      _widgetSlots(std::move(widgetSlots)),
      _demandLoader(std::move(demandLoader)),
      _rewards(std::move(rewards)),
      _rewardPopup(std::move(rewardPopup)),
      _adRewards(std::move(adRewards)),
      _adPermissions(std::move(adPermissions)),
      _adSettings(std::move(adSettings)),
      _premium(std::move(premium)),
      _localization(std::move(localization)),
      _timeProvider(std::move(timeProvider)) {}

OfflineBonusController::~OfflineBonusController() { Dispose(); }

// The controller must already be owned by a shared_ptr: otherwise the weak pointer taken here is
// empty, the start wait ends at once and the callbacks do nothing. The subscriptions hold weak
// pointers so that they do not keep the controller alive.
void OfflineBonusController::Initialize() {
  _widgetLoadStarted = false;
  _isDisposed = false;
  const std::weak_ptr<OfflineBonusController> weak = weak_from_this();
  // The real start comes on the first frame with the HUD up after the game was marked opened, so once per
  // run and after the saves are loaded.
  engine::Task<> started = WaitToStartAsync(weak, _lifetime.Token());
  started.Forget();
  _closeTimeToken = _timeTracking->OnLastTimeCloseUpdated().Subscribe([weak] {
    if (const auto self = weak.lock()) self->ScheduleNotification();
  });
  _modelToken = _storage->OnModelUpdated().Subscribe([weak] {
    if (const auto self = weak.lock()) self->OnOfflineBonusModelUpdated();
  });
}

engine::Task<> OfflineBonusController::WaitToStartAsync(std::weak_ptr<OfflineBonusController> weak,
                                                        engine::CancellationToken token) {
  // A controller that is gone or disposed also ends the wait, which would otherwise poll for
  // nothing. That is why the same conditions are checked again after it.
  std::function<bool()> startable = [weak] {
    const auto self = weak.lock();
    return !self || self->_isDisposed || (self->_hudState->HudExists() && self->_timeTracking->IsGameOpenedMarked());
  };
  try {
    engine::Wait wait = engine::WaitUntil(std::move(startable), token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  const auto self = weak.lock();
  if (self && !self->_isDisposed && !self->_started) self->InitializeOfflineBonus();
}

void OfflineBonusController::InitializeOfflineBonus() {
  // Set before any work, as WaitToStartAsync reads it to keep the start from running twice and the
  // time away from being added again.
  _started = true;
  engine::Log::Info("[OfflineBonus] InitializeOfflineBonus - Инициализация системы оффлайн бонусов");
  // The accrual may have to wait for the server clock, so it runs on its own while the widget and
  // the button are set up from the pool as it stands.
  engine::Task<> accrual = CalculateOfflineRewardAfterSyncAsync();
  accrual.Forget();
  EnsureWidget();
  UpdateButtonState();
  if (engine::Event<EGameUIState>* changed = _hudState->StateChanged()) {
    const std::weak_ptr<OfflineBonusController> weak = weak_from_this();
    _hudStateToken = changed->Subscribe([weak](EGameUIState state) {
      if (const auto self = weak.lock()) self->OnUiStateChanged(state);
    });
    // Remembers which HUD the subscription belongs to; Dispose looks at it before it unsubscribes.
    _hudForState = _hudState->HudObject();
  }
}

// The time away is worked out after the first server sync, so that it does not rest on an
// unsynchronised clock. Without a server clock the accrual goes ahead at once. The shared pointer
// keeps the controller alive through the wait, so a dispose in the meantime shows in _isDisposed
// alone.
engine::Task<> OfflineBonusController::CalculateOfflineRewardAfterSyncAsync() {
  const auto self = shared_from_this();
  if (_serverClock) {
    try {
      engine::Task<> sync = _serverClock->WaitForInitialSyncAsync(_lifetime.Token());
      co_await sync;
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
  }
  if (_isDisposed) co_return;
  CalculateOfflineReward();
}

// Adds the last absence to the pool. With a limit of 7200 s, 3000 s stored and 5000.9 s away, the
// absence becomes 5000 and the sum of 8000 is cut to 7200. The absence is added rather than set,
// so a second run for the same absence would count it twice.
void OfflineBonusController::CalculateOfflineReward() {
  const std::int32_t accumulated = _storage->GetAccumulatedOfflineSeconds();
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  // Without a row there is no limit to hold the pool to, so nothing accrues.
  if (!config) {
    LogNoConfig();
    return;
  }
  double away = std::max(0.0, _timeTracking->LastTimeGameOff().TotalSeconds());
  if (away <= 0) return;
  // Capped while still a double, so that a very long absence fits the integer cast below.
  away = std::trunc(std::min(away, static_cast<double>(config->LimitSeconds)));
  // The sum is taken in 64 bits, since two 32-bit values near their maximum would overflow. A
  // negative stored pool counts as 0, and a pool above the current limit comes down to it.
  const std::int64_t pool = std::min<std::int64_t>(std::max(accumulated, 0) + static_cast<std::int64_t>(away),
                                                   config->LimitSeconds);
  engine::Log::Info(fmt::format("[OfflineBonus] Offline for {0} s: the pool goes from {1} to {2} of {3} s", away,
                                accumulated, pool, config->LimitSeconds));
  _storage->SetAccumulatedOfflineSeconds(static_cast<std::int32_t>(pool));
}

// Without a hero controller the bonus is worked out for level 1.
std::int32_t OfflineBonusController::CurrentLevel() const {
  const auto hero = _hero.Value();
  return hero ? hero->GetCurrentHeroLevel() : 1;
}

// Null when the level has no row, so every caller has to check. The row is looked up on each call,
// which lets a new hero level take effect at once, also for a pool gathered at a lower level.
const OfflineBonusLevelConfigData* OfflineBonusController::CurrentConfig() const {
  return _dataProvider->GetConfigForLevel(CurrentLevel());
}

void OfflineBonusController::LogNoConfig() const {
  engine::Log::Error(fmt::format("[OfflineBonusController] No config for level {0}", CurrentLevel()));
}

// Pays by the fraction of an interval, not by whole intervals, and drops the part below one
// rouble: 90 s at 5 roubles per 60 s gives 1.5 * 5 = 7.5, paid as 7.
std::int32_t OfflineBonusController::CalculateBaseReward() const {
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  // A row without an interval pays nothing rather than an endless sum.
  if (!config || !(config->IncomeIntervalSeconds > 0)) return 0;
  const float reward = static_cast<float>(_storage->GetAccumulatedOfflineSeconds()) / config->IncomeIntervalSeconds *
                       static_cast<float>(config->Rubles);
  return static_cast<std::int32_t>(reward);
}

bool OfflineBonusController::IsUnlockConditionSatisfied() {
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  // A bonus without a row is not offered at all.
  if (!config) return false;
  if (config->ConditionId.empty()) return true;
  // A bonus that names a condition stays locked while the conditions service is absent.
  const auto conditions = _conditions.Value();
  return conditions && conditions->IsConditionSatisfied(config->ConditionId);
}

// One second is enough to count as available, even where the reward still rounds down to 0
// roubles. The claims check the amount themselves and leave such a pool untouched.
bool OfflineBonusController::HasAvailableReward() {
  return _storage->GetAccumulatedOfflineSeconds() >= 1 && IsUnlockConditionSatisfied();
}

bool OfflineBonusController::IsLimitReached() const {
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  return config && _storage->GetAccumulatedOfflineSeconds() >= config->LimitSeconds;
}

bool OfflineBonusController::HasOfflineBonusAdPermission() {
  // Premium comes first, so it needs neither the ad settings nor the permission check.
  if (_premium->IsActive()) return true;
  // Until the ad budgets are read no view may be promised.
  if (!_adSettings->IsInitialized()) return false;
  const auto permissions = _adPermissions.Value();
  return permissions && permissions->HasPermission(EAdTarget::OfflineBonus);
}

// Gives the pool and the limit as one text. Without a time provider the bare seconds are used, so
// 90 s of 7200 reads "90 / 7200"; without a config row the limit shows as zero.
std::string OfflineBonusController::GetTimeString(std::int32_t seconds) const {
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  const std::int32_t limit = config ? config->LimitSeconds : 0;
  const auto format = [this](std::int32_t value) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(value);
    return _timeProvider ? _timeProvider->FormatTimerString(span) : std::to_string(value);
  };
  return format(seconds) + " / " + format(limit);
}

// Brings the widget in line with the pool and reports the bonus as available on the change from
// unavailable, not on every call. A pool going from 0 to 10 to 20 s raises the event once; a claim
// that empties it arms the event again.
void OfflineBonusController::UpdateButtonState() {
  if (_isDisposed) return;
  const bool active = HasAvailableReward();
  const bool full = IsLimitReached();
  if (active) {
    if (!_wasAvailable) {
      // Set before the event, so that a handler leading back here does not raise it a second time.
      _wasAvailable = true;
      _onBecameAvailable.Raise();
    }
    EnsureWidget();
  } else {
    _wasAvailable = false;
  }
  _widgetSlots->SetActive(WidgetSlot, active);
  // The view may still be loading. EnsureWidgetAsync calls this method again after placing it, so
  // the mark is not lost.
  if (_activeView) _activeView->SetNotification(full && active);
}

void OfflineBonusController::OnUiStateChanged(EGameUIState state) {
  // Availability also depends on the hero level and the unlock condition, whose changes are not
  // subscribed to here. Entering this state reads them afresh.
  if (state == EGameUIState::Vovurido) UpdateButtonState();
}

void OfflineBonusController::OnOfflineBonusModelUpdated() {
  // A window that has been loaded gets the new numbers too, so it does not go on showing a pool
  // that has changed.
  if (_view) CalculateAndSetViewData();
  UpdateButtonState();
}

void OfflineBonusController::EnsureWidget() {
  if (_isDisposed || _activeView || _widgetLoadStarted) return;
  // Set before the task starts: UpdateButtonState comes through here often, and each call during
  // the load would otherwise begin another one.
  _widgetLoadStarted = true;
  engine::Task<> widget = EnsureWidgetAsync(weak_from_this());
  widget.Forget();
}

// Works from a weak pointer and locks it anew after the wait, so a load that keeps being retried
// does not hold the controller in memory.
engine::Task<> OfflineBonusController::EnsureWidgetAsync(std::weak_ptr<OfflineBonusController> weak) {
  try {
    std::function<engine::Task<SlotWidgetView*>()> attempt = [weak]() -> engine::Task<SlotWidgetView*> {
      const auto self = weak.lock();
      if (!self) return engine::Task<SlotWidgetView*>::FromResult(nullptr);
      return self->_viewProvider->GetAsync<SlotWidgetView>(ViewKey(EHudWidget::OfflineBonus));
    };
    // Stops the retries once the controller is gone or disposed, or a widget is already in place.
    std::function<bool()> aborted = [weak] {
      const auto self = weak.lock();
      return !self || self->_isDisposed || self->_activeView;
    };
    engine::Task<SlotWidgetView*> load = RetryBackoff::UntilNotNull<SlotWidgetView*>(
        std::move(attempt), RetryBackoff::BackgroundMaxDelaySeconds, std::move(aborted));
    SlotWidgetView* view = co_await load;
    const auto self = weak.lock();
    // A placement that fails is not tried again in this run: `widgetLoadStarted` stays set.
    if (!self || self->_isDisposed || !view || self->_activeView) co_return;
    if (!self->_widgetSlots->TryPlace(WidgetSlot, &view->transform())) co_return;
    self->_activeView = view;
    view->BindClick([weak] {
      const auto live = weak.lock();
      if (!live) return;
      engine::Task<> open = live->ShowWindowFromWidget();
      open.Forget();
    });
    // Earlier updates had no view to mark. With _activeView set, EnsureWidget returns at once, so
    // this call does not start another load.
    self->UpdateButtonState();
  } catch (...) {
    // The task is forgotten by its caller, so an error that is not logged here would have no one
    // to handle it.
    engine::Log::Exception(std::current_exception());
  }
}

// The way in for automatic showing: it needs a pool as well as the unlock, and errors go on to the
// caller that awaits it.
engine::Task<> OfflineBonusController::ShowWindow() {
  if (!HasAvailableReward()) co_return;
  engine::Log::Info(fmt::format("[OfflineBonus] ShowWindow: pool {0} s", _storage->GetAccumulatedOfflineSeconds()));
  const auto self = shared_from_this();
  std::function<engine::Task<>()> open = [self] { return self->OpenWindowAsync(); };
  engine::Task<> guarded = _demandLoader->OpenGuardedAsync({ContentLabel}, std::move(open));
  co_await guarded;
}

engine::Task<> OfflineBonusController::ShowWindowFromWidget() {
  // A tap asks for the unlock alone, so the window can open even if the pool was emptied
  // meanwhile. Errors are logged here because the click handler does not await the task.
  if (!IsUnlockConditionSatisfied()) co_return;
  const auto self = shared_from_this();
  std::function<engine::Task<>()> open = [self] { return self->OpenWindowAsync(); };
  try {
    engine::Task<> guarded = _demandLoader->OpenGuardedAsync({ContentLabel}, std::move(open));
    co_await guarded;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[OfflineBonus] Failed to open window from widget click: {0}", e.what()));
  }
}

engine::Task<> OfflineBonusController::OpenWindowAsync() {
  const auto self = shared_from_this();
  engine::Task<OfflineBonusView*> ensure = EnsureViewAsync();
  OfflineBonusView* view = co_await ensure;
  // The view load is a wait, so the controller may have been disposed since the window was asked
  // for.
  if (!view || _isDisposed) co_return;
  // The numbers are set before Show, so the window does not appear with those of its last opening.
  CalculateAndSetViewData();
  engine::Task<> show = view->Show();
  co_await show;
  engine::Log::Info("[OfflineBonus] The window is shown");
}

// Loads the window once and keeps it for later openings. If two openings wait at the same time,
// the first to resume stores the view and subscribes; the second finds _view set and returns it.
// Without that second check the click handlers would be attached twice and a single tap would run
// them both.
engine::Task<OfflineBonusView*> OfflineBonusController::EnsureViewAsync() {
  if (_view) co_return _view.get();
  const auto self = shared_from_this();
  engine::Task<OfflineBonusView*> load = _viewProvider->GetAsync<OfflineBonusView>();
  OfflineBonusView* view = co_await load;
  if (!view || _isDisposed) co_return nullptr;
  // Another opening may have kept the view meanwhile.
  if (_view) co_return _view.get();
  _view = view;
  const std::weak_ptr<OfflineBonusController> weak = weak_from_this();
  _disposables.Add(view->OnClaimClicked().Subscribe([weak](engine::rx::Unit) {
    const auto live = weak.lock();
    if (!live) return;
    // ClaimBaseReward throws again after a failed grant; the error is logged here so that it does
    // not escape into the view's click event.
    try {
      live->ClaimBaseReward();
    } catch (...) {
      engine::Log::Exception(std::current_exception());
    }
  }));
  _disposables.Add(view->OnClaimAdClicked().Subscribe([weak](engine::rx::Unit) {
    const auto live = weak.lock();
    if (!live) return;
    engine::Task<> claim = live->ClaimAdReward();
    claim.Forget();
  }));
  _disposables.Add(view->OnCloseClicked().Subscribe([weak](engine::rx::Unit) {
    const auto live = weak.lock();
    if (!live) return;
    if (live->_view) {
      engine::Task<> hide = live->_view->Hide();
      hide.Forget();
    }
    // The pool may have changed while the window was open, so the widget is refreshed on closing.
    live->UpdateButtonState();
  }));
  co_return view;
}

// Fills the window from the pool and the current row. With a base of 7 roubles and a multiplier of
// 1.5 the ad button shows 10, as 10.5 is cut; 3600 s of a 7200 s limit gives a progress of 0.5. A
// limit of zero gives progress 0 instead of a division by zero.
void OfflineBonusController::CalculateAndSetViewData() {
  if (!_view) return;
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  // Without a row the window keeps the data it had.
  if (!config) return LogNoConfig();
  const std::int32_t accumulated = _storage->GetAccumulatedOfflineSeconds();
  const std::int32_t base = CalculateBaseReward();
  const auto adReward = static_cast<std::int32_t>(config->AdMultiplier * static_cast<float>(base));
  const float progress = config->LimitSeconds > 0
                             ? static_cast<float>(accumulated) / static_cast<float>(config->LimitSeconds)
                             : 0.0f;
  _view->SetData(GetTimeString(accumulated), base, adReward, progress, config->AdMultiplier,
                 HasOfflineBonusAdPermission());
}

// Empties the whole pool, including seconds whose share was rounded away in the reward. It must
// come after the grant has returned; the seconds passed in serve the log line alone.
void OfflineBonusController::ResetAfterClaim(std::int32_t claimedSeconds) {
  engine::Log::Info(fmt::format("[OfflineBonus] Claimed {0} s at {1}", claimedSeconds, TimeManager::UtcNow().ToString("o")));
  _storage->SetAccumulatedOfflineSeconds(0);
}

// Frees the buttons and the claim flag together, so that enabled buttons do not meet a claim still
// marked as running.
void OfflineBonusController::EndClaim() {
  if (_view) _view->SetButtonsInteractable(true);
  _claimInProgress = false;
}

// Pays the pool without an ad. The flag keeps a second claim out until this one ends, and a reward
// of 0 returns before anything is touched, so the seconds stay for later.
void OfflineBonusController::ClaimBaseReward() {
  if (_claimInProgress) return;
  const std::int32_t reward = CalculateBaseReward();
  if (reward <= 0) return;
  _claimInProgress = true;
  try {
    const std::int32_t seconds = _storage->GetAccumulatedOfflineSeconds();
    // The roubles first: a grant that fails keeps the pool for the next try.
    _rewards.Value()->Claim(ItemRewardFactory::CreateCurrency(EItemType::RUB, reward),
                            offline_bonus_controller::ClaimArgs(EMechanicDetail::Simple), nullptr, false);
    ResetAfterClaim(seconds);
    if (_view) {
      engine::Task<> hide = _view->Hide();
      hide.Forget();
    }
    UpdateButtonState();
  } catch (...) {
    // The flag is cleared on failure as well; left set, it would block both kinds of claim from
    // then on.
    _claimInProgress = false;
    throw;
  }
  _claimInProgress = false;
}

engine::Task<> OfflineBonusController::ClaimAdReward() {
  if (_claimInProgress) co_return;
  const auto self = shared_from_this();
  // Held across the ad and the popup, both of which are waits during which the player could tap
  // again.
  _claimInProgress = true;
  if (_view) _view->SetButtonsInteractable(false);
  // Without permission the tap becomes a plain claim. EndClaim has to come first, because
  // ClaimBaseReward returns at once while the flag is set.
  if (!HasOfflineBonusAdPermission()) {
    EndClaim();
    ClaimBaseReward();
    co_return;
  }
  const OfflineBonusLevelConfigData* config = CurrentConfig();
  const std::int32_t reward = CalculateBaseReward();
  // Nothing to pay or to multiply: the pool stays, as for the plain claim.
  if (!config || reward <= 0) {
    EndClaim();
    co_return;
  }
  const float multiplier = config->AdMultiplier;
  // The error is kept rather than handled in the catch block, so that EndClaim stands once for
  // both outcomes before the error goes on.
  std::exception_ptr failure;
  try {
    const std::int32_t seconds = _storage->GetAccumulatedOfflineSeconds();
    const CurrencyOpArgs args = offline_bonus_controller::ClaimArgs(EMechanicDetail::Ad);
    const RewardContainerPtr base = ItemRewardFactory::CreateCurrency(EItemType::RUB, reward);
    // The base reward is granted and the pool emptied before the ad is handled. If the ad or the
    // popup then fails, the player keeps the base amount and the same seconds cannot be claimed
    // again.
    _rewards.Value()->Claim(base, args, nullptr, true);
    ResetAfterClaim(seconds);
    engine::Task<RewardContainerList> handled =
        _adRewards.Value()->Handle(base, EAdTarget::OfflineBonus, _premium->IsActive(), args, multiplier);
    RewardContainerList shown = co_await handled;
    // The popup shows what the ad controller returned, not the base reward granted above.
    engine::Task<> popup = _rewardPopup.Value()->Show(std::optional<RewardContainerList>(std::move(shown)));
    co_await popup;
    if (_view) {
      engine::Task<> hide = _view->Hide();
      co_await hide;
    }
    UpdateButtonState();
  } catch (...) {
    failure = std::current_exception();
  }
  EndClaim();
  if (failure) std::rethrow_exception(failure);
}

// True also for a disposed controller, so that a wait on this ends. Callers must therefore check
// _isDisposed before they schedule.
bool OfflineBonusController::ReadyToScheduleNotification() const {
  if (_isDisposed) return true;
  NotificationsManager* manager = NotificationsManager::Inst.get();
  return _hudState->IsGameReady() && manager && manager->Current;
}

void OfflineBonusController::ScheduleNotification() {
  // A game already ready does the work at once, as the wait would have at its first check; this is the
  // path of every play-time save, which thus starts no routine.
  if (ReadyToScheduleNotification()) {
    if (!_isDisposed) TryScheduleNotificationInternal();
    return;
  }
  // Before the game is ready the work is put off. The weak pointer lets the controller go away
  // during the wait.
  engine::Task<> schedule = ScheduleNotificationWhenReady(weak_from_this());
  schedule.Forget();
}

engine::Task<> OfflineBonusController::ScheduleNotificationWhenReady(std::weak_ptr<OfflineBonusController> weak) {
  try {
    std::function<bool()> ready = [weak] {
      const auto self = weak.lock();
      return !self || self->ReadyToScheduleNotification();
    };
    co_await engine::WaitUntil(std::move(ready));
    const auto self = weak.lock();
    if (!self || self->_isDisposed) co_return;
    self->TryScheduleNotificationInternal();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[OfflineBonus] Ошибка при отложенном планировании уведомления: ") + e.what());
  }
}

// Plans the notification for the moment the pool would fill if the player left now. With a limit
// of 7200 s and 1800 s stored, 5400 s remain, so it is set for 90 minutes ahead. Errors are logged
// and go no further, so they do not reach the play-time save that led here.
void OfflineBonusController::TryScheduleNotificationInternal() {
  try {
    if (!_storage) {
      engine::Log::Warning("[OfflineBonus] OfflineBonusStorage is null, cannot schedule notification");
      return;
    }
    std::int32_t accumulated = _storage->GetAccumulatedOfflineSeconds();
    const OfflineBonusLevelConfigData* config = CurrentConfig();
    if (!config) {
      engine::Log::Warning("[OfflineBonus] Конфигурация не найдена, уведомление не планируется");
      return;
    }
    accumulated = std::max(accumulated, 0);
    // The lines and the request are built in members kept from save to save, so that the reschedule of
    // each play-time save allocates nothing.
    _notificationLogLine.clear();
    // A full pool has no filling moment ahead. Past this check the remaining time is at least one
    // second.
    if (accumulated >= config->LimitSeconds) {
      fmt::format_to(std::back_inserter(_notificationLogLine),
                     "[OfflineBonus] Лимит уже достигнут ({0}/{1}), уведомление не планируется", accumulated,
                     config->LimitSeconds);
      engine::Log::Info(_notificationLogLine);
      return;
    }
    const std::int32_t remaining = config->LimitSeconds - accumulated;
    const engine::DateTime at = engine::DateTime::Now().AddSeconds(remaining);
    fmt::format_to(std::back_inserter(_notificationLogLine),
                   "[OfflineBonus] Pool {0}/{1} s, full in {2} s ({3} min): notification at ", accumulated,
                   config->LimitSeconds, remaining, remaining / 60);
    engine::AppendDateTime(_notificationLogLine, at, "o", engine::CultureInfo::Current());
    engine::Log::Info(_notificationLogLine);
    // Created on first use and then reused, so each field below has to be set on every call or it
    // would carry over from the last one.
    if (!_notificationArgs) _notificationArgs = std::make_unique<NotificationArgs>();
    NotificationArgs& args = *_notificationArgs;
    args.Type = NotificationType::OfflineBonus;
    args.Title.clear();
    // Without localization the text key itself becomes the text.
    if (_localization)
      _localization->GetInto(NotificationTextKey, args.Text);
    else
      args.Text.assign(NotificationTextKey);
    args.DateTime = at;
    args.Id = NotificationId;
    // The manager is looked up again and may be null; the request is then built but not handed on.
    if (NotificationsManager* manager = NotificationsManager::Inst.get()) manager->ScheduleNotification(args);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[OfflineBonus] Ошибка при планировании уведомления: ") + e.what());
  }
}

void OfflineBonusController::ClearNotifications() {
  if (NotificationsManager* manager = NotificationsManager::Inst.get())
    manager->ClearNotificationsByType(NotificationType::OfflineBonus);
}

// Ends the waits and detaches from every service. The destructor calls it as well, so a second run
// returns at once.
void OfflineBonusController::Dispose() {
  if (_isDisposed) return;
  _widgetLoadStarted = false;
  // Set before the cancel below, so that a routine resumed by it already sees the controller as
  // disposed.
  _isDisposed = true;
  _lifetime.Cancel();
  // Drops the window's click handlers, which EnsureViewAsync collected here.
  _disposables.Dispose();
  _widgetSlots->Remove(WidgetSlot);
  _activeView = nullptr;
  // A zero token means not subscribed; resetting it keeps the same subscription from being
  // released twice.
  if (_modelToken) _storage->OnModelUpdated().Unsubscribe(_modelToken);
  _modelToken = 0;
  if (_closeTimeToken) _timeTracking->OnLastTimeCloseUpdated().Unsubscribe(_closeTimeToken);
  _closeTimeToken = 0;
  // The state event belongs to the HUD, which may be gone by now, so the HUD and the event are
  // both checked before unsubscribing.
  if (_hudStateToken && _hudForState && _hudState->HudExists())
    if (engine::Event<EGameUIState>* changed = _hudState->StateChanged()) changed->Unsubscribe(_hudStateToken);
  _hudStateToken = 0;
  _onBecameAvailable.Clear();
}
