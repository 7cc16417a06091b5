/*
 * Keeps the saved run of each calendar event in step with the calendar and tells listeners about
 * every change. Once the game is ready it settles the saved runs, creates those that active events
 * lack and asks again for ended windows still pending; after that, calendar events drive the same
 * steps one at a time. A run goes from NotStarted through InProgress to Completed and stays stored
 * until CompleteEvent, a new period or a cancellation removes it. Storage holds the state, while
 * the stage and personal controllers do the tracking.
 */
#include "features/liveops/ratrace/RatRaceController.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

RatRaceController::RatRaceController(std::shared_ptr<IRatRaceStorage> storage,
                                     std::shared_ptr<IEventsCalendarController> calendar,
                                     std::shared_ptr<IRatRaceEventsDataProvider> events,
                                     std::shared_ptr<IRatRaceStageController> stages,
                                     std::shared_ptr<IRatRacePersonalProgressController> personal,
                                     std::shared_ptr<IGameReadiness> readiness)
    : _storage(std::move(storage)),
      _calendar(std::move(calendar)),
      _events(std::move(events)),
      _stages(std::move(stages)),
      _personal(std::move(personal)),
      _readiness(std::move(readiness)) {
  // Subscribed here and not in Initialize, so a calendar event raised before the load is handled
  // too. The load then finds that run in storage and does not create it twice.
  _calendar->OnEventStarted().Subscribe(this, &RatRaceController::OnCalendarEventStarted);
  _calendar->OnEventCompleted().Subscribe(this, &RatRaceController::OnCalendarEventCompleted);
  _calendar->OnEventCancelled().Subscribe(this, &RatRaceController::OnCalendarEventCancelled);
  _stages->OnStageCompleted().Subscribe(this, &RatRaceController::OnStageControllerStageCompleted);
  _personal->OnCurrentMilestoneCompleted().Subscribe(this, &RatRaceController::OnCurrentMilestoneCompleted);
  _subscribed = true;
}

RatRaceController::~RatRaceController() { Dispose(); }

void RatRaceController::Initialize() {
  // A repeated call cancels a wait still running from the earlier one, so the two do not both load
  // the runs.
  if (_lifetime) _lifetime->Cancel();
  _lifetime = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> load = WaitAndLoad(this, _readiness.get(), _lifetime->Token());
  load.Forget();
}

void RatRaceController::Dispose() {
  if (_lifetime) _lifetime->Cancel();
  for (auto* event : {&_onReadyToStart, &_onStarted, &_onResumed, &_onStageCompleted, &_onReadyToComplete,
                      &_onEndedWindowRequested, &_onCompleted, &_onRemoved})
    event->Clear();
  // Cancelling and clearing can be repeated without effect, but the sources are left just once, as
  // the destructor calls Dispose again.
  if (!_subscribed) return;
  _subscribed = false;
  _calendar->OnEventStarted().UnsubscribeAll(this);
  _calendar->OnEventCompleted().UnsubscribeAll(this);
  _calendar->OnEventCancelled().UnsubscribeAll(this);
  _stages->OnStageCompleted().UnsubscribeAll(this);
  _personal->OnCurrentMilestoneCompleted().UnsubscribeAll(this);
}

