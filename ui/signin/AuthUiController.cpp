/*
 * Loads the sign-in popup on demand, shows it and turns the player's click into an awaited answer.
 * The requests that need the view go through EnsureViewLoadedAsync, which shares one load and
 * binds the button streams when the view arrives. ShowPopupAsync then waits on _pendingChoice,
 * which a click or Dispose resolves. _popupVisible is the gate between them: it refuses a second
 * show and ignores clicks that come when no popup is up.
 */
#include "ui/signin/AuthUiController.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/rx/Observable.h"
#include "engine/text/Format.h"
#include "engine/task/Timeout.h"
#include "engine/task/WaitDuration.h"
#include "ui/IViewProvider.h"
#include "ui/signin/AuthPopupView.h"

namespace {

constexpr const char* kAuthUiName = "AuthUiController";

template <typename... Args>
std::string AuthUiLine(std::string_view pattern, const Args&... args) {
  // The invariant culture keeps log lines the same whatever the player's locale.
  return engine::text::Format(engine::CultureInfo::Invariant(), pattern, args...);
}

}  // namespace

AuthUiController::AuthUiController(std::shared_ptr<IViewProvider> viewProvider) : _viewProvider(std::move(viewProvider)) {}

AuthUiController::~AuthUiController() = default;

AuthPopupView* AuthUiController::PopupView() const { return _popupView.get(); }

engine::Task<> AuthUiController::EnsureViewLoadedAsync() {
  if (_popupView) co_return;
  if (!_sharedViewLoad) {
    ++_viewLoads;
    _sharedViewLoad = LoadViewAsync();
  }
  // Remembers which load this caller waits for. Say A and B share load 1 and it fails: A resumes,
  // forgets it and asks again, which starts load 2. B then resumes holding 1 while _viewLoads is
  // 2, so it leaves the new load alone.
  const int load = _viewLoads;
  // Waits on its own copy of the task, since another waiter may reset _sharedViewLoad in the
  // meantime.
  engine::Task<> shared = *_sharedViewLoad;
  std::exception_ptr failure;
  try {
    co_await shared;
  } catch (...) {
    // Held back so that the failed load is forgotten before the caller sees the exception.
    failure = std::current_exception();
  }
  // A load that brought no view is forgotten, so the next request starts a new one.
  if (!_popupView && load == _viewLoads) _sharedViewLoad.reset();
  if (failure) std::rethrow_exception(failure);
}

engine::Task<> AuthUiController::LoadViewAsync() {
  engine::Task<AuthPopupView*> getting = _viewProvider->GetAsync<AuthPopupView>();
  AuthPopupView* view = co_await getting;
  // The provider may bring null without throwing; BindButtons then does nothing and the load
  // counts as one without a view.
  _popupView = view;
  BindButtons();
}

void AuthUiController::BindButtons() {
  if (_buttonsBound || !_popupView) return;
  _buttonsBound = true;
  _buttonSubscriptions.Clear();
  // The handlers capture this, so the subscriptions must not outlive the controller; Dispose ends
  // them.
  _buttonSubscriptions.Add(_popupView->OnConfirmClicked().Subscribe([this] { CompletePopupChoice(true); }));
  _buttonSubscriptions.Add(_popupView->OnCancelClicked().Subscribe([this] { CompletePopupChoice(false); }));
}

engine::Task<bool> AuthUiController::TryLoadViewAsync() {
  engine::Task<> loading = EnsureViewLoadedAsync();
  try {
    co_await loading;
  } catch (const std::exception& e) {
    engine::Log::Warning(AuthUiLine("[{0}] view load failed: {1}", kAuthUiName, std::string(e.what())));
  }
  // The view itself decides, not the lack of an exception, because a load can finish normally and
  // still bring nothing.
  co_return static_cast<bool>(_popupView);
}

