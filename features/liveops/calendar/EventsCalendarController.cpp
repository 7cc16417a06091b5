/*
 * Starts and ends calendar periods by the game clock and raises a notice for each change.
 * Initialize launches a pass that first settles the periods stored as started and then starts or
 * schedules the others. A period has at most one pending wait in _waits, for its start or its end,
 * and registering a new one cancels the old. The storage decides what counts as started: notices
 * go out only when it reports a real change. Dated periods move from start wait to end wait to
 * completion, while infinite ones stay started until they are ended by other means.
 */
#include "features/liveops/calendar/EventsCalendarController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace {

constexpr const char* kCalendarControllerTag = "[EventsCalendarController] ";

// Waits on the game clock until `target`, in real-time steps of at most a minute so that a corrected
// clock is read again soon. False when cancelled first.
engine::Task<bool> WaitUntilUtc(engine::DateTime target, engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    const engine::TimeSpan remaining = target - TimeManager::UtcNow();
    // A target already reached returns true without any delay.
    if (remaining <= engine::TimeSpan::Zero()) co_return true;
    try {
      // With a step limit of 60 seconds and 150 seconds left, the waits are 60, 60 and about 30
      // seconds. The remaining time is worked out anew after each step.
      co_await engine::Delay(std::min(remaining, EventsCalendarController::MaxWaitStep()), engine::TimeKind::Realtime,
                             token);
    } catch (const engine::OperationCanceled&) {
      co_return false;
    }
  }
  co_return false;
}

}  // namespace

EventsCalendarController::EventsCalendarController(std::shared_ptr<IEventsCalendarDataProvider> dataProvider,
                                                   std::shared_ptr<IEventsCalendarStorage> storage,
                                                   std::shared_ptr<IUniversalConditionsController> conditions)
    : _dataProvider(std::move(dataProvider)), _storage(std::move(storage)), _conditions(std::move(conditions)) {}

EventsCalendarController::~EventsCalendarController() {
  // The coroutines hold a raw pointer to this object, so their tokens must be cancelled before it
  // goes away.
  if (_lifetime) _lifetime->Cancel();
  CancelAllScheduledEvents();
}

void EventsCalendarController::Initialize() {
  // A repeated call stops an earlier pass that is still waiting for its frame, so the table is not
  // scheduled twice.
  if (_lifetime) _lifetime->Cancel();
  _lifetime = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> pass = StartupPass(this, _lifetime->Token());
  pass.Forget();
}

void EventsCalendarController::Dispose() {
  // The started periods stay in the storage; the next start-up pass settles them against the table
  // and the clock.
  if (_lifetime) _lifetime->Cancel();
  _onStarted.Clear();
  _onCompleted.Clear();
  _onCancelled.Clear();
  CancelAllScheduledEvents();
}

