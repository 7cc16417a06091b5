/*
 * Plays out and plans offline attacks in coroutines that share a gate with one slot. At game start
 * the entry flow resolves what fell due while the game was off and then stores a new schedule; a
 * season start wipes old results and schedules afresh; a simulation does the entry steps over a
 * pretended absence. Each flow takes the gate first and holds it to its end.
 */
#include "features/liveops/pvp/PvpOfflineAttacksController.h"

#include <algorithm>
#include <utility>

#include "core/TimeManager.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

// A named namespace, not an anonymous one: coroutine frames hold these, and GCC warns about a frame field
// whose type is local to its file when the file is compiled inside a unity batch.
namespace pvp_offline_attacks {

// Frees the resolution gate when the flow holding it ends, also by an error.
class PvpOfflineGateHold {
 public:
  // Takes over a slot already acquired: build it only after the wait on the gate has completed, or
  // the destructor would release a slot that was not taken.
  explicit PvpOfflineGateHold(std::shared_ptr<engine::AsyncSemaphore> gate) : gate_(std::move(gate)) {}
  PvpOfflineGateHold(const PvpOfflineGateHold&) = delete;
  PvpOfflineGateHold& operator=(const PvpOfflineGateHold&) = delete;
  ~PvpOfflineGateHold() { gate_->Release(); }

 private:
  std::shared_ptr<engine::AsyncSemaphore> gate_;
};

}  // namespace pvp_offline_attacks

using pvp_offline_attacks::PvpOfflineGateHold;

PvpOfflineAttacksController::PvpOfflineAttacksController(
    std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpPointsController> points,
    std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpOfflineAttackResolver> resolver,
    std::shared_ptr<IPvpOfflineAttackStorage> storage, std::shared_ptr<IPvpHistoryController> history,
    std::shared_ptr<IPlayerTimeTrackingController> timeTracking, std::shared_ptr<IGameReadiness> readiness)
    : _run(std::move(run)),
      _points(std::move(points)),
      _params(std::move(params)),
      _resolver(std::move(resolver)),
      _storage(std::move(storage)),
      _history(std::move(history)),
      _timeTracking(std::move(timeTracking)),
      _readiness(std::move(readiness)) {}

void PvpOfflineAttacksController::Initialize() {
  // Must exist before the entry flow, which takes its token from here. shared_from_this needs a
  // shared_ptr owner, so this work cannot move into the constructor.
  _lifetime = std::make_unique<engine::CancellationTokenSource>();
  _run->OnRunStarted().Subscribe(this, [this](const std::string&) {
    engine::Task<> season = SeasonFlow(shared_from_this());
    season.Forget();
  });
  // Finishing keeps the history and last outcome until the next season start; cancelling wipes
  // them at once.
  _run->OnRunFinished().Subscribe(this, [this] { ClearSchedule(); });
  _run->OnRunCancelled().Subscribe(this, [this] {
    ClearSchedule();
    _history->Clear();
    _storage->SetLastOfflineOutcome(EPvpFightOutcome::None);
  });
  engine::Task<> entry = EntryFlow(shared_from_this(), _lifetime->Token());
  entry.Forget();
}

// The subscriptions capture a bare this, so they are removed here. The cancel ends a pending
// readiness wait, and the null check covers a call without Initialize.
void PvpOfflineAttacksController::Dispose() {
  _run->OnRunStarted().UnsubscribeAll(this);
  _run->OnRunFinished().UnsubscribeAll(this);
  _run->OnRunCancelled().UnsubscribeAll(this);
  if (_lifetime) _lifetime->Cancel();
  _lifetime.reset();
}

void PvpOfflineAttacksController::ClearSchedule() {
  _storage->SetScheduledAttacks({});
  _onScheduleChanged.Raise();
}

