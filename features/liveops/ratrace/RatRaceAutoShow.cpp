/*
 * Turns race events into requests to the popup queue and later opens the window that fits. Signal
 * stores the event id under its kind and raises a request; the queue's side then calls SetType
 * followed by ShowAutoAsync, which takes the oldest id that still passes its check and awaits its
 * window. An id whose window did not open goes back to the front of its kind. Disposal cancels the
 * token shared by running shows, so one that resumes afterwards leaves the object alone.
 */
#include "features/liveops/ratrace/RatRaceAutoShow.h"

#include <algorithm>
#include <utility>

#include "engine/task/Task.h"
#include "features/liveops/calendar/EventCalendarData.h"

RatRaceAutoShow::RatRaceAutoShow(std::shared_ptr<IRatRaceController> ratRaceController,
                                 std::shared_ptr<IRatRaceStageController> ratRaceStageController,
                                 std::shared_ptr<IRatRaceWelcomeWindowController> welcomeWindowController,
                                 std::shared_ptr<IRatRaceWindowController> mainWindowController,
                                 std::shared_ptr<IRatRaceStorage> storage,
                                 std::shared_ptr<IEventsCalendarController> eventsCalendar)
    : _ratRaceController(std::move(ratRaceController)),
      _ratRaceStageController(std::move(ratRaceStageController)),
      _welcomeWindowController(std::move(welcomeWindowController)),
      _mainWindowController(std::move(mainWindowController)),
      _storage(std::move(storage)),
      _eventsCalendar(std::move(eventsCalendar)) {
  // Each lambda holds a plain `this`, so the subscriptions must end before the object does. They
  // are registered under `this` as owner, which lets Dispose drop them without keeping tokens.
  _ratRaceController->OnEventReadyToStart().Subscribe(this, [this](const std::string& id) { Signal(TypeWelcomeWindow, id); });
  _ratRaceController->OnStageCompleted().Subscribe(this, [this](const std::string& id) { Signal(TypeFinishLine, id); });
  _ratRaceController->OnEndedWindowRequested().Subscribe(this, [this](const std::string& id) { Signal(TypeEnded, id); });
  _ratRaceStageController->OnStageRestarted().Subscribe(this, [this](const std::string& id) { Signal(TypeRaceRestarted, id); });
}

RatRaceAutoShow::~RatRaceAutoShow() { Dispose(); }

void RatRaceAutoShow::Dispose() {
  // The destructor calls Dispose too, so a second call has to return at once.
  if (_disposed) return;
  _disposed = true;
  _lifetime.Cancel();
  _ratRaceController->OnEventReadyToStart().UnsubscribeAll(this);
  _ratRaceController->OnStageCompleted().UnsubscribeAll(this);
  _ratRaceController->OnEndedWindowRequested().UnsubscribeAll(this);
  _ratRaceStageController->OnStageRestarted().UnsubscribeAll(this);
  _onBecameAvailable.Clear();
  _onFeatureAutoShowRequested.Clear();
}

void RatRaceAutoShow::Signal(const std::string& type, const std::string& eventId) {
  std::deque<std::string>& waiting = _waiting[type];
  // An id is kept once per kind and keeps its place, but the request is raised either way. With
  // [a] waiting, a second signal for a leaves [a], and one for b gives [a, b].
  if (std::find(waiting.begin(), waiting.end(), eventId) == waiting.end()) waiting.push_back(eventId);
  RaiseSignal(type);
}

void RatRaceAutoShow::RaiseSignal(const std::string& type) {
  if (type == TypeWelcomeWindow)
    _onBecameAvailable.Raise(type);
  else
    _onFeatureAutoShowRequested.Raise(type);
}

// Needs both a saved run and an active calendar event. The calendar data is fetched for the yes or
// no answer and then dropped.
bool RatRaceAutoShow::IsLive(const std::string& eventId) const {
  EventCalendarData active;
  return !eventId.empty() && _storage->IsEventExists(eventId) && _eventsCalendar->TryGetActiveEventData(eventId, active);
}

// A finish line needs just the saved run, so it can still be shown after the calendar event is
// over. The ended window goes by its pending flag alone, without asking for a saved run. An
// unknown kind fails.
bool RatRaceAutoShow::Passes(const std::string& type, const std::string& eventId) const {
  if (type == TypeWelcomeWindow || type == TypeRaceRestarted) return IsLive(eventId);
  if (type == TypeFinishLine) return !eventId.empty() && _storage->IsEventExists(eventId);
  if (type == TypeEnded) return !eventId.empty() && _storage->IsEndedWindowPending(eventId);
  return false;
}

engine::Task<bool> RatRaceAutoShow::Open(const std::string& type, const std::string& eventId) {
  if (type == TypeWelcomeWindow) return _welcomeWindowController->ShowWelcomeAsync(eventId);
  if (type == TypeFinishLine) return _mainWindowController->ShowStageCompletionAsync(eventId);
  if (type == TypeEnded) return _welcomeWindowController->ShowCompletionAsync(eventId);
  // Reached for a restarted race: ShowFlow has turned away unknown kinds before it calls Open.
  return _mainWindowController->ShowAsync(eventId);
}

engine::Task<bool> RatRaceAutoShow::ShowAutoAsync() {
  // Without an earlier SetType the kind is an empty string, which ShowFlow answers with false.
  return ShowFlow(this, _currentType.value_or(std::string()), _lifetime.Token());
}

// The kind is taken by value, so it lives in the coroutine and a SetType during the wait does not
// change it.
engine::Task<bool> RatRaceAutoShow::ShowFlow(RatRaceAutoShow* self, std::string type, engine::CancellationToken token) {
  // The token is tested before `self` is touched after the wait: disposal cancels it first.
  static const std::string kTypes[] = {TypeWelcomeWindow, TypeFinishLine, TypeEnded, TypeRaceRestarted};
  if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes)) co_return false;
  std::deque<std::string>& waiting = self->_waiting[type];
  // Events that no longer pass are dropped: the controller signals them again when they are due again.
  while (!waiting.empty() && !self->Passes(type, waiting.front())) waiting.pop_front();
  if (waiting.empty()) co_return false;
  // Copied because pop_front ends the life of the front element. The id leaves the queue before
  // its window opens, so a signal for the same event during the show is stored as a new entry.
  const std::string eventId = waiting.front();
  waiting.pop_front();
  engine::Task<bool> show = self->Open(type, eventId);
  const bool shown = co_await show;
  if (token.IsCancellationRequested()) co_return shown;
  std::deque<std::string>& after = self->_waiting[type];
  if (!shown) {
    // Not shown (the window unavailable): it waits for the next signal of its kind.
    if (std::find(after.begin(), after.end(), eventId) == after.end()) after.push_front(eventId);
  } else if (!after.empty()) {
    // With [a, b] waiting, a successful show of a leaves [b] and asks the queue for another show.
    // A failed one restores [a, b] and raises nothing, so it does not retry in a loop.
    self->RaiseSignal(type);
  }
  co_return shown;
}
