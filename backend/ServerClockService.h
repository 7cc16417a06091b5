#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/INetworkReachability.h"
#include "backend/IServerTimeAnalytics.h"
#include "backend/IServerTimeStore.h"
#include "backend/IServerTimeTransport.h"
#include "backend/ServerClockCore.h"
#include "backend/ServerTimeSettings.h"
#include "backend/auth/IServerSessionInfo.h"
#include "core/IServerClock.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskCompletionSource.h"
#include "startup/foundation/IAppLifecycleEvents.h"
#include "startup/foundation/Initializables.h"

// The game's server clock: owns the clock core, asks the time endpoint every resync interval, retries
// failures with back-off, ends server time for the run on a 404, follows the app to the background and
// back and the sign-in session's meta server, and lets the boot and features wait for a sync.
class ServerClockService final : public IServerClock,
                                 public IInitializable,
                                 public engine::IDisposable,
                                 public std::enable_shared_from_this<ServerClockService> {
 public:
  static constexpr const char* LogTag = "[ServerClock]";
  // Consecutive failures reported to analytics.
  static constexpr int FailedAnalyticsAttempts = 3;
  // A first answer slower than this gets an early second try after RefineDelay.
  static constexpr int RefineRttMs = 500;
  static inline const engine::TimeSpan RefineDelay = engine::TimeSpan::FromTicks(15 * engine::TicksPerSecond);
  static inline const engine::TimeSpan InitialSyncWait =
      engine::TimeSpan::FromTicks(15 * engine::TicksPerSecond);

  using Inject = engine::di::Deps<ServerTimeSettings, IServerTimeTransport, IMonotonicClock, IServerTimeStore,
                                  engine::di::Lazy<IAppLifecycleEvents>, IServerSessionInfo,
                                  IServerTimeAnalytics, INetworkReachability>;
  using Interfaces = engine::di::Implements<IServerClock, IInitializable, engine::IDisposable>;

  ServerClockService(std::shared_ptr<ServerTimeSettings> settings,
                     std::shared_ptr<IServerTimeTransport> transport,
                     std::shared_ptr<IMonotonicClock> monotonic, std::shared_ptr<IServerTimeStore> store,
                     engine::di::Lazy<IAppLifecycleEvents> appLifecycleEvents,
                     std::shared_ptr<IServerSessionInfo> session,
                     std::shared_ptr<IServerTimeAnalytics> analytics,
                     std::shared_ptr<INetworkReachability> network);
  ~ServerClockService() override;

  // Subscribes to pause, focus and session changes, then StartSync. The app object that raises the
  // lifecycle events is bound with the boot scene, after this service is made, and goes before it at quit:
  // it is looked up here, and left at its exit event.
  void Initialize() override;
  // Unsubscribes, stops the loop and puts the plain device clock back without a correction event.
  void Dispose() override;

  EServerClockState State() const override { return _core.State(); }
  bool ClockDrifted() const override { return _core.ClockDrifted(); }
  int ToleranceSeconds() const override { return _core.ToleranceSeconds(); }
  engine::Event<>& Synced() override { return _synced; }
  engine::Task<> WaitForSyncAsync(engine::TimeSpan timeout, engine::CancellationToken token) override;
  void StartSync() override;
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken token) override;
  engine::Task<> WaitForInitialSyncAsync(engine::CancellationToken token) override;
  void RequestSync() override;
  void SetEnabledOverride(bool enabled) override;
  engine::Task<ServerTimeCheckResult> CheckDeviceClockAsync(engine::CancellationToken token) override;
  std::string GetStatusReport() const override;

  bool IsEnabled() const { return _enabledOverride.value_or(_settings->Enabled()); }
  const ServerClockCore& Core() const { return _core; }

 private:
  static engine::Task<> SyncLoop(std::shared_ptr<ServerClockService> self, engine::CancellationToken token);
  static engine::Task<> WaitForDelayOrTrigger(std::shared_ptr<ServerClockService> self,
                                              engine::TimeSpan delay, engine::CancellationToken token);
  void StartClock();
  void StopClock();
  void CancelLoop();
  void OnSynced();
  engine::TimeSpan ResyncDelay();
  void OnPause(bool paused);
  void OnFocus(bool focused);
  void Background(bool isPause);
  void Resume();
  void OnSessionChanged();
  void LeaveLifecycle();

  std::shared_ptr<ServerTimeSettings> _settings;
  std::shared_ptr<IServerTimeTransport> _transport;
  engine::di::Lazy<IAppLifecycleEvents> _appLifecycleEvents;
  std::shared_ptr<IAppLifecycleEvents> _subscribedLifecycle;
  std::shared_ptr<IServerTimeAnalytics> _analytics;
  std::shared_ptr<IServerSessionInfo> _session;
  std::shared_ptr<IMonotonicClock> _monotonic;
  std::shared_ptr<INetworkReachability> _network;
  ServerClockCore _core;

  std::optional<engine::CancellationTokenSource> _loopCts;
  engine::TaskCompletionSource<> _trigger;
  engine::TaskCompletionSource<> _attemptDone;
  std::int32_t _generation = 0;
  std::optional<bool> _enabledOverride;
  bool _wasInBackground = false;
  bool _pausedSinceResume = false;
  std::int32_t _resumeEpoch = 0;
  bool _driftReported = false;
  bool _autoStartDone = false;
  bool _refineDone = false;
  std::optional<engine::TimeSpan> _bootWaitDeadline;
  // The failure warning's text, formatted into the same room each time the sync fails.
  std::string _failureText;
  engine::Event<> _synced;

  engine::SubscriptionToken _pauseSubscription = 0;
  engine::SubscriptionToken _focusSubscription = 0;
  engine::SubscriptionToken _exitSubscription = 0;
  engine::SubscriptionToken _sessionSubscription = 0;
};