engine::Task<> RatRaceController::WaitAndLoad(RatRaceController* self, IGameReadiness* readiness,
                                              engine::CancellationToken token) {
  // The token is tested before `self` is touched: a cancelled wait may outlive the controller.
  if (readiness && !readiness->IsGameReady()) {
    try {
      // Named before it is awaited: GCC 12 destroys the temporaries of a co_await expression inside a try
      // block twice.
      engine::Task<> ready = engine::WaitUntil([readiness] { return readiness->IsGameReady(); }, token);
      co_await ready;
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
  }
  // Covers a cancellation that did not surface as an exception, for instance when the game was
  // ready from the start and nothing was awaited.
  if (token.IsCancellationRequested()) co_return;
  self->LoadRuns();
}

// An empty string stands for an event that is not active.
std::string RatRaceController::ActivePeriodId(const std::string& eventId) const {
  EventCalendarData period;
  return _calendar->TryGetActiveEventData(eventId, period) ? period.PeriodId : std::string();
}

// A Completed run counts as old whatever its period, so an active event can get a new run.
// Otherwise the periods decide: saved "p1" with active "p2" is old, "p2" with "p2" is not. A run
// without a saved period is taken as current.
bool RatRaceController::IsFromPreviousPeriod(const std::string& eventId) {
  RatRaceInstance run;
  if (!_storage->TryGetEvent(eventId, run)) return false;
  if (run.Status == ERatRaceStatus::Completed) return true;
  return !run.PeriodId.empty() && run.PeriodId != ActivePeriodId(eventId);
}

void RatRaceController::LoadRuns() {
  const std::vector<std::string> activeIds = _calendar->GetActiveEventIds();
  // The ids are copied first because settling can remove runs from storage.
  std::vector<std::string> saved;
  for (const auto& [eventId, run] : _storage->AllEvents()) saved.push_back(eventId);
  // Each run settles on its own: one that fails is logged and the later ones still settle.
  for (const std::string& eventId : saved) {
    try {
      SettleRun(eventId, activeIds);
    } catch (const std::exception& error) {
      engine::Log::Error("[RatRaceController] The run of event '" + eventId + "' could not be settled: " +
                         error.what());
    }
  }
  // Comes after settling, so an active event whose old run was just removed gets its new one in
  // the same load.
  for (const std::string& eventId : activeIds) {
    try {
      TryCreateRun(eventId);
    } catch (const std::exception& error) {
      engine::Log::Error("[RatRaceController] The run of event '" + eventId + "' could not be created: " +
                         error.what());
    }
  }
  // Read last, so it includes the flags set while settling, and copied, because a listener may
  // call CompleteEvent and clear a flag during the loop.
  const std::vector<std::string> pending = _storage->PendingEndedWindowEventIds();
  for (const std::string& eventId : pending) _onEndedWindowRequested.Raise(eventId);
}

void RatRaceController::SettleRun(const std::string& eventId, const std::vector<std::string>& activeIds) {
  RatRaceInstance run;
  if (!_storage->TryGetEvent(eventId, run)) return;
  // Sets the flag even if the save lacks it, so a run that was completed earlier still gets its
  // ended window.
  if (run.Status == ERatRaceStatus::Completed) _storage->SetEndedWindowPending(eventId, true);
  const bool active = std::find(activeIds.begin(), activeIds.end(), eventId) != activeIds.end();
  if (active) {
    if (IsFromPreviousPeriod(eventId)) {
      FinishPreviousPeriod(eventId);
      return;
    }
    // A run saved without a period takes the current one, so the next change of period can be
    // detected.
    if (run.PeriodId.empty()) _storage->SetPeriodId(eventId, ActivePeriodId(eventId));
  } else if (run.Status != ERatRaceStatus::Completed) {
    // The event ended while nobody was listening, so it is handled like a completion from the
    // calendar: an unstarted run is removed, a running one becomes Completed.
    OnCalendarEventCompleted(eventId);
    return;
  }
  _personal->EnsurePersonalMilestoneId(eventId);
  // Completed gets here just for inactive events, since an active one was removed above.
  // NotStarted and InProgress get here just for active events.
  switch (run.Status) {
    case ERatRaceStatus::Completed:
      _onReadyToComplete.Raise(eventId);
      break;
    case ERatRaceStatus::NotStarted:
      _onReadyToStart.Raise(eventId);
      break;
    case ERatRaceStatus::InProgress:
      if (active) StartOrResumeEvent(eventId);
      break;
  }
}

// The run is gone from storage before listeners hear of it. Unlike CompleteEvent, this does not
// itself clear the pending flag of the ended window.
void RatRaceController::FinishPreviousPeriod(const std::string& eventId) {
  RemoveRun(eventId);
  _onCompleted.Raise(eventId);
}

void RatRaceController::TryCreateRun(const std::string& eventId) {
  RatRaceEventData eventData;
  // An existing run is not overwritten, and an event without race data gets none.
  if (_storage->IsEventExists(eventId) || !_events->TryGetEventData(eventId, eventData)) return;
  // The run must exist before its period, milestones, stage and status are filled in. The event is
  // raised last, so listeners find a complete run.
  _storage->CreateEvent(eventId);
  _storage->SetPeriodId(eventId, ActivePeriodId(eventId));
  _personal->CreatePersonalProgress(eventId, eventData.PersonalMilestonesId, 0);
  _stages->CreateStage(eventId, eventData.StageIdDefault);
  _storage->SetStatus(eventId, ERatRaceStatus::NotStarted);
  _onReadyToStart.Raise(eventId);
}

void RatRaceController::RemoveRun(const std::string& eventId) {
  if (!_storage->IsEventExists(eventId)) return;
  // Tracking stops and the stage is cleared while the run still exists; listeners are told after
  // it is gone. For an unknown id nothing happens and nothing is raised.
  _personal->StopTracking(eventId);
  _stages->ClearCurrentStage(eventId);
  _storage->RemoveEvent(eventId);
  _onRemoved.Raise(eventId);
}

void RatRaceController::StartOrResumeEvent(const std::string& eventId) {
  // Read before the status is overwritten below, as it alone tells a first start from a resume. A
  // first start raises started and then resumed; a later call raises just resumed.
  const ERatRaceStatus before = _storage->GetStatus(eventId);
  if (!_storage->IsEventExists(eventId)) return;
  _storage->SetStatus(eventId, ERatRaceStatus::InProgress);
  _personal->EnsurePersonalMilestoneId(eventId);
  if (!_personal->IsPersonalProgressFullyCompleted(eventId)) _personal->StartTracking(eventId);
  const bool stageCompleted = _stages->IsStageCompleted(eventId);
  if (!stageCompleted) _stages->StartStageTracking(eventId);
  if (before == ERatRaceStatus::NotStarted) _onStarted.Raise(eventId);
  _onResumed.Raise(eventId);
  // The player may have left after finishing a stage without moving on. Raising this again on
  // resume lets the finish be shown once more; the stage is not tracked meanwhile.
  if (stageCompleted) _onStageCompleted.Raise(eventId);
}

void RatRaceController::CompleteEvent(const std::string& eventId) {
  // Cleared before the checks, so the window stops being requested even if the run is already
  // gone. The run itself is removed just when it is Completed.
  _storage->SetEndedWindowPending(eventId, false);
  RatRaceInstance run;
  if (!_storage->TryGetEvent(eventId, run) || run.Status != ERatRaceStatus::Completed) return;
  RemoveRun(eventId);
  _onCompleted.Raise(eventId);
}

void RatRaceController::AdvanceStage(const std::string& eventId) { _stages->AdvanceStage(eventId); }

void RatRaceController::AdvancePersonalMilestone(const std::string& eventId) {
  _personal->AdvanceToNextMilestone(eventId);
}

void RatRaceController::OnCalendarEventStarted(const std::string& eventId) {
  // On a new period the old run is removed and a new one created within this call. If the run
  // belongs to the current period, both steps leave it as it is.
  if (_storage->IsEventExists(eventId) && IsFromPreviousPeriod(eventId)) FinishPreviousPeriod(eventId);
  TryCreateRun(eventId);
}

void RatRaceController::OnCalendarEventCompleted(const std::string& eventId) {
  RatRaceInstance run;
  if (!_storage->TryGetEvent(eventId, run)) return;
  // A race the player never started has no result to show, so it is removed without a request for
  // the ended window.
  if (run.Status == ERatRaceStatus::NotStarted) {
    RemoveRun(eventId);
    return;
  }
  _personal->StopTracking(eventId);
  _stages->StopStageTracking(eventId);
  _storage->SetStatus(eventId, ERatRaceStatus::Completed);
  // The flag is stored before the events are raised, because RatRaceAutoShow checks it before it
  // opens the ended window. It also makes the next load ask again if the window was not shown.
  _storage->SetEndedWindowPending(eventId, true);
  _onReadyToComplete.Raise(eventId);
  _onEndedWindowRequested.Raise(eventId);
}

// A cancelled race is removed in whatever status it is, without a completion event or an ended
// window request.
void RatRaceController::OnCalendarEventCancelled(const std::string& eventId) { RemoveRun(eventId); }

void RatRaceController::OnStageControllerStageCompleted(const std::string& eventId) {
  _onStageCompleted.Raise(eventId);
}

void RatRaceController::OnCurrentMilestoneCompleted(const std::string& eventId) {
  // Tracking goes on while there is a next milestone; after the last one no more points need
  // counting.
  if (!_personal->IsNextMilestoneIndexAvailable(eventId)) _personal->StopTracking(eventId);
}
