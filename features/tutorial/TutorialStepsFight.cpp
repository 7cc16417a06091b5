/*
 * Steps that hold the tutorial until the transition into or out of a fight has ended. Each
 * subscribes to its controller's event, which completes a TaskCompletionSource, and awaits that
 * source through FightStepAwait, so the event or the run's cancellation ends the wait, whichever
 * comes first. A failure is kept until the subscription is released and then rethrown, leaving
 * _stepFailed as it was. The end step also runs a detached task that closes the result popup.
 */
#include "features/tutorial/TutorialStepsFight.h"

#include <exception>
#include <functional>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightEndController.h"
#include "fight/IFightResultPopup.h"
#include "ui/tutorial/ITutorialInputAreaController.h"

namespace {

// Awaits `done` until it completes or the token cancels it, always releasing the token's registration
// before the outcome leaves.
engine::Task<> FightStepAwait(engine::TaskCompletionSource<void> done, engine::CancellationToken token) {
  // The callback holds its own copies of the source and token, and the Try form lets it lose the
  // race against a result without harm.
  engine::CancellationTokenRegistration registration = token.Register([done, token] { done.TrySetCanceled(token); });
  engine::Task<> wait = done.Task();
  std::exception_ptr failure;
  try {
    co_await wait;
  } catch (...) {
    // C++ allows no co_await inside a catch handler, so the exception is stored here and the
    // asynchronous release runs after the block.
    failure = std::current_exception();
  }
  engine::Task<> released = registration.DisposeAsync();
  co_await released;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

TutorialStep_EnterFight::TutorialStep_EnterFight(engine::di::Lazy<IFightBeginController> fightBeginController,
                                                 engine::di::Lazy<ITutorialInputAreaController> inputAreaController)
    : _fightBeginController(std::move(fightBeginController)), _inputAreaController(std::move(inputAreaController)) {}

engine::Task<> TutorialStep_EnterFight::Execute(const TutorialStepData&, const engine::CancellationToken& token) {
  const std::shared_ptr<IFightBeginController> begin = _fightBeginController.Value();
  // The click before left the whole screen blocked; the boss's offer screen it opened takes the player's go.
  if (const std::shared_ptr<ITutorialInputAreaController> input = _inputAreaController.Value()) input->Disable();
  const engine::CancellationToken runToken = token;
  const engine::TaskCompletionSource<void> done;
  // Subscribing comes before the first suspension, so an end raised from here on completes the
  // source even if the await has not begun.
  const engine::SubscriptionToken subscription = begin->OnTransitionEnded().Subscribe(&done, [done] { done.TrySetResult(); });
  std::exception_ptr failure;
  try {
    engine::Task<> wait = FightStepAwait(done, runToken);
    co_await wait;
  } catch (...) {
    failure = std::current_exception();
  }
  begin->OnTransitionEnded().Unsubscribe(subscription);
  if (failure) std::rethrow_exception(failure);
  co_await engine::Delay(0, engine::TimeKind::Scaled, runToken);
  _stepFailed = false;
}

TutorialStep_EndFight::TutorialStep_EndFight(engine::di::Lazy<IFightEndController> fightEndController,
                                             engine::di::Lazy<ITutorialInputAreaController> inputAreaController,
                                             engine::di::Lazy<IFightResultPopupProvider> popupProvider)
    : _fightEndController(std::move(fightEndController)),
      _inputAreaController(std::move(inputAreaController)),
      _popupProvider(std::move(popupProvider)) {}

// Runs detached from Execute, so it is static and owns its arguments by value: it touches no
// member of the step.
engine::Task<> TutorialStep_EndFight::AutoCloseRewardPopupAsync(std::shared_ptr<IFightEndController> fightEnd,
                                                                std::shared_ptr<IFightResultPopupProvider> popups,
                                                                engine::CancellationToken token) {
  // The popup is looked up on each call, as it may not be loaded yet or may be gone by the second
  // check.
  const std::function<bool()> shown = [popups] {
    IFightResultPopup* popup = popups->Loaded();
    return popup && popup->IsCloseEndButtonActiveAndEnabled();
  };
  engine::Task<bool> appeared = engine::WaitUntil(shown, token).SuppressCancellation();
  // The suppressed wait yields true when it was cancelled, so despite the variable's name true
  // means the step is over and there is nothing to close.
  if (co_await appeared) co_return;
  // If the button shows at 10 s of real time, the popup is checked again and closed at 13 s.
  engine::Task<bool> delay = engine::Delay(AutoCloseSeconds, engine::TimeKind::Realtime, token).SuppressCancellation();
  if (co_await delay) co_return;
  // The player closed the popup meanwhile when its button is gone.
  if (shown()) fightEnd->HidePopup().Forget();
}

engine::Task<> TutorialStep_EndFight::Execute(const TutorialStepData&, const engine::CancellationToken& token) {
  const std::shared_ptr<IFightEndController> fightEnd = _fightEndController.Value();
  const engine::CancellationToken runToken = token;
  const engine::TaskCompletionSource<void> done;
  const engine::SubscriptionToken subscription =
      fightEnd->OnFightTransitionEnded().Subscribe(&done, [done] { done.TrySetResult(); });
  // The linked source lets the step stop the popup task without cancelling the run, while a
  // cancelled run still stops both.
  engine::CancellationTokenSource popupSource = engine::CancellationTokenSource::CreateLinked(runToken);
  AutoCloseRewardPopupAsync(fightEnd, _popupProvider.Value(), popupSource.Token()).Forget();
  std::exception_ptr failure;
  try {
    engine::Task<> wait = FightStepAwait(done, runToken);
    co_await wait;
  } catch (...) {
    failure = std::current_exception();
  }
  fightEnd->OnFightTransitionEnded().Unsubscribe(subscription);
  // A popup closing still waiting ends with the step.
  popupSource.Cancel();
  popupSource.Dispose();
  if (failure) std::rethrow_exception(failure);
  _stepFailed = false;
}
