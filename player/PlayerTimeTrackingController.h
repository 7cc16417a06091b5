#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/IServerClock.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "player/IGameReadiness.h"
#include "core/IPlayerStatsStorage.h"
#include "player/IPlayerTimeTrackingController.h"
#include "playerdata/ICloudSaveTrigger.h"
#include "startup/foundation/Initializables.h"

// Counts play time into the statistics: the open and close times, the whole seconds played, this run's
// session (the last fourteen days are kept) and the offline time before the run. Every play-time save asks
// for a cloud save: every 10 s of play with Normal priority, on focus loss, pause and quit with Immediate.
// The last save is LastTimeTrackingSaveUtc, taken as now while it is unset.
class PlayerTimeTrackingController final : public IPlayerTimeTrackingController,
                                           public IConfigRequiredInitializer,
                                           public ICloudSaveTrigger,
                                           public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage, engine::di::Optional<IServerClock>, IGameReadiness>;
  using Interfaces = engine::di::Implements<IPlayerTimeTrackingController, IConfigRequiredInitializer,
                                            ICloudSaveTrigger, engine::IDisposable>;

  static constexpr std::int32_t PeriodicSaveIntervalSeconds = 10;
  static constexpr std::int32_t MinSecondsBetweenSaves = 1;
  static constexpr std::int32_t KeepSessionsDays = 14;

  // Without a server clock the game counts as running on device time.
  PlayerTimeTrackingController(std::shared_ptr<IPlayerStatsStorage> playerStatsStorage,
                               std::shared_ptr<IServerClock> serverClock,
                               std::shared_ptr<IGameReadiness> gameReadiness);
  ~PlayerTimeTrackingController() override;

  engine::Event<>& OnLastTimeCloseUpdated() override { return _onLastTimeCloseUpdated; }
  engine::TimeSpan LastTimeGameOff() const override { return _lastTimeGameOff; }
  bool IsGameOpenedMarked() const override { return _isOpenTimeSaved; }
  void MarkGameOpened() override;
  void MarkGameClosed() override;
  void MarkGameChangedFocus(bool isFocused) override;
  engine::TimeSpan GetPlaytimeForLastDays(std::int32_t days) const override;
  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }

  // Subscribes to the game clock's corrections, leaves the time before this start uncounted and starts
  // the periodic save loop.
  void Initialize() override;
  // Leaves the corrections, ends the loop and drops the subscribers of both events.
  void Dispose() override;

 private:
  engine::DateTime LastSave() const;
  void TrySaveCloseTime(EMetaSavePriority priority);
  void SaveCloseTime(EMetaSavePriority priority);
  void OnServerTimeCorrected(engine::TimeSpan delta, bool wasVerified);
  // Waits for the game to be ready, then saves every 10 s since the last save until cancelled. A failed
  // iteration is logged and the loop goes on.
  static engine::Task<> PeriodicSaveLoop(PlayerTimeTrackingController* self,
                                         std::shared_ptr<IGameReadiness> gameReadiness,
                                         engine::CancellationToken token);
  bool SaveIfDue();

  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  std::shared_ptr<IServerClock> _serverClock;
  std::shared_ptr<IGameReadiness> _gameReadiness;
  engine::Event<> _onLastTimeCloseUpdated;
  engine::Event<EMetaSavePriority> _onSaveTriggered;
  engine::TimeSpan _lastTimeGameOff = engine::TimeSpan::Zero();
  bool _isOpenTimeSaved = false;
  bool _openTimeShiftPending = false;
  std::unique_ptr<engine::CancellationTokenSource> _cts;
  engine::SubscriptionToken _correctionToken = 0;
  // The text of each save's log line, kept so that the periodic save allocates nothing once warm.
  std::string _saveLogLine;
};