// The coroutine frame owns self, so the controller and the readiness object behind the raw pointer
// outlive the wait.
engine::Task<> PvpOfflineAttacksController::EntryFlow(Self self, engine::CancellationToken token) {
  if (self->_readiness && !self->_readiness->IsGameReady()) {
    IGameReadiness* readiness = self->_readiness.get();
    try {
      engine::Wait ready = engine::WaitUntil([readiness] { return readiness->IsGameReady(); }, token);
      co_await ready;
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
  }
  if (token.IsCancellationRequested()) co_return;
  if (!self->_run->IsRunActive() || !self->_params->HasData()) co_return;
  engine::Task<> enter = self->_gate->WaitAsync();
  co_await enter;
  const PvpOfflineGateHold hold(self->_gate);
  // Read after the gate opens, so time spent queueing counts. The same moment ends the resolved
  // span and starts the new schedule. At 12:00 with three hours off, offlineSince is 09:00.
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::DateTime offlineSince = now - self->_timeTracking->LastTimeGameOff();
  engine::Task<> resolve = Resolve(self, offlineSince, now);
  co_await resolve;
  engine::Task<> reschedule = Reschedule(self, now);
  co_await reschedule;
}

engine::Task<> PvpOfflineAttacksController::SeasonFlow(Self self) {
  engine::Task<> enter = self->_gate->WaitAsync();
  co_await enter;
  const PvpOfflineGateHold hold(self->_gate);
  self->_history->Clear();
  self->_storage->SetLastOfflineOutcome(EPvpFightOutcome::None);
  engine::Task<> reschedule = Reschedule(self, TimeManager::UtcNow());
  co_await reschedule;
}

engine::Task<> PvpOfflineAttacksController::SimulateOfflineDaysAsync(std::int32_t days) {
  return SimulateFlow(shared_from_this(), days);
}

engine::Task<> PvpOfflineAttacksController::SimulateFlow(Self self, std::int32_t days) {
  engine::Task<> enter = self->_gate->WaitAsync();
  co_await enter;
  const PvpOfflineGateHold hold(self->_gate);
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::DateTime from = now - engine::TimeSpan::FromDays(std::max(0, days));
  engine::Task<std::vector<engine::DateTime>> schedule = self->_resolver->ScheduleAttacksAsync(from);
  const std::vector<engine::DateTime> times = co_await schedule;
  // Resolve takes its attacks from the storage, so the simulated schedule must be stored first. No
  // event is raised for it; Reschedule announces the final one.
  self->_storage->SetScheduledAttacks(times);
  engine::Task<> resolve = Resolve(self, from, now);
  co_await resolve;
  engine::Task<> reschedule = Reschedule(self, now);
  co_await reschedule;
}

// The caller must hold the gate; waiting for its single slot again in here would never end.
engine::Task<> PvpOfflineAttacksController::Resolve(Self self, engine::DateTime offlineSinceUtc,
                                                    engine::DateTime nowUtc) {
  engine::Task<std::vector<PvpAttackRecord>> resolving = self->_resolver->ResolveDueAttacksAsync(
      self->_storage->GetScheduledAttacks(), offlineSinceUtc, nowUtc, self->_storage->LastOfflineOutcome());
  std::vector<PvpAttackRecord> records = co_await resolving;
  if (records.empty()) co_return;
  // Only wins pay. The loop goes by reference so that PointsEarned is filled in before the records
  // enter the history.
  for (PvpAttackRecord& record : records)
    if (record.Outcome == EPvpFightOutcome::PlayerWon)
      record.PointsEarned = self->_points->AddReward(record.Opponent.RewardPoints);
  self->_history->Append(records);
  self->_storage->SetLastOfflineOutcome(records.back().Outcome);
  self->_onAttacksResolved.Raise();
}

engine::Task<> PvpOfflineAttacksController::Reschedule(Self self, engine::DateTime fromUtc) {
  engine::Task<std::vector<engine::DateTime>> schedule = self->_resolver->ScheduleAttacksAsync(fromUtc);
  const std::vector<engine::DateTime> times = co_await schedule;
  // Stored before the event, so a listener that reads the storage finds the new times.
  self->_storage->SetScheduledAttacks(times);
  self->_onScheduleChanged.Raise();
}
