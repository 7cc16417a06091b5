/*
 * Keeps a widget in the widget slots for a running race event and refreshes its place counter and
 * badge. A resumed event adds the widget through the AddWidget coroutine, and a removed or ready
 * to complete event takes it away. Stage, milestone and window signals carry the event id and lead
 * to UpdatePlace and UpdateBadge, which do nothing for an id without a widget. _lastKnownPlace
 * holds the place the badge compares with; it is set when the widget is added and again when a
 * click opens the window.
 */
#include "features/liveops/ratrace/RatRaceWidgetController.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/ratrace/RatRaceCountdown.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"

RatRaceWidgetController::RatRaceWidgetController(
    std::shared_ptr<IRatRaceController> ratRaceController, std::shared_ptr<IEventsCalendarController> eventsCalendar,
    std::shared_ptr<IWidgetSlotsController> slotsController, std::shared_ptr<IRatRaceWindowController> windowController,
    std::shared_ptr<IRatRacePersonalProgressController> personalController,
    std::shared_ptr<IRatRaceStageController> stageController,
    std::shared_ptr<IRatRaceWindowShowCondition> windowShowCondition, std::shared_ptr<IViewProvider> viewProvider)
    : _ratRaceController(std::move(ratRaceController)),
      _eventsCalendar(std::move(eventsCalendar)),
      _slotsController(std::move(slotsController)),
      _windowController(std::move(windowController)),
      _personalController(std::move(personalController)),
      _stageController(std::move(stageController)),
      _windowShowCondition(std::move(windowShowCondition)),
      _viewProvider(std::move(viewProvider)) {
  // A signal handler cannot wait for the view, so the task is let go. The token is what stops it
  // if the controller is disposed meanwhile.
  _ratRaceController->OnEventResumed().Subscribe(this, [this](const std::string& id) {
    engine::Task<> add = AddWidget(this, id, _lifetime.Token());
    add.Forget();
  });
  _ratRaceController->OnEventRemoved().Subscribe(this, [this](const std::string& id) { RemoveWidget(id); });
  // Both signals may come for one event. The second finds no entry in RemoveWidget and returns.
  _ratRaceController->OnEventReadyToComplete().Subscribe(this, [this](const std::string& id) { RemoveWidget(id); });
  _personalController->OnCurrentMilestoneCompleted().Subscribe(this, [this](const std::string& id) { UpdateBadge(id); });
  _stageController->OnStageProgressChanged().Subscribe(this, [this](const std::string& id) {
    UpdatePlace(id);
    UpdateBadge(id);
  });
  // A click stores the new place but does not redraw the badge; this refresh after closing is what
  // clears it.
  _windowController->OnWindowClosed().Subscribe(this, [this](const std::string& id) { UpdateBadge(id); });
}

RatRaceWidgetController::~RatRaceWidgetController() { Dispose(); }

void RatRaceWidgetController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _lifetime.Cancel();
  _ratRaceController->OnEventResumed().UnsubscribeAll(this);
  _ratRaceController->OnEventRemoved().UnsubscribeAll(this);
  _ratRaceController->OnEventReadyToComplete().UnsubscribeAll(this);
  _personalController->OnCurrentMilestoneCompleted().UnsubscribeAll(this);
  _stageController->OnStageProgressChanged().UnsubscribeAll(this);
  _windowController->OnWindowClosed().UnsubscribeAll(this);
  // Each slot is freed even if its widget reference is empty. The map is cleared only after the
  // loop, which still needs its ids.
  for (const auto& [eventId, widget] : _widgetsByEventId) {
    if (widget) widget->OnClicked.UnsubscribeAll(this);
    _slotsController->Remove(eventId);
  }
  _widgetsByEventId.clear();
  _lastKnownPlace.clear();
}

// Null for an unknown id and also for an entry whose reference is empty, so callers need a single
// test.
RatRaceWidgetView* RatRaceWidgetController::Widget(const std::string& eventId) const {
  const auto found = _widgetsByEventId.find(eventId);
  return found == _widgetsByEventId.end() ? nullptr : found->second.get();
}

