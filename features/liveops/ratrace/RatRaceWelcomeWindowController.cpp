/*
 * Shows the race window as a coroutine that lasts until the player presses continue. Both public
 * calls enter ShowFlow, which waits for the root view, keeps its window in _view, shows it in the
 * wanted mode and starts or completes the event. It then waits on a completion source that the
 * continue handler sets. The result is true once the window was shown and closed, and false for an
 * empty id, a cancelled token or a missing view. Dispose cancels _lifetime, which supplies that
 * token.
 */
#include "features/liveops/ratrace/RatRaceWelcomeWindowController.h"

#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "features/liveops/ratrace/RatRaceCountdown.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWelcomeWindowView.h"

RatRaceWelcomeWindowController::RatRaceWelcomeWindowController(
    std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRatRaceTooltipController> tooltipController,
    std::shared_ptr<IEventsCalendarController> eventsCalendarController,
    std::shared_ptr<IRatRaceController> ratRaceController,
    std::shared_ptr<IEventInfoWindowController> eventInfoController, std::shared_ptr<IViewProvider> viewProvider,
    EventInfoWindowData infoData)
    : _storage(std::move(storage)),
      _tooltipController(std::move(tooltipController)),
      _eventsCalendarController(std::move(eventsCalendarController)),
      _ratRaceController(std::move(ratRaceController)),
      _eventInfoController(std::move(eventInfoController)),
      _infoData(std::move(infoData)),
      _viewInit("RatRaceWelcomeWindowController", std::move(viewProvider)) {}

RatRaceWelcomeWindowController::~RatRaceWelcomeWindowController() { Dispose(); }

void RatRaceWelcomeWindowController::Dispose() {
  // Dispose may be called directly and then again by the destructor; the second call does nothing.
  if (_disposed) return;
  _disposed = true;
  _lifetime.Cancel();
  if (_view) {
    // The handlers hold a raw pointer to this controller or act for it, so they must not stay on a
    // view that may outlive it.
    _view->OnShowInfoClicked().UnsubscribeAll(this);
    _view->OnContinueClicked().UnsubscribeAll(this);
  }
}

engine::Task<bool> RatRaceWelcomeWindowController::ShowWelcomeAsync(const std::string& eventId) {
  return ShowFlow(this, eventId, true, _lifetime.Token());
}

engine::Task<bool> RatRaceWelcomeWindowController::ShowCompletionAsync(const std::string& eventId) {
  return ShowFlow(this, eventId, false, _lifetime.Token());
}

// Static, with the id and token taken by value: the coroutine runs on after its caller returns,
// when a reference to the caller's string could be dead.
engine::Task<bool> RatRaceWelcomeWindowController::ShowFlow(RatRaceWelcomeWindowController* self, std::string eventId,
                                                            bool welcome, engine::CancellationToken token) {
  // The token is tested before `self` is touched after every wait: the controller may be gone by then.
  const char* mode = welcome ? "welcome" : "completion";
  if (eventId.empty()) {
    engine::Log::Warning(std::string("RatRaceWelcomeWindowController: 'eventId' cannot be null (") + mode + ").");
    co_return false;
  }
  engine::Task<RatRaceUiRootView*> init = self->_viewInit.GetAsync();
  RatRaceUiRootView* root = co_await init;
  if (token.IsCancellationRequested()) co_return false;
  // The info handler is added only when the view is first stored. Showing the window three times
  // therefore still opens the info window once per press.
  if (root && !self->_view && root->WelcomeWindow()) {
    self->_view = root->WelcomeWindow();
    self->_view->OnShowInfoClicked().Subscribe(self, [self] { self->_eventInfoController->Show(self->_infoData); });
  }
  // Leaves before the event is started or completed, so the caller can try again later with the
  // race state unchanged.
  if (!self->_view) {
    engine::Log::Warning(std::string("RatRaceWelcomeWindowController: ") + mode + " view unavailable (offline?), event '" +
                         eventId + "' postponed.");
    co_return false;
  }
  const engine::TaskCompletionSource<> closed;
  // Subscribe returns the token only after the lambda has been built, so the lambda holds a shared
  // slot that is filled afterwards. A token captured by value would still be unset.
  auto subscription = std::make_shared<engine::SubscriptionToken>();
  RatRaceWelcomeWindowView* view = self->_view.get();
  *subscription = view->OnContinueClicked().Subscribe(self, [view, closed, subscription] {
    // Each show adds its own continue handler. Taking it off on the press keeps it from running
    // again when the window is next shown.
    view->OnContinueClicked().Unsubscribe(*subscription);
    view->Hide();
    closed.TrySetResult();
  });
  if (welcome) {
    view->ShowAsWelcome(eventId, rat_race_countdown::UntilEnd(self->_eventsCalendarController, eventId));
    self->_ratRaceController->StartOrResumeEvent(eventId);
    if (!self->_storage->IsHardTutorialCompleted()) {
      view->SetCloseButtonVisible(false);
      view->SetInfoButtonEnabled(false);
      // Runs beside this flow and is not awaited, so the flow goes straight on to wait for the
      // close.
      engine::Task<> hint = HardTutorialHint(self, token);
      hint.Forget();
    }
  } else {
    // The completion mode gets no countdown source, unlike the welcome.
    view->ShowAsCompletion(eventId, nullptr);
    self->_ratRaceController->CompleteEvent(eventId);
  }
  engine::Task<> closing = closed.Task();
  // Nothing after this wait touches the controller, so no token test is needed here.
  co_await closing;
  co_return true;
}

engine::Task<> RatRaceWelcomeWindowController::HardTutorialHint(RatRaceWelcomeWindowController* self,
                                                                engine::CancellationToken token) {
  try {
    // Cancelling during the delay throws OperationCanceled. It is caught here because nobody
    // awaits this task to receive it.
    engine::Wait delay = engine::Delay(0.1f, token);
    co_await delay;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Covers a cancel that comes after the delay has ended but before this coroutine resumes.
  if (token.IsCancellationRequested()) co_return;
  self->_tooltipController->ShowHardWelcome();
}
