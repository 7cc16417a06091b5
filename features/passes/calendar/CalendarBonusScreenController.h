/*
 * Declares the presenter that joins the week controller's state to the HUD widget and the calendar
 * screen. Its flags describe stages reached one after another: start requested, calendar started,
 * screen ready, and at last disposed. The widget follows its own path beside them, with a loading
 * flag and a remembered visibility. The public methods may be called at any stage and either wait,
 * remember the request or do nothing when it is too early.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "startup/foundation/Initializables.h"
#include "ui/ReadinessSource.h"

class CalendarBonusScreenView;
class ICalendarBonusController;
class IDemandLoader;
class IHudState;
class IItemVisualProvider;
class ILootboxDataProvider;
class IPlatformController;
class IRemoteAssetsManager;
class IRewardDisplayLists;
class IViewProvider;
class IWidgetSlotsController;
class SlotWidgetView;

// The player's side of the weekly calendar: the HUD widget in the slot "CalendarBonus", badged while a
// reward waits, and the calendar screen it opens. Once the game and the player data are ready it starts
// the calendar, then loads the screen's content and view, retrying 1, 2, 4 ... up to 60 s apart until
// they come or it is disposed.
class CalendarBonusScreenController final : public ICalendarBonusScreenController,
                                            public IInitializable,
                                            public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<ICalendarBonusController, IViewProvider, IRemoteAssetsManager,
                                  engine::di::Lazy<IItemVisualProvider>, engine::di::Lazy<ILootboxDataProvider>,
                                  engine::di::Lazy<IPlatformController>, engine::di::Lazy<IHudState>,
                                  IWidgetSlotsController, IDemandLoader, IRewardDisplayLists>;
  using Interfaces = engine::di::Implements<ICalendarBonusScreenController, IInitializable, engine::IDisposable>;

  // Names the slot for placing, showing and removing the widget; the three calls must use the same
  // key.
  static constexpr const char* WidgetKey = "CalendarBonus";
  // The content label that the start-up loads the view with and that opening the screen asks the
  // demand loader for.
  static constexpr const char* CalendarLabel = "feature_calendarBonus";

  CalendarBonusScreenController(std::shared_ptr<ICalendarBonusController> weekCalendarBonusController,
                                std::shared_ptr<IViewProvider> viewProvider,
                                std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                engine::di::Lazy<IItemVisualProvider> currencyVisualProvider,
                                engine::di::Lazy<ILootboxDataProvider> currencyPresetDataProvider,
                                engine::di::Lazy<IPlatformController> userData, engine::di::Lazy<IHudState> game,
                                std::shared_ptr<IWidgetSlotsController> slotsController,
                                std::shared_ptr<IDemandLoader> demandLoader,
                                std::shared_ptr<IRewardDisplayLists> rewardDisplayLists);
  // Disposes, so the subscriptions that capture this object are dropped even if nobody called
  // Dispose before.
  ~CalendarBonusScreenController() override;

  void Initialize() override;
  engine::Event<>& OnBecameAvailable() override { return _onBecameAvailable; }
  IReadinessSource& ScreenReadiness() override { return _widgetReadiness; }
  void OpenCalendarBonusScreen() override;
  void AddDays(std::int32_t days) override;
  void UpdateCalendarBonusScreen() override;
  void Dispose() override;

  void ClaimWeekReward(std::pair<std::int32_t, std::int32_t> position);
  void ClaimAllRewards();
  void CloseCalendarBonusScreen();
  void OnWeekPremiumClicked();
  void OnPremiumPopupActivated();
  // Showing starts a load when there is no widget yet; hiding acts on the slot at once.
  void SetWidgetVisible(bool visible);
  void SetNotification(bool canClaim);
  bool IsCalendarBonusUnlocked() const;

  // For the tests and the auto-show: the loaded screen and the placed widget, null before.
  CalendarBonusScreenView* ScreenView() const { return _screenView.get(); }
  SlotWidgetView* Widget() const { return _activeView; }
  bool IsReady() const { return _widgetReadiness.IsReady(); }
  // True earlier than IsReady: the calendar has started, but the screen may still be loading.
  bool IsInitialized() const { return _isInitialized; }

 private:
  // Takes the token that Dispose cancels, as does EnsureWidgetAsync; the purchase and the popup
  // have no token and rely on the disposed flag.
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<> EnsureWidgetAsync(engine::CancellationToken token);
  engine::Task<> PurchaseAsync();
  engine::Task<> ShowPremiumPopupAsync();
  void SubscribeViewBindings();
  void OpenLoaded();

  std::shared_ptr<ICalendarBonusController> _weekCalendarBonusController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  // The lazy services are resolved at their first use and not in the constructor: these two when
  // the premium popup is shown, the next two when the start begins to wait.
  engine::di::Lazy<IItemVisualProvider> _currencyVisualProvider;
  engine::di::Lazy<ILootboxDataProvider> _currencyPresetDataProvider;
  engine::di::Lazy<IPlatformController> _userAuthenticationController;
  engine::di::Lazy<IHudState> _game;
  std::shared_ptr<IWidgetSlotsController> _slotsController;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IRewardDisplayLists> _rewardDisplayLists;

  // A reference that reads empty once the quit has destroyed the view before the container is disposed.
  engine::Ref<CalendarBonusScreenView> _screenView;
  // Null until the slot has accepted the widget, and null again after Dispose. Not owned here.
  SlotWidgetView* _activeView = nullptr;
  engine::rx::CompositeDisposable _disposable;
  // Marked once the view's set-up has ended, even with an error, and not taken back.
  ReadinessFlag _widgetReadiness;
  engine::CancellationTokenSource _cts;
  // Zero stands for no subscription, here and in the timer's token.
  engine::SubscriptionToken _progressToken = 0;
  engine::SubscriptionToken _timerToken = 0;
  // False while a purchase is running, so that a second click cannot start another.
  bool _canPurchase = true;
  bool _isInitialized = false;
  // What the last refresh found; a lock sets it back, so the next unlock raises the event again.
  bool _wasAvailable = false;
  bool _isDisposed = false;
  // The latest visibility asked for, applied when the widget has been placed.
  bool _pendingWidgetVisible = false;
  // Keeps repeated refreshes from starting parallel loads of the widget.
  bool _widgetLoading = false;
  bool _started = false;
  // The sum of the days asked for before the start; taken and zeroed once the calendar runs.
  std::int32_t _pendingDays = 0;
  // Kept apart from the sum because a request for 0 days also counts as one and is logged at the
  // start.
  bool _hasPendingDays = false;
  engine::Event<> _onBecameAvailable;
};
