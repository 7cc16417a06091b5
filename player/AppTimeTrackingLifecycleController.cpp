/*
 * Subscribes to the app's focus, pause and exit events in Initialize and drops the subscriptions
 * in Dispose, which the destructor also calls, so no handler outlives the controller it captures.
 */
#include "player/AppTimeTrackingLifecycleController.h"

#include <utility>

AppTimeTrackingLifecycleController::AppTimeTrackingLifecycleController(
    std::shared_ptr<IPlayerTimeTrackingController> timeTracking,
    std::shared_ptr<IAppLifecycleEvents> appLifecycleEvents)
    : _timeTracking(std::move(timeTracking)), _appLifecycleEvents(std::move(appLifecycleEvents)) {
  // If the cast gives null, the reference stays empty and Dispose unsubscribes in the ordinary
  // way.
  if (auto* object = dynamic_cast<engine::Object*>(_appLifecycleEvents.get()))
    _appLifecycleObject = engine::Ref<engine::Object>(object);
}

AppTimeTrackingLifecycleController::~AppTimeTrackingLifecycleController() {
  Dispose();
}

void AppTimeTrackingLifecycleController::Initialize() {
  // A non-zero focus token stands for all three subscriptions, so a repeated call adds none.
  if (_focusToken || !_appLifecycleEvents) return;
  _focusToken = _appLifecycleEvents->AppFocusEvent().Subscribe(
      [this](bool focus) { _timeTracking->MarkGameChangedFocus(focus); });
  _pauseToken = _appLifecycleEvents->AppPauseEvent().Subscribe([this](bool paused) {
    if (paused) _timeTracking->MarkGameClosed();
  });
  _exitToken = _appLifecycleEvents->AppExitEvent().Subscribe([this] { _timeTracking->MarkGameClosed(); });
}

void AppTimeTrackingLifecycleController::Dispose() {
  if (!_focusToken) return;
  // A destroyed app object took its events, and these subscriptions, with it.
  if (_appLifecycleObject.Target() && !_appLifecycleObject) {
    _focusToken = _pauseToken = _exitToken = 0;
    return;
  }
  _appLifecycleEvents->AppFocusEvent().Unsubscribe(_focusToken);
  _appLifecycleEvents->AppPauseEvent().Unsubscribe(_pauseToken);
  _appLifecycleEvents->AppExitEvent().Unsubscribe(_exitToken);
  // Zeroing the tokens makes a second Dispose return early and lets Initialize subscribe again.
  _focusToken = _pauseToken = _exitToken = 0;
}