engine::Task<bool> AuthUiController::ShowPopupAsync() {
  engine::Log::Info(AuthUiLine("[{0}] {1}: enter viewReady={2} visible={3}", kAuthUiName, "ShowPopupAsync",
                               static_cast<bool>(_popupView), _popupVisible));
  engine::Task<bool> loading = TryLoadViewAsync();
  const bool viewReady = co_await loading;
  // Visibility is tested after the wait because another caller may have shown the popup while the
  // view was loading.
  if (!viewReady || _popupVisible) {
    engine::Log::Warning(AuthUiLine("[{0}] {1}: branch=unavailable viewReady={2} visible={3}", kAuthUiName,
                                    "ShowPopupAsync", viewReady, _popupVisible));
    co_return false;
  }
  // The source and its task exist before the popup shows, so a click always finds something to
  // answer.
  _pendingChoice.emplace();
  engine::Task<bool> choice = _pendingChoice->Task();
  _popupView->ShowPopup();
  _popupVisible = true;
  engine::Log::Info("[AuthUiController] ShowPopupAsync: branch=shown");
  const bool confirmed = co_await choice;
  engine::Log::Info(AuthUiLine("[{0}] {1}: exit confirmed={2}", kAuthUiName, "ShowPopupAsync", confirmed));
  co_return confirmed;
}

void AuthUiController::CompletePopupChoice(bool confirmed) {
  engine::Log::Info(AuthUiLine("[{0}] {1}: enter confirmed={2} visible={3}", kAuthUiName, "CompletePopupChoice",
                               confirmed, _popupVisible));
  // The first click clears the flag, so a second one on the same popup changes nothing.
  if (!_popupVisible) return;
  _popupVisible = false;
  if (_popupView) _popupView->HidePopup();
  // There is no pending choice when the popup came from RequestShowAuthorizationPopup; the click
  // then just closes it.
  if (_pendingChoice) {
    // The member is emptied before the result is set: if the waiter resumes at once and shows the
    // popup again, the new _pendingChoice must not be wiped by this call.
    const engine::TaskCompletionSource<bool> pending = *_pendingChoice;
    _pendingChoice.reset();
    pending.TrySetResult(confirmed);
  }
}

void AuthUiController::RequestShowAuthorizationPopup() {
  engine::Task<> showing = ShowWithoutChoiceAsync();
  showing.Forget();
}

engine::Task<> AuthUiController::ShowWithoutChoiceAsync() {
  engine::Task<bool> loading = TryLoadViewAsync();
  const bool viewReady = co_await loading;
  // A popup that is already up stays as it is, along with any choice pending on it.
  if (!viewReady || _popupVisible) co_return;
  _popupView->ShowPopup();
  _popupVisible = true;
}

engine::Task<bool> AuthUiController::TryEnsureViewReadyAsync(double timeLimitSeconds) {
  engine::Task<> loading = EnsureViewLoadedAsync();
  engine::Task<> limited =
      engine::Timeout(std::move(loading), engine::WaitDuration(timeLimitSeconds), engine::TimeKind::Scaled);
  std::string failure;
  bool failed = false;
  // A std::exception that ends the wait is logged and answered with false instead of reaching the
  // caller.
  try {
    co_await limited;
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  if (failed) {
    engine::Log::Warning(
        AuthUiLine("[{0}] {1}: branch=notReady {2}", kAuthUiName, "TryEnsureViewReadyAsync", failure));
    co_return false;
  }
  const bool ready = static_cast<bool>(_popupView);
  engine::Log::Info(AuthUiLine("[{0}] {1}: exit ready={2}", kAuthUiName, "TryEnsureViewReadyAsync", ready));
  co_return ready;
}

void AuthUiController::Dispose() {
  // Ended first, so hiding the popup below cannot bring in another click.
  _buttonSubscriptions.Dispose();
  // A popup left up would keep the HUD hidden with nobody to close it.
  if (_popupVisible) {
    _popupVisible = false;
    if (_popupView) _popupView->HidePopup();
  }
  if (_pendingChoice) {
    const engine::TaskCompletionSource<bool> pending = *_pendingChoice;
    _pendingChoice.reset();
    // Answers the waiting ShowPopupAsync, which would otherwise stay suspended.
    pending.TrySetResult(false);
  }
}
