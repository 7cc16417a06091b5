/*
 * Coordinates profile loads and uploads through the fields of one object, so what a load learned
 * about the server and the account is at hand when a save is considered. Session changes enter on
 * the load side; save triggers, app pause and app exit enter on the save side. The long steps are
 * static coroutines that hold the controller by shared pointer, and the load and the debounce each
 * have a cancellation source kept as a field. BeginAwaitingPostAuthProfileReload belongs before
 * its wait, because the completion source for that wait does not exist from the start.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/IMetaProfileSyncController.h"
#include "backend/auth/IServerSessionRestorer.h"
#include "backend/profile/IServerProfileGameRefresh.h"
#include "backend/profile/MetaProfileAnalytics.h"
#include "backend/profile/MetaProfileLocalState.h"
#include "backend/profile/MetaProfileResults.h"
#include "core/GameClock.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskCompletionSource.h"
#include "playerdata/ICloudSavePopupController.h"
#include "playerdata/ICloudSaveTrigger.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "sdk/http/Http.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAppLifecycleEvents.h"
#include "startup/foundation/Initializables.h"

// FlushSaveImmediate, ExecuteSave and SaveProfileAsync all take the reason, so it stays with a
// save down to the upload. The values are written out, so a new entry placed between others leaves
// the existing numbers unchanged.
DROMAK_ENUM(EMetaProfileSaveReason, std::int32_t, Debounced = 0, TriggerImmediate = 1, AppPause = 2,
            AppExit = 3)

// Keeps the local save models and the signed-in account's profile on the meta
// server in step: loads the profile when the session changes (retrying with
// back-off, restoring an expired session), decides between the local and the
// server profile, and uploads the whole profile after the game's save triggers,
// debounced, never a profile that looks older than the server's or one past the
// server's size limit.
class MetaProfileSyncController final : public IMetaProfileSyncController,
                                        public IInitializable,
                                        public engine::IDisposable,
                                        public std::enable_shared_from_this<MetaProfileSyncController> {
 public:
  static constexpr const char* ClassName = "MetaProfileSyncController";
  static constexpr double DebounceSeconds = 2.5;
  // Longer than the debounce, so the end of a debounce alone does not satisfy it: after a save at
  // 100 s, a trigger at 104 s ends its debounce at 106.5 s, still 3.5 s short of this interval.
  static constexpr double MinSaveIntervalSeconds = 10;
  static constexpr double FirstLoadTimeoutSeconds = 10;
  static constexpr double PostAuthProfileReloadTimeoutSeconds = 15;
  static constexpr float LoadRetryBaseSeconds = 2;
  static constexpr float LoadRetryMaxSeconds = 30;
  static constexpr float SaveRetryBaseSeconds = 1;
  static constexpr float SaveRetryMaxSeconds = 8;
  static constexpr std::int32_t SaveAttempts = 3;
  static constexpr std::int32_t LoadFailedAnalyticsAttempts = 3;
  // Decimal megabytes: the limit is 8,000,000 bytes, below the 8,388,608 of 8 MiB.
  static constexpr std::int64_t MaxProfileBytes = 8000000;
  static constexpr const char* TooLargeCode = "too_large";
  static constexpr const char* DirtyLocalReason = "dirty_local";
  static constexpr const char* PopupChoiceReason = "popup_choice";
  static constexpr const char* ServerChangedReason = "server_changed";
  // Copies of the save folder kept from before a server profile replaced unsent
  // local progress.
  static constexpr int KeptLocalBackups = 3;
  static constexpr const char* LocalBackupSuffix = "_before_server";

  using Inject =
      engine::di::Deps<IPlayerDataStorageController, engine::di::List<ICloudSaveTrigger>,
                       engine::di::Lazy<IAppLifecycleEvents>, engine::di::Optional<GameConfigSO>,
                       engine::di::Lazy<engine::di::Optional<ICloudSavePopupController>>,
                       MetaProfileLocalState, MetaProfileAnalytics, engine::di::List<IServerSessionRestorer>,
                       sdk::http::IHttpClient, IMonotonicClock,
                       engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>>>;
  using Interfaces = engine::di::Implements<IMetaProfileSyncController, IInitializable, engine::IDisposable>;

  // The parameters follow the order of the Inject list, so a dependency added to one goes at the
  // same place in the other. The Lazy ones are resolved on use instead of while this object is
  // being built. GameConfigSO is Optional in Inject but arrives as a plain pointer, so it can be
  // null.
  MetaProfileSyncController(std::shared_ptr<IPlayerDataStorageController> storageController,
                            engine::di::List<ICloudSaveTrigger> saveTriggers,
                            engine::di::Lazy<IAppLifecycleEvents> appLifecycleEvents,
                            std::shared_ptr<GameConfigSO> gameConfig,
                            engine::di::Lazy<engine::di::Optional<ICloudSavePopupController>> popup,
                            std::shared_ptr<MetaProfileLocalState> localState,
                            std::shared_ptr<MetaProfileAnalytics> analytics,
                            engine::di::List<IServerSessionRestorer> sessionRestorers,
                            std::shared_ptr<sdk::http::IHttpClient> http,
                            std::shared_ptr<IMonotonicClock> monotonic,
                            engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> gameRefresh);
  ~MetaProfileSyncController() override;

  // Stores the flag and starts nothing, so a first load that was already handled is not reopened
  // by it.
  void ConfigureFirstLoadAsk(bool shouldAsk) override { _shouldAskOnFirstLoad = shouldAsk; }
  engine::Task<> WaitForProfileResolvedAsync() override;
  void BeginAwaitingPostAuthProfileReload() override;
  engine::Task<> WaitForPostAuthProfileReloadAsync() override;
  // Ends the wait through the completion source, which carries no value: a waiter cannot read from
  // it whether the reload finished or was called off.
  void CancelAwaitingPostAuthProfileReload() override { CompletePostAuthProfileReload(); }
  void Initialize() override;
  void Dispose() override;

  // Uploads the profile now (when a save is allowed).
  void SaveProfile() { FlushSaveImmediate(EMetaProfileSaveReason::TriggerImmediate); }
  // The upload body: {"models":[...]} of every storage's model in storage
  // order, with the models' count and the statistics model's stamp and play
  // time.
  std::string BuildProfilePayload(std::int32_t& modelsCount, std::optional<std::string>& stamp,
                                  std::int64_t& playTimeSeconds) const;

 private:
  using Self = MetaProfileSyncController;

  bool IsApplyBlocked() const;
  void OnSessionChanged();
  void StartLoad();
  void CancelLoad();
  // Static, with the owner passed by value: the coroutine frame keeps its own shared pointer, so
  // the controller outlives each suspension even if the container lets go of it. A loop that
  // ignored the token would therefore keep the controller alive as well.
  static engine::Task<> LoadLoop(std::shared_ptr<Self> self, engine::CancellationToken token);
  void ReportLoadFailed(std::int64_t code, std::int32_t attempt);
  static engine::Task<bool> TryRestoreSessionAsync(std::shared_ptr<Self> self,
                                                   engine::CancellationToken token);
  void HandleLoaded(const MetaProfileLoadResult& result);
  void HandleLoadedCore(const MetaProfileLoadResult& result);
  void MarkLocalKept();
  void FinishLoad(bool isFirst, bool refreshPending);
  // Takes the models and the stamp by value, unlike HandleLoaded, which takes a reference: the
  // copies in the coroutine frame stay valid after the load result is gone.
  static engine::Task<> ResolveFirstLoadAsync(std::shared_ptr<Self> self,
                                              std::optional<std::string> modelsJson,
                                              std::optional<std::string> stamp);
  bool TryApplyServerProfile(const std::optional<std::string>& modelsJson);
  static engine::Task<> RefreshGameAfterServerProfileAsync(std::shared_ptr<Self> self);
  // The save folder copied aside, the oldest copies past KeptLocalBackups
  // dropped; the copy's path.
  std::string BackUpLocalSaves();
  void CompletePostAuthProfileReload();
  void CompleteProfileResolved(bool value);
  void OnAppFocus(bool focused);

  // Save side.
  void OnSaveTriggered(EMetaSavePriority priority);
  void OnAppPause(bool paused);
  void OnAppExit();
  void ScheduleDebouncedSave();
  // Receives the source by value and not just a token, so the coroutine still has its own source
  // after a later trigger replaces _debounceCts.
  static engine::Task<> DebouncedSave(std::shared_ptr<Self> self, engine::CancellationTokenSource source);
  void FlushSaveImmediate(EMetaProfileSaveReason reason);
  void CancelPendingSave();
  // Not const, unlike IsApplyBlocked, so treat a call as one that may change state and not as a
  // free query.
  bool CanSave();
  void ExecuteSave(EMetaProfileSaveReason reason);
  static engine::Task<> SaveProfileAsync(std::shared_ptr<Self> self, EMetaProfileSaveReason reason);
  void LeaveLifecycle();

  std::shared_ptr<IPlayerDataStorageController> _storageController;
  engine::di::List<ICloudSaveTrigger> _saveTriggers;
  engine::di::Lazy<IAppLifecycleEvents> _appLifecycleEvents;
  std::shared_ptr<GameConfigSO> _gameConfig;
  engine::di::Lazy<engine::di::Optional<ICloudSavePopupController>> _popup;
  std::shared_ptr<MetaProfileLocalState> _localState;
  std::shared_ptr<MetaProfileAnalytics> _analytics;
  engine::di::List<IServerSessionRestorer> _sessionRestorers;
  std::shared_ptr<sdk::http::IHttpClient> _http;
  std::shared_ptr<IMonotonicClock> _monotonic;
  engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> _gameRefresh;

  // Exists from construction, so a wait can begin before Initialize. The bool stays inside:
  // WaitForProfileResolvedAsync returns a task without a value.
  engine::TaskCompletionSource<bool> _profileResolved;
  bool _firstLoadHandled = false;
  bool _localKeptUnpushed = false;
  bool _shouldAskOnFirstLoad = false;
  bool _awaitingFirstLoadChoice = false;
  // Zero is both the starting value and a possible real value of the two numbers below; this flag
  // tells a known zero from one that was never loaded.
  bool _serverStateKnown = false;
  std::int32_t _serverModelsCount = 0;
  std::int64_t _serverPlayTimeSeconds = 0;
  std::optional<std::string> _loadedUuid;
  // Holds an account id and not a bool, so a failure remembered for one account does not count
  // against the next one.
  std::optional<std::string> _applyFailedUuid;
  std::optional<engine::CancellationTokenSource> _loadCts;
  bool _saveInFlight = false;
  bool _savePending = false;
  bool _shrinkBlockedReported = false;
  bool _applyBlockedReported = false;
  bool _tooLargeReported = false;
  // MinValue puts the last save far in the past until one is recorded, so this field needs no
  // separate empty state, while the monotonic one below starts empty.
  engine::DateTime _lastSaveUtc = engine::DateTime::MinValue();
  // The spacing of debounced saves is measured on this clock: a device clock
  // set back must not hold them.
  std::optional<engine::TimeSpan> _lastSaveMonotonic;
  std::optional<engine::CancellationTokenSource> _debounceCts;
  std::int32_t _coalescedCount = 0;
  bool _awaitingPostAuthProfileReload = false;
  std::optional<engine::TaskCompletionSource<>> _postAuthProfileReloadTcs;

  // Weak, so the subscription does not keep the lifecycle service alive; lock it and check the
  // result before unsubscribing, as the service may be gone first at shutdown.
  std::weak_ptr<IAppLifecycleEvents> _subscribedLifecycle;
  engine::SubscriptionToken _sessionSubscription = 0;
  engine::SubscriptionToken _pauseSubscription = 0;
  engine::SubscriptionToken _exitSubscription = 0;
  engine::SubscriptionToken _focusSubscription = 0;
  std::vector<engine::SubscriptionToken> _triggerSubscriptions;
};