engine::Task<> RatRaceWidgetController::AddWidget(RatRaceWidgetController* self, std::string eventId,
                                                  engine::CancellationToken token) {
  // The token is tested before `self` is touched after the wait: disposal cancels it first.
  EventCalendarData active;
  // Only an event the calendar reports as active gets a widget. The data filled in is not used
  // further.
  if (eventId.empty() || !self->_eventsCalendar->TryGetActiveEventData(eventId, active)) co_return;
  engine::Task<RatRaceWidgetView*> request = self->_viewProvider->GetAsync<RatRaceWidgetView>();
  RatRaceWidgetView* view = co_await request;
  // The token comes first, so a disposed controller is not read. The map is checked after the wait
  // because two resume signals for one event can both be waiting; the second then finds the first
  // one's entry and stops.
  if (token.IsCancellationRequested() || !view || self->_widgetsByEventId.count(eventId)) co_return;
  // If no slot is given, nothing has been subscribed or stored yet, so there is nothing to undo.
  if (!self->_slotsController->TryPlace(eventId, &view->transform())) co_return;
  view->SetEventId(eventId);
  view->SetTimerSource(rat_race_countdown::UntilEnd(self->_eventsCalendar, eventId));
  view->OnClicked.Subscribe(self, [self](const std::string& id) { self->OnWidgetClicked(id); });
  self->_widgetsByEventId[eventId] = view;
  // Stored before UpdateBadge so that a new widget does not report a place change: with the player
  // at 4, the known place is 4 too. The widget must also be in the map by now, as both updates
  // find it there.
  self->_lastKnownPlace[eventId] = self->_stageController->GetPlayerPlace(eventId);
  self->UpdatePlace(eventId);
  self->UpdateBadge(eventId);
}

void RatRaceWidgetController::RemoveWidget(const std::string& eventId) {
  const auto found = _widgetsByEventId.find(eventId);
  if (found == _widgetsByEventId.end()) return;
  if (RatRaceWidgetView* widget = found->second.get()) {
    widget->OnClicked.UnsubscribeAll(this);
    // The view is hidden, not destroyed, and its click handler is removed so it no longer reports
    // to this controller.
    widget->gameObject().SetActive(false);
  }
  _slotsController->Remove(eventId);
  _widgetsByEventId.erase(found);
  _lastKnownPlace.erase(eventId);
}

void RatRaceWidgetController::UpdatePlace(const std::string& eventId) {
  RatRaceWidgetView* widget = Widget(eventId);
  if (!widget) return;
  const std::optional<std::int32_t> place = _stageController->GetPlayerPlace(eventId);
  // Without a place the counter is hidden and its old number left alone.
  widget->SetCounterVisible(place.has_value());
  if (place) widget->SetCounter(*place);
}

void RatRaceWidgetController::UpdateBadge(const std::string& eventId) {
  RatRaceWidgetView* widget = Widget(eventId);
  if (!widget) return;
  // True while the points for the milestone are collected but the milestone is not yet marked
  // completed.
  const bool waitingReward = _personalController->IsGoalPointsCollected(eventId) &&
                             !_personalController->IsCurrentMilestoneCompleted(eventId);
  const auto known = _lastKnownPlace.find(eventId);
  // Set only when known: GCC 12 reads the value of an optional made empty by a conditional as maybe unset.
  std::optional<std::int32_t> seen;
  if (known != _lastKnownPlace.end()) seen = known->second;
  // Compares two optionals: 3 against a known 5 is a change, and so is a place against none, while
  // none against none is not.
  const bool placeChanged = _stageController->GetPlayerPlace(eventId) != seen;
  widget->SetNotification(placeChanged || waitingReward);
}

void RatRaceWidgetController::OnWidgetClicked(const std::string& eventId) {
  // A refused click leaves the known place as it was, so a badge for a changed place stays on.
  if (!_windowShowCondition->CanShowWindow()) return;
  // Taken before the window opens, so a move made while it is open still counts: opened at 5 and
  // now at 4, the badge shows after closing.
  _lastKnownPlace[eventId] = _stageController->GetPlayerPlace(eventId);
  _windowController->Show(eventId);
}
