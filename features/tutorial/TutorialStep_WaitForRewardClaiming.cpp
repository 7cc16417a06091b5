/*
 * Follows a reward popup through three flags of its controller: opened, show in progress and show
 * cycle completed. Execute picks its entry point from them: return if all is over, wait for
 * loading if a show runs, guide a click if none does, or go straight to the closing wait if the
 * popup is open. The timed waits go through ConditionBeforeTime, and timeouts end in FailOpen,
 * which is the only place here that disables the input area. A cancelled run leaves by exception
 * instead.
 */
#include "features/tutorial/TutorialStep_WaitForRewardClaiming.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <utility>

#include "economy/presentation/IRewardPopupController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "goals/ITutorialRewardShowStarter.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/TutorialStepData.h"

namespace {

// fmt would print a bool as "true" or "false"; the log lines use capitals.
const char* RewardClaimingBool(bool value) { return value ? "True" : "False"; }

// The popup controller's number in log lines, telling one instance from another.
std::uintptr_t RewardClaimingControllerNumber(const IRewardPopupController& popup) {
  return reinterpret_cast<std::uintptr_t>(&popup);
}

// The completed cycle counts too, so a popup that opened and closed between two looks is not taken
// for one that never started.
bool RewardClaimingOpenedOrStarted(const IRewardPopupController& popup) {
  return popup.IsPopupOpened() || popup.IsShowInProgress() || popup.HasCompletedShowCycle();
}

}  // namespace

TutorialStep_WaitForRewardClaiming::TutorialStep_WaitForRewardClaiming(
    engine::di::Lazy<IRewardPopupController> rewardPopupController,
    engine::di::Lazy<ITutorialInputAreaController> inputAreaController,
    engine::di::Lazy<engine::di::List<ITutorialRewardShowStarter>> showStarters)
    : _rewardPopupController(std::move(rewardPopupController)),
      _inputAreaController(std::move(inputAreaController)),
      _showStarters(std::move(showStarters)) {}

// Races the condition against a delay on one linked token source. False means only that the time
// ended first; the condition may have come true since, which is why callers look again before they
// fail.
engine::Task<bool> TutorialStep_WaitForRewardClaiming::ConditionBeforeTime(std::function<bool()> condition,
                                                                           int seconds,
                                                                           engine::CancellationToken token) {
  engine::CancellationTokenSource race = engine::CancellationTokenSource::CreateLinked(token);
  engine::Task<> held = engine::WaitUntil(std::move(condition), race.Token());
  // The delay takes milliseconds, so 12 s becomes 12000. It runs on scaled time and stands still
  // while the game's time scale is zero.
  engine::Task<> time = engine::Delay(seconds * 1000, engine::TimeKind::Scaled, race.Token());
  engine::Task<std::size_t> first = engine::WhenAny(std::vector<engine::Task<>>{held, time});
  std::size_t winner = 0;
  std::exception_ptr failure;
  try {
    winner = co_await first;
  } catch (...) {
    failure = std::current_exception();
  }
  // Stops the loser, which would otherwise keep running after the answer. This happens before the
  // rethrow so that a failed race is cleaned up as well.
  race.Cancel();
  race.Dispose();
  if (failure) std::rethrow_exception(failure);
  // Winner is the index in the vector above: 0 is the condition, 1 the delay.
  co_return winner == 0;
}

engine::Task<bool> TutorialStep_WaitForRewardClaiming::WaitUntilOpenedOrShowFinished(
    std::shared_ptr<IRewardPopupController> popup, int timeoutSeconds, engine::CancellationToken token) {
  // A show that ends without an open popup also settles the wait, so true does not promise an open
  // popup; Execute checks that afterwards.
  std::function<bool()> settled = [popup] { return popup->IsPopupOpened() || !popup->IsShowInProgress(); };
  engine::Task<bool> race = ConditionBeforeTime(settled, timeoutSeconds, token);
  if (co_await race) co_return true;
  co_return settled() || popup->HasCompletedShowCycle();
}

engine::Task<bool> TutorialStep_WaitForRewardClaiming::WaitForShowClickOrShowStarted(
    std::shared_ptr<IRewardPopupController> popup, std::shared_ptr<ITutorialInputAreaController> input,
    EPlaceHolder clickTarget, engine::CancellationToken token) {
  // The run's cancellation calls the click off (it then answers false).
  engine::CancellationTokenRegistration registration = token.Register([input] { input->CancelPendingClick(); });
  // A source of its own lets the popup wait be stopped when the click wins, without cancelling the
  // run.
  engine::CancellationTokenSource popupSource = engine::CancellationTokenSource::CreateLinked(token);
  std::function<bool()> started = [popup] { return RewardClaimingOpenedOrStarted(*popup); };
  engine::Task<bool> click = input->WaitClickToAllowedPlace(clickTarget, true, std::string());
  engine::Task<> popupStarted = engine::WaitUntil(started, popupSource.Token());
  // WhenAny needs tasks of one type, so this wrapper drops the click's bool; the answer is read
  // from the click itself below.
  engine::Task<> clickEnded = [](engine::Task<bool> wait) -> engine::Task<> { co_await wait; }(click);
  engine::Task<std::size_t> first = engine::WhenAny(std::vector<engine::Task<>>{clickEnded, popupStarted});
  std::size_t winner = 0;
  std::exception_ptr failure;
  try {
    winner = co_await first;
  } catch (...) {
    failure = std::current_exception();
  }
  popupSource.Cancel();
  popupSource.Dispose();
  registration.Dispose();
  if (failure) std::rethrow_exception(failure);
  // A cancelled run makes the click answer false. Without this check Execute would report that as
  // a click not completed instead of ending as cancelled.
  token.ThrowIfCancellationRequested();
  if (winner == 0) {
    input->DisableDark().Forget();
    co_return co_await click;
  }
  // The popup started by another road, so the click still pending is no longer needed and must not
  // keep waiting.
  input->CancelPendingClick();
  co_return true;
}