engine::Task<> EventsCalendarController::StartupPass(EventsCalendarController* self, engine::CancellationToken token) {
  // The table is read in the first start-up phase; the pass runs at the next frame, so that every service
  // that subscribed during start-up hears its events.
  try {
    co_await engine::NextFrame(token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Tested before self is used, because the controller may be gone once the token is cancelled.
  if (token.IsCancellationRequested()) co_return;
  if (!self->_dataProvider->IsReady()) {
    engine::Log::Warning(std::string(kCalendarControllerTag) +
                         "No calendar table: no period is scheduled and the started periods are kept.");
    co_return;
  }
  self->ScheduleAllEvents(TimeManager::UtcNow());
}

void EventsCalendarController::ScheduleAllEvents(engine::DateTime now) {
  // The order matters. If a started period's start was moved from the 1st to the 5th and now is
  // the 3rd, the first call cancels it and the second schedules it for the 5th; the other way
  // round it would be skipped as already started.
  ActualizeStartedPeriods(now);
  ScheduleNewPeriods(now);
}

void EventsCalendarController::ActualizeStartedPeriods(engine::DateTime now) {
  // The loop removes and completes periods: it walks a copy.
  const std::vector<std::string> started = _storage->GetAllStartedPeriodIds();
  for (const std::string& periodId : started) {
    EventCalendarData period;
    // The event id is known only from the table, so a period that left the table is dropped
    // without a notice.
    if (!_dataProvider->TryGetPeriodData(periodId, period)) {
      _storage->RemoveStartedPeriod(periodId);
      continue;
    }
    // Comes before the end check, so a period that is over and whose condition also fails is
    // cancelled, not completed.
    if (!IsEventConditionSatisfied(period) || (period.StartDate && now < *period.StartDate)) {
      CancelStartedPeriod(periodId);
      continue;
    }
    if (period.EndDate && now >= *period.EndDate) {
      CompleteStartedPeriod(periodId);
      continue;
    }
    // A started period without an end gets no wait and stays started.
    if (period.EndDate) SchedulePeriodEnd(period, now);
  }
}

void EventsCalendarController::ScheduleNewPeriods(engine::DateTime now) {
  for (const EventCalendarData& period : _dataProvider->GetAllPeriods()) {
    // A period whose condition fails here gets no wait, so a condition met later has no effect
    // until this pass runs again.
    if (_storage->IsPeriodStarted(period.PeriodId) || !IsEventConditionSatisfied(period)) continue;
    if (period.IsInfinite()) {
      StartSchedule(period);
      continue;
    }
    if (!period.IsDated()) {
      engine::Log::Warning(std::string(kCalendarControllerTag) + "Event " + period.EventId +
                           " (PeriodId=" + period.PeriodId + ") missing StartDate or EndDate");
      continue;
    }
    // A window that closed while the game was not running is passed over without a notice.
    if (now >= *period.EndDate) continue;
    if (RefusedForMinutesLeft(period, now)) continue;
    if (now >= *period.StartDate) {
      StartSchedule(period);
      SchedulePeriodEnd(period, now);
    } else {
      ScheduleEventStart(period);
    }
  }
}

// Needs a period with an EndDate. With EventNonStartM at 30, exactly 30 minutes left refuses the
// start and 30.5 allows it; 0 or less turns the limit off.
bool EventsCalendarController::RefusedForMinutesLeft(const EventCalendarData& period, engine::DateTime now) const {
  const double minutesLeft = (*period.EndDate - now).TotalMinutes();
  if (period.EventNonStartM <= 0 || minutesLeft > period.EventNonStartM) return false;
  engine::Log::Info(fmt::format("[{0}] Event {1} (PeriodId={2}) not starting: only {3} minutes left",
                                "EventsCalendarController", period.EventId, period.PeriodId, minutesLeft));
  return true;
}

void EventsCalendarController::ScheduleEventStart(const EventCalendarData& period) {
  engine::CancellationToken token = RegisterWait(period.PeriodId);
  engine::Task<> wait = WaitForEventStart(this, period, token);
  wait.Forget();
}

// Does nothing without an end or once the end has passed, so a caller that finds a period already
// over must complete it itself.
void EventsCalendarController::SchedulePeriodEnd(const EventCalendarData& period, engine::DateTime now) {
  if (!period.EndDate || now >= *period.EndDate) return;
  engine::CancellationToken token = RegisterWait(period.PeriodId);
  engine::Task<> wait = WaitForPeriodEnd(this, period, token);
  wait.Forget();
}

// The period is taken by value so that the coroutine keeps its own copy; the caller's object may
// be gone when the wait resumes.
engine::Task<> EventsCalendarController::WaitForEventStart(EventsCalendarController* self, EventCalendarData period,
                                                           engine::CancellationToken token) {
  // The token is tested before `self` is touched: a cancelled wait may outlive the controller.
  try {
    engine::Task<bool> reached = WaitUntilUtc(*period.StartDate, token);
    if (!co_await reached || token.IsCancellationRequested()) co_return;
    self->OnStartReached(period);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kCalendarControllerTag) + "The start wait of " + period.PeriodId +
                       " failed: " + e.what());
  }
}

engine::Task<> EventsCalendarController::WaitForPeriodEnd(EventsCalendarController* self, EventCalendarData period,
                                                          engine::CancellationToken token) {
  try {
    engine::Task<bool> reached = WaitUntilUtc(*period.EndDate, token);
    if (!co_await reached || token.IsCancellationRequested()) co_return;
    // The period may have been ended meanwhile, for example by a handler of its own start notice,
    // and must not be completed twice.
    if (self->_storage->IsPeriodStarted(period.PeriodId)) self->CompleteStartedPeriod(period.PeriodId);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kCalendarControllerTag) + "The end wait of " + period.PeriodId + " failed: " +
                       e.what());
  }
}

void EventsCalendarController::OnStartReached(const EventCalendarData& period) {
  const engine::DateTime now = TimeManager::UtcNow();
  // Suspended across the whole window: the period is not started.
  if (now >= *period.EndDate) return;
  // The minutes left and the condition are tested again because both may have changed during the
  // wait.
  if (RefusedForMinutesLeft(period, now)) return;
  if (!IsEventConditionSatisfied(period)) return;
  StartSchedule(period);
  // Replaces the start wait that is running this very call, as both are registered under the same
  // period id.
  SchedulePeriodEnd(period, now);
}

void EventsCalendarController::StartSchedule(const EventCalendarData& period) {
  // The period is stored before the notice goes out, and a period that is already started raises
  // nothing.
  if (_storage->AddStartedPeriod(period.PeriodId)) _onStarted.Raise(period.EventId);
}

void EventsCalendarController::CompleteStartedPeriod(const std::string& periodId) {
  EndStartedPeriod(periodId, _onCompleted);
}

void EventsCalendarController::CancelStartedPeriod(const std::string& periodId) {
  EndStartedPeriod(periodId, _onCancelled);
}

void EventsCalendarController::EndStartedPeriod(const std::string& periodId,
                                                engine::Event<const std::string&>& raised) {
  // The pending wait goes first, so a period ended early is not ended again when its end date
  // comes.
  CancelEventScheduling(periodId);
  EventCalendarData period;
  const bool inTable = _dataProvider->TryGetPeriodData(periodId, period);
  // RemoveStartedPeriod must stay the first operand: with inTable in front, a period missing from
  // the table would never be removed.
  if (_storage->RemoveStartedPeriod(periodId) && inTable) raised.Raise(period.EventId);
}

