/*
 * Turns resolved offline attacks into a request to show the login history, and shows it when
 * asked. Initialize and each resolved batch start a RequestFlow, which waits for readiness, one
 * frame and the end of any tutorial before it raises the request event. ShowAutoAsync then checks
 * again for new attacks and opens the screen. Disposal cancels the token that both flows carry.
 */
#include "features/liveops/pvp/PvpHistoryAutoShow.h"

#include <exception>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

PvpHistoryAutoShow::PvpHistoryAutoShow(std::shared_ptr<IPvpRunController> run,
                                       std::shared_ptr<IPvpOfflineAttacksController> offline,
                                       std::shared_ptr<IPvpHistoryController> history,
                                       std::shared_ptr<IPvpScreenUIController> screen,
                                       engine::di::Lazy<ITutorialController> tutorial,
                                       std::shared_ptr<IGameReadiness> readiness)
    : _run(std::move(run)),
      _offline(std::move(offline)),
      _history(std::move(history)),
      _screen(std::move(screen)),
      _tutorial(std::move(tutorial)),
      _readiness(std::move(readiness)) {
  // Subscribed here and not in Initialize, so a batch resolved between the two still starts a
  // request.
  _offline->OnAttacksResolved().Subscribe(this, [this] { StartRequest(); });
}

PvpHistoryAutoShow::~PvpHistoryAutoShow() { Dispose(); }

void PvpHistoryAutoShow::Initialize() { StartRequest(); }

// Runs its body once, since the destructor calls it again after an explicit Dispose.
void PvpHistoryAutoShow::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _offline->OnAttacksResolved().UnsubscribeAll(this);
  _lifetime->Cancel();
  _onBecameAvailable.Clear();
  _onFeatureAutoShowRequested.Clear();
}

bool PvpHistoryAutoShow::HasNewAttacks() const { return _run->IsRunActive() && _history->NewCount() > 0; }

// Each call starts its own flow and does not wait for it, so several can be waiting at the same
// time.
void PvpHistoryAutoShow::StartRequest() {
  if (_disposed) return;
  engine::Task<> request = RequestFlow(this, _lifetime->Token());
  request.Forget();
}

engine::Task<> PvpHistoryAutoShow::RequestFlow(PvpHistoryAutoShow* self, engine::CancellationToken token) {
  // The token is tested before `self` is touched after every wait: disposal cancels it first.
  IGameReadiness* readiness = self->_readiness.get();
  try {
    // A missing readiness service counts as ready.
    engine::Wait ready = engine::WaitUntil([readiness] { return !readiness || readiness->IsGameReady(); }, token);
    co_await ready;
    engine::Wait frame = engine::NextFrame(token);
    co_await frame;
    // The local shared_ptr keeps the tutorial controller alive while the wait's condition uses the
    // raw pointer.
    const std::shared_ptr<ITutorialController> tutorial = self->_tutorial.Value();
    ITutorialController* runner = tutorial.get();
    engine::Wait tutorialDone = engine::WaitUntil([runner] { return !runner || !runner->TutorialIsActive(); }, token);
    co_await tutorialDone;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  // Checked only after the waits, so attacks seen in the meantime, or a run that has ended, raise
  // nothing.
  if (self->HasNewAttacks()) self->_onFeatureAutoShowRequested.Raise(std::string());
}

engine::Task<bool> PvpHistoryAutoShow::ShowAutoAsync() { return ShowFlow(this, _lifetime->Token()); }

engine::Task<bool> PvpHistoryAutoShow::ShowFlow(PvpHistoryAutoShow* self, engine::CancellationToken token) {
  if (!self->HasNewAttacks()) co_return false;
  // Own copy of the pointer: after the wait below this coroutine no longer touches self, which may
  // be gone by then.
  std::shared_ptr<IPvpScreenUIController> screen = self->_screen;
  bool shown = false;
  try {
    engine::Task<bool> showing = screen->ShowLoginHistoryAsync();
    shown = co_await showing;
  } catch (const std::exception& e) {
    engine::Log::Error("[PvpHistoryAutoShow] The login history could not be shown: " + engine::ExceptionFullText(e));
    co_return false;
  }
  // A history that was shown still reports false if disposal came while it was open.
  co_return shown && !token.IsCancellationRequested();
}
