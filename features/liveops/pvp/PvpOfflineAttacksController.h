/*
 * Declares the controller that turns season events and game starts into resolved attacks and a
 * stored schedule. Public calls and event handlers launch static coroutines, which reach the state
 * through a shared pointer and queue on the gate. The schedule and last outcome stay in the
 * storage, the results in the history, and two events tell listeners when to read them again.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "player/IGameReadiness.h"
#include "player/IPlayerTimeTrackingController.h"
#include "startup/foundation/Initializables.h"

// Resolves the attacks due while the game was closed once per start, schedules the coming ones at every start
// and season start, and empties the schedule when the season ends. Resolutions run one at a time, each reading
// the schedule the one before left, so overlapping flows never play the same attack twice.
class PvpOfflineAttacksController final : public IPvpOfflineAttacksController,
                                          public IInitializable,
                                          public engine::IDisposable,
                                          public std::enable_shared_from_this<PvpOfflineAttacksController> {
 public:
  using Inject = engine::di::Deps<IPvpRunController, IPvpPointsController, IPvpEventParamsProvider,
                                  IPvpOfflineAttackResolver, IPvpOfflineAttackStorage, IPvpHistoryController,
                                  IPlayerTimeTrackingController, IGameReadiness>;
  using Interfaces = engine::di::Implements<IPvpOfflineAttacksController, IInitializable, engine::IDisposable>;

  PvpOfflineAttacksController(std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpPointsController> points,
                              std::shared_ptr<IPvpEventParamsProvider> params,
                              std::shared_ptr<IPvpOfflineAttackResolver> resolver,
                              std::shared_ptr<IPvpOfflineAttackStorage> storage,
                              std::shared_ptr<IPvpHistoryController> history,
                              std::shared_ptr<IPlayerTimeTrackingController> timeTracking,
                              std::shared_ptr<IGameReadiness> readiness);

  engine::Event<>& OnAttacksResolved() override { return _onAttacksResolved; }
  engine::Event<>& OnScheduleChanged() override { return _onScheduleChanged; }
  // Works on the real storage, history and points: the pretended attacks are recorded and wins are
  // rewarded. Negative days count as zero.
  engine::Task<> SimulateOfflineDaysAsync(std::int32_t days) override;

  void Initialize() override;
  void Dispose() override;

 private:
  using Self = std::shared_ptr<PvpOfflineAttacksController>;
  // The flows are static and take Self by value, so a suspended coroutine keeps the controller
  // alive even when its other owners let go.
  static engine::Task<> EntryFlow(Self self, engine::CancellationToken token);
  static engine::Task<> SeasonFlow(Self self);
  static engine::Task<> SimulateFlow(Self self, std::int32_t days);
  // Resolve and Reschedule do not take the gate themselves; the flow that awaits them holds it.
  static engine::Task<> Resolve(Self self, engine::DateTime offlineSinceUtc, engine::DateTime nowUtc);
  static engine::Task<> Reschedule(Self self, engine::DateTime fromUtc);
  // Also raises the schedule event, so listeners drop what they built from the old times.
  void ClearSchedule();

  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpPointsController> _points;
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpOfflineAttackResolver> _resolver;
  std::shared_ptr<IPvpOfflineAttackStorage> _storage;
  std::shared_ptr<IPvpHistoryController> _history;
  std::shared_ptr<IPlayerTimeTrackingController> _timeTracking;
  // May be null, in which case the entry flow starts without waiting.
  std::shared_ptr<IGameReadiness> _readiness;
  // One resolution at a time.
  std::shared_ptr<engine::AsyncSemaphore> _gate = std::make_shared<engine::AsyncSemaphore>(1);
  // Null before Initialize and after Dispose. Its token reaches only the entry flow.
  std::unique_ptr<engine::CancellationTokenSource> _lifetime;
  // Raised only when at least one attack was resolved, after the history and last outcome are
  // updated.
  engine::Event<> _onAttacksResolved;
  engine::Event<> _onScheduleChanged;
};
