/*
 * Turns nested show requests and nested input locks into single calls on the overlay view, made
 * when a count leaves or returns to zero. With a debounce, the first Show starts a cancellable
 * wait instead of showing at once, and the Hide that empties the count cancels it. That wait is
 * detached, so it shares a pointer cell with the spinner, which the destructor nulls. Show and
 * Hide must be paired, as must the locks; surplus hides and unlocks are ignored.
 */
#include "content/LoadingSpinner.h"

#include <utility>

#include "core/qa/QaTraceValues.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace loading_spinner {

engine::Task<> WaitThenShow(std::shared_ptr<LoadingSpinner*> self, float seconds, engine::CancellationToken token,
                            std::function<void()> show) {
  engine::Wait wait = engine::Delay(seconds, engine::TimeKind::Realtime, token);
  const bool cancelled = co_await std::move(wait).SuppressCancellation();
  // The cell is read only after the wait, because the spinner may have died meanwhile and the
  // callback holds a raw pointer to it.
  if (cancelled || token.IsCancellationRequested() || !*self) co_return;
  show();
}

}  // namespace loading_spinner

LoadingSpinner::LoadingSpinner(std::shared_ptr<ILoadingSpinnerView> view, float debounceSeconds)
    : _view(std::move(view)), _debounceSeconds(debounceSeconds) {}

LoadingSpinner::~LoadingSpinner() {
  *_self = nullptr;
  CancelPendingShow();
}

void LoadingSpinner::Dispose() { CancelPendingShow(); }

void LoadingSpinner::Show() {
  const bool first = _refCount == 0;
  if (_refCount < INT32_MAX) ++_refCount;
  if (!first || _visible) return;
  if (_debounceSeconds <= 0)
    SetVisible(true);
  else
    SchedulePendingShow();
}

engine::Task<> LoadingSpinner::Hide() {
  if (_refCount > 0 && --_refCount == 0) {
    CancelPendingShow();
    // During a debounce nothing is visible yet, so the view gets no call.
    if (_visible) SetVisible(false);
  }
  return engine::CompletedTask();
}

void LoadingSpinner::LockInput() {
  // At INT32_MAX the increment is skipped, so the count can't overflow.
  if (_inputLockCount < INT32_MAX && ++_inputLockCount == 1 && _view) _view->SetInputLocked(true);
}

void LoadingSpinner::UnlockInput() {
  if (_inputLockCount == 0) return;
  if (--_inputLockCount == 0 && _view) _view->SetInputLocked(false);
}

void LoadingSpinner::SetVisible(bool visible) {
  _visible = visible;
  // The spinner is shared by every wait, so the line names no label or reason.
  QA_TRACE(QaTraceValues::Spinner(visible, {}, {}));
  if (_view) _view->SetVisible(visible);
}

void LoadingSpinner::SchedulePendingShow() {
  CancelPendingShow();
  _pendingShowCts.emplace();
  LoadingSpinner* spinner = this;
  engine::Task<> wait = loading_spinner::WaitThenShow(_self, _debounceSeconds, _pendingShowCts->Token(), [spinner] {
    if (spinner->_refCount >= 1) spinner->SetVisible(true);
  });
  wait.Forget();
}

void LoadingSpinner::CancelPendingShow() {
  if (!_pendingShowCts) return;
  _pendingShowCts->Cancel();
  _pendingShowCts.reset();
}