// The first starter in list order that names a spot wins; null entries are skipped. The target is
// reset for each starter, so a value left by one that answered false is not carried on.
EPlaceHolder TutorialStep_WaitForRewardClaiming::TryGetShowClickTarget() {
  for (const auto& starter : _showStarters.Value()) {
    EPlaceHolder target = EPlaceHolder::None;
    if (starter && starter->TryGetClickTarget(target)) return target;
  }
  return EPlaceHolder::None;
}

// Logs the popup's state at the moment of failure, then sets the flag and lifts the cover. It does
// not end the step: callers return right after it.
void TutorialStep_WaitForRewardClaiming::FailOpen(const std::string& stepId, const IRewardPopupController& popup,
                                                  ITutorialInputAreaController& input, const std::string& reason) {
  engine::Log::Error("[TutorialStep_WaitForRewardClaiming] " + reason + " for step '" + stepId + "'. " +
                     fmt::format("ctrl#{0} {1}={2} ", RewardClaimingControllerNumber(popup), "IsPopupOpened",
                                 RewardClaimingBool(popup.IsPopupOpened())) +
                     fmt::format("{0}={1} ", "IsShowInProgress", RewardClaimingBool(popup.IsShowInProgress())) +
                     fmt::format("{0}={1}", "HasCompletedShowCycle", RewardClaimingBool(popup.HasCompletedShowCycle())));
  _stepFailed = true;
  input.Disable();
}

engine::Task<> TutorialStep_WaitForRewardClaiming::Execute(const TutorialStepData& step,
                                                           const engine::CancellationToken& token) {
  const engine::CancellationToken runToken = token;
  const std::string stepId = step.StepId;
  const std::shared_ptr<IRewardPopupController> popup = _rewardPopupController.Value();
  const std::shared_ptr<ITutorialInputAreaController> input = _inputAreaController.Value();
  // Cleared first, so a failure from an earlier run does not carry over.
  _stepFailed = false;
  input->Enable();
  engine::Log::Info(
      fmt::format("{0}.{1} watching ctrl#{2}, ", "TutorialStep_WaitForRewardClaiming", "Execute",
                  RewardClaimingControllerNumber(*popup)) +
      fmt::format("{0}={1}, ", "IsPopupOpened", RewardClaimingBool(popup->IsPopupOpened())) +
      fmt::format("{0}={1}, ", "IsShowInProgress", RewardClaimingBool(popup->IsShowInProgress())) +
      fmt::format("{0}={1}", "HasCompletedShowCycle", RewardClaimingBool(popup->HasCompletedShowCycle())));
  // Shown and closed already.
  if (!popup->IsPopupOpened() && popup->HasCompletedShowCycle() && !popup->IsShowInProgress()) co_return;

  if (!popup->IsPopupOpened()) {
    if (popup->IsShowInProgress()) {
      engine::Task<bool> loading = WaitUntilOpenedOrShowFinished(popup, LoadingSeconds, runToken);
      if (!co_await loading) {
        FailOpen(stepId, *popup, *input, fmt::format("Reward popup still loading after {0}s", LoadingSeconds));
        co_return;
      }
    } else {
      // Here the popup is not open, no show runs and, after the early return above, no cycle has
      // completed. Any of the three flags turning true therefore means a new show.
      const EPlaceHolder target = TryGetShowClickTarget();
      if (target != EPlaceHolder::None) {
        engine::Task<bool> guided = WaitForShowClickOrShowStarted(popup, input, target, runToken);
        if (!co_await guided) {
          FailOpen(stepId, *popup, *input, "Reward show click was not completed");
          co_return;
        }
        input->Enable();
      }
      // The guided click has no time limit of its own; the 12 s start only after it has been
      // answered.
      std::function<bool()> started = [popup] { return RewardClaimingOpenedOrStarted(*popup); };
      engine::Task<bool> opened = ConditionBeforeTime(started, OpenSeconds, runToken);
      if (!co_await opened && !RewardClaimingOpenedOrStarted(*popup)) {
        FailOpen(stepId, *popup, *input, fmt::format("Reward popup did not open in {0} seconds", OpenSeconds));
        co_return;
      }
      // Started is not yet open, so loading gets its own 60 s. A show that starts after 11 s and
      // opens 50 s later passes, 61 s in all.
      if (!popup->IsPopupOpened() && popup->IsShowInProgress()) {
        engine::Task<bool> loading = WaitUntilOpenedOrShowFinished(popup, LoadingSeconds, runToken);
        if (!co_await loading) {
          FailOpen(stepId, *popup, *input, fmt::format("Reward popup still loading after {0}s", LoadingSeconds));
          co_return;
        }
      }
    }
    // The show ended with no popup on screen. A completed cycle means it was shown and closed
    // meanwhile, which is a success; otherwise it never opened.
    if (!popup->IsPopupOpened()) {
      if (!popup->HasCompletedShowCycle()) FailOpen(stepId, *popup, *input, "Reward popup did not open");
      co_return;
    }
  }

  std::function<bool()> closed = [popup] { return !popup->IsPopupOpened(); };
  engine::Task<bool> closeRace = ConditionBeforeTime(closed, CloseSeconds, runToken);
  // The second look spares a popup that closed just as the 120 s ran out.
  if (!co_await closeRace && popup->IsPopupOpened())
    FailOpen(stepId, *popup, *input, fmt::format("Reward popup did not close in {0}s", CloseSeconds));
}
