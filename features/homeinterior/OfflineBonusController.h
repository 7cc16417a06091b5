#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"

class IAdPermissionController;
class IAdRewardController;
class IDemandLoader;
class IHeroController;
class IHudState;
class ILocalization;
class IOfflineBonusDataProvider;
class IOfflineBonusPlayerDataStorage;
class IPlayerTimeTrackingController;
class IPremiumService;
class IRewardAdSettingsProvider;
class IRewardController;
class IRewardPopupController;
class IServerClock;
class ITimeProvider;
class IUniversalConditionsController;
class IViewProvider;
class IWidgetSlotsController;
class OfflineBonusView;
class SlotWidgetView;
struct NotificationArgs;
struct OfflineBonusLevelConfigData;

// Roubles for the time the game was closed. Once per run, after the server clock's first sync, the time
// away is added to the saved pool of offline seconds, capped by the limit of the hero's level band; the pool
// pays the band's roubles per income interval. The bonus shows a HUD widget while the pool holds a second
// and its condition holds, offers its window to the popup queue, and reminds with a local notification of
// the moment the pool will be full. The plain claim pays the base reward; the claim with an ad pays it and
// then, after a watched ad (or at once for a premium player), the rest of the multiplied reward.
class OfflineBonusController final : public IOfflineBonusController,
                                     public IInitializable,
                                     public engine::IDisposable,
                                     public std::enable_shared_from_this<OfflineBonusController> {
 public:
  static constexpr const char* WidgetSlot = "OfflineBonus";
  static constexpr const char* ContentLabel = "feature_offers";
  static constexpr const char* RewardObjectName = "OfflineBonus";
  static constexpr const char* NotificationTextKey = "Main/notification.text.offline_bonus_full";
  static constexpr std::int32_t NotificationId = 41001;

  using Inject = engine::di::Deps<IOfflineBonusDataProvider, IOfflineBonusPlayerDataStorage,
                                  IPlayerTimeTrackingController, engine::di::Optional<IServerClock>,
                                  engine::di::Lazy<IHeroController>, engine::di::Lazy<IUniversalConditionsController>,
                                  IHudState, IViewProvider, IWidgetSlotsController, IDemandLoader,
                                  engine::di::Lazy<IRewardController>, engine::di::Lazy<IRewardPopupController>,
                                  engine::di::Lazy<IAdRewardController>, engine::di::Lazy<IAdPermissionController>,
                                  IRewardAdSettingsProvider, IPremiumService, engine::di::Optional<ILocalization>,
                                  engine::di::Optional<ITimeProvider>>;
  using Interfaces = engine::di::Implements<IOfflineBonusController, IInitializable, engine::IDisposable>;

  OfflineBonusController(std::shared_ptr<IOfflineBonusDataProvider> dataProvider,
                         std::shared_ptr<IOfflineBonusPlayerDataStorage> storage,
                         std::shared_ptr<IPlayerTimeTrackingController> timeTracking,
                         engine::di::Optional<IServerClock> serverClock, engine::di::Lazy<IHeroController> hero,
                         engine::di::Lazy<IUniversalConditionsController> conditions,
                         std::shared_ptr<IHudState> hudState, std::shared_ptr<IViewProvider> viewProvider,
                         std::shared_ptr<IWidgetSlotsController> widgetSlots,
                         std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IRewardController> rewards,
                         engine::di::Lazy<IRewardPopupController> rewardPopup,
                         engine::di::Lazy<IAdRewardController> adRewards,
                         engine::di::Lazy<IAdPermissionController> adPermissions,
                         std::shared_ptr<IRewardAdSettingsProvider> adSettings,
                         std::shared_ptr<IPremiumService> premium, engine::di::Optional<ILocalization> localization,
                         engine::di::Optional<ITimeProvider> timeProvider);
  ~OfflineBonusController() override;

  engine::Event<>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Task<> ShowWindow() override;
  bool HasAvailableReward() override;
  void ClearNotifications() override;
  void Initialize() override;
  void Dispose() override;

  // The row of the hero's level now; null for an empty table.
  const OfflineBonusLevelConfigData* CurrentConfig() const;
  // The pool's roubles at the current band's rate, truncated.
  std::int32_t CalculateBaseReward() const;
  bool IsUnlockConditionSatisfied();
  bool IsLimitReached() const;
  // Premium, or (with the ad settings read) a view of the offline bonus's ad target left.
  bool HasOfflineBonusAdPermission();
  // The pool's timer text, " / ", the limit's.
  std::string GetTimeString(std::int32_t seconds) const;
  // The claim button: grants the base reward, then empties the pool. A reward of 0 is ignored.
  void ClaimBaseReward();
  // The claim-with-ad button.
  engine::Task<> ClaimAdReward();
  // The widget's click: opens the window while the condition holds, whatever the pool.
  engine::Task<> ShowWindowFromWidget();
  // Adds the time away to the pool; once per run, after the server clock's first sync.
  engine::Task<> CalculateOfflineRewardAfterSyncAsync();
  void CalculateOfflineReward();
  void UpdateButtonState();
  // Reschedules the full-bonus notification from the pool now: at once while the game is ready and the
  // notifications have their platform service, else once they are. Each save of the close time calls it.
  void ScheduleNotification();

  OfflineBonusView* View() const { return _view.get(); }
  SlotWidgetView* ActiveView() const { return _activeView.get(); }
  bool ClaimInProgress() const { return _claimInProgress; }

 private:
  std::int32_t CurrentLevel() const;
  void LogNoConfig() const;
  static engine::Task<> WaitToStartAsync(std::weak_ptr<OfflineBonusController> weak, engine::CancellationToken token);
  void InitializeOfflineBonus();
  void OnUiStateChanged(EGameUIState state);
  void OnOfflineBonusModelUpdated();
  void EnsureWidget();
  static engine::Task<> EnsureWidgetAsync(std::weak_ptr<OfflineBonusController> weak);
  engine::Task<> OpenWindowAsync();
  engine::Task<OfflineBonusView*> EnsureViewAsync();
  void CalculateAndSetViewData();
  void ResetAfterClaim(std::int32_t claimedSeconds);
  // Disposed, or the game ready with the notifications' platform service.
  bool ReadyToScheduleNotification() const;
  static engine::Task<> ScheduleNotificationWhenReady(std::weak_ptr<OfflineBonusController> weak);
  void TryScheduleNotificationInternal();
  void EndClaim();

  std::shared_ptr<IOfflineBonusDataProvider> _dataProvider;
  std::shared_ptr<IOfflineBonusPlayerDataStorage> _storage;
  std::shared_ptr<IPlayerTimeTrackingController> _timeTracking;
  std::shared_ptr<IServerClock> _serverClock;
  engine::di::Lazy<IHeroController> _hero;
  engine::di::Lazy<IUniversalConditionsController> _conditions;
  std::shared_ptr<IHudState> _hudState;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IWidgetSlotsController> _widgetSlots;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::di::Lazy<IRewardController> _rewards;
  engine::di::Lazy<IRewardPopupController> _rewardPopup;
  engine::di::Lazy<IAdRewardController> _adRewards;
  engine::di::Lazy<IAdPermissionController> _adPermissions;
  std::shared_ptr<IRewardAdSettingsProvider> _adSettings;
  std::shared_ptr<IPremiumService> _premium;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<ITimeProvider> _timeProvider;

  engine::Ref<OfflineBonusView> _view;
  engine::Ref<SlotWidgetView> _activeView;
  bool _widgetLoadStarted = false;
  bool _isDisposed = false;
  bool _wasAvailable = false;
  bool _claimInProgress = false;
  bool _started = false;
  engine::Event<> _onBecameAvailable;
  engine::rx::CompositeDisposable _disposables;
  engine::CancellationTokenSource _lifetime;
  engine::SubscriptionToken _closeTimeToken = 0;
  engine::SubscriptionToken _modelToken = 0;
  engine::SubscriptionToken _hudStateToken = 0;
  engine::Ref<engine::Object> _hudForState;
  std::string _notificationLogLine;
  // Made at the first schedule and refilled at each.
  std::unique_ptr<NotificationArgs> _notificationArgs;
};