engine::CancellationToken EventsCalendarController::RegisterWait(const std::string& periodId) {
  // Cancels the previous wait explicitly, so that no two waits act on the same period.
  CancelEventScheduling(periodId);
  auto source = std::make_unique<engine::CancellationTokenSource>();
  engine::CancellationToken token = source->Token();
  _waits[periodId] = std::move(source);
  return token;
}

void EventsCalendarController::CancelEventScheduling(const std::string& periodId) {
  const auto found = _waits.find(periodId);
  if (found == _waits.end()) return;
  // Moved out first: cancelling may resume a wait that schedules this period again.
  std::unique_ptr<engine::CancellationTokenSource> source = std::move(found->second);
  _waits.erase(found);
  source->Cancel();
}

void EventsCalendarController::CancelAllScheduledEvents() {
  // Walks a local map, because cancelling may resume code that changes _waits.
  auto waits = std::move(_waits);
  _waits.clear();
  for (auto& [id, source] : waits) source->Cancel();
}

bool EventsCalendarController::IsEventConditionSatisfied(const EventCalendarData& data) const {
  if (data.Conditions.empty()) return true;
  // Without a conditions controller a period that has a condition counts as not satisfied, so it
  // does not start.
  return _conditions && _conditions->IsConditionSatisfied(data.Conditions);
}

std::vector<std::string> EventsCalendarController::GetActiveEventIds() const {
  std::vector<std::string> ids;
  for (const std::string& periodId : _storage->GetAllStartedPeriodIds()) {
    EventCalendarData period;
    // Started periods missing from the table are left out. An event with two started periods
    // appears twice.
    if (_dataProvider->TryGetPeriodData(periodId, period)) ids.push_back(period.EventId);
  }
  return ids;
}

// Gives the first match in the storage's order, or an empty string, which callers take as "not
// started".
std::string EventsCalendarController::FindStartedPeriod(const std::string& eventId) const {
  for (const std::string& periodId : _storage->GetAllStartedPeriodIds()) {
    EventCalendarData period;
    if (_dataProvider->TryGetPeriodData(periodId, period) && period.EventId == eventId) return periodId;
  }
  return {};
}

bool EventsCalendarController::TryGetActiveEventData(const std::string& eventId, EventCalendarData& data) const {
  const std::string periodId = FindStartedPeriod(eventId);
  return !periodId.empty() && _dataProvider->TryGetPeriodData(periodId, data);
}

engine::TimeSpan EventsCalendarController::GetTimeUntilEventEnd(const std::string& eventId) const {
  EventCalendarData period;
  // Zero stands both for "not active" and for "no end date"; a caller that must tell them apart
  // checks the period's data. The result below turns negative once the end has passed and the
  // period is not yet completed.
  if (!TryGetActiveEventData(eventId, period) || !period.EndDate) return engine::TimeSpan::Zero();
  return *period.EndDate - TimeManager::UtcNow();
}

// Takes the first fitting period in table order and tests neither its condition nor
// EventNonStartM. A period started this way against its condition is cancelled by the next
// start-up pass.
void EventsCalendarController::StartEvent(const std::string& eventId) {
  const engine::DateTime now = TimeManager::UtcNow();
  for (const EventCalendarData& period : _dataProvider->GetAllPeriods()) {
    if (period.EventId != eventId) continue;
    const bool open = period.IsDated() && *period.StartDate <= now && now < *period.EndDate;
    if (!period.IsInfinite() && !open) continue;
    StartSchedule(period);
    if (open) SchedulePeriodEnd(period, now);
    // Stops at the first fitting period even when it was already started; then no notice goes out
    // and only its end wait is renewed.
    return;
  }
  engine::Log::Warning(std::string(kCalendarControllerTag) + "No active window to start for EventId=" + eventId);
}

void EventsCalendarController::CompleteEvent(const std::string& eventId) {
  const std::string periodId = FindStartedPeriod(eventId);
  if (periodId.empty()) {
    engine::Log::Warning(std::string(kCalendarControllerTag) + "No started period for EventId=" + eventId);
    return;
  }
  CompleteStartedPeriod(periodId);
}

void EventsCalendarController::CancelEvent(const std::string& eventId) {
  const std::string periodId = FindStartedPeriod(eventId);
  if (periodId.empty()) {
    engine::Log::Warning(std::string(kCalendarControllerTag) + "No started period to cancel for EventId=" + eventId);
    return;
  }
  CancelStartedPeriod(periodId);
}

void EventsCalendarController::RestartEvent(const std::string& eventId) {
  // Has to come first: while the period is still stored as started, StartEvent would raise no
  // notice. If the window has closed, the event stays completed and StartEvent only warns.
  CompleteEvent(eventId);
  StartEvent(eventId);
}
