#include "features/passes/calendar/CalendarBonusAutoShowController.h"

#include <functional>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "ui/IViewProvider.h"
#include "ui/ReadinessSource.h"

namespace {

// How long the screen may take to be loaded, and then to start opening, before the queue is let go.
constexpr int kViewWaitFrames = 600;
constexpr int kOpenWaitFrames = 600;

}  // namespace

CalendarBonusAutoShowController::CalendarBonusAutoShowController(
    std::shared_ptr<ICalendarBonusScreenController> screenController, std::shared_ptr<IViewProvider> viewProvider)
    : _screenController(std::move(screenController)), _viewProvider(std::move(viewProvider)) {
  _availableToken = _screenController->OnBecameAvailable().Subscribe([this] { OnCalendarBecameAvailable(); });
  _readyToken = _screenController->ScreenReadiness().OnReadyChanged().Subscribe([this] { OnScreenReadyChanged(); });
}

void CalendarBonusAutoShowController::OnCalendarBecameAvailable() {
  if (!_screenController->ScreenReadiness().IsReady()) {
    _availableOnceReady = true;
    return;
  }
  _onBecameAvailable.Raise(std::string());
}

void CalendarBonusAutoShowController::OnScreenReadyChanged() {
  if (!_availableOnceReady || !_screenController->ScreenReadiness().IsReady()) return;
  _availableOnceReady = false;
  _onBecameAvailable.Raise(std::string());
}

CalendarBonusAutoShowController::~CalendarBonusAutoShowController() { Dispose(); }

engine::Task<bool> CalendarBonusAutoShowController::ShowAutoAsync() {
  // The screen the presenter has loaded: a show never starts the content's load, which would lock the
  // screen under the loader's overlay while the queue waits.
  CalendarBonusScreenView* view = nullptr;
  int waited = 0;
  std::function<bool()> loadedOrGaveUp = [this, &view, &waited] {
    return _disposed || _viewProvider->TryGet(view) || ++waited > kViewWaitFrames;
  };
  engine::Wait loading = engine::WaitUntil(loadedOrGaveUp);
  co_await loading;
  if (!view || _disposed) {
    engine::Log::Warning("[CalendarBonusAutoShowController] The calendar screen is not loaded; the show is skipped.");
    co_return false;
  }
  engine::Ref<CalendarBonusScreenView> screen(view);
  engine::TaskCompletionSource<bool> closed;
  const engine::SubscriptionToken token = view->OnClosed.Subscribe([closed] { closed.TrySetResult(true); });
  engine::Task<bool> waitClosed = closed.Task();
  _screenController->OpenCalendarBonusScreen();
  // A screen that does not start opening (locked calendar, content that never comes) would hold the queue
  // for good: the show is given up. One closed in the frame it opened has been shown all the same.
  int frames = 0;
  std::function<bool()> openedOrGaveUp = [screen, &frames, &waitClosed] {
    return !screen || screen->IsOpen() || waitClosed.IsCompleted() || ++frames > kOpenWaitFrames;
  };
  engine::Wait opening = engine::WaitUntil(openedOrGaveUp);
  co_await opening;
  if (!screen || (!screen->IsOpen() && !waitClosed.IsCompleted())) {
    if (screen) screen->OnClosed.Unsubscribe(token);
    engine::Log::Warning("[CalendarBonusAutoShowController] The calendar screen did not open; the show is skipped.");
    co_return false;
  }
  co_await waitClosed;
  if (screen) screen->OnClosed.Unsubscribe(token);
  co_return true;
}

void CalendarBonusAutoShowController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_availableToken) _screenController->OnBecameAvailable().Unsubscribe(_availableToken);
  if (_readyToken) _screenController->ScreenReadiness().OnReadyChanged().Unsubscribe(_readyToken);
  _availableToken = 0;
  _readyToken = 0;
  _availableOnceReady = false;
  _onBecameAvailable.Clear();
}
