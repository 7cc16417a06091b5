/*
 * Runs startup stages against real-time limits and reports what goes wrong to listeners. A run
 * marks its stage, races the work against a timer in EndsInTime and, if the work ended first,
 * awaits it again to bring out its result or exception. The retrying runs call a factory anew for
 * each attempt, with a cancellation source linked to the caller's token. A critical stage repeats
 * until it succeeds or is cancelled, prompting the player between attempts; a best-effort stage
 * pauses for a growing delay instead and gives up after a set number of attempts.
 */
#include "startup/StartupStageGuard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/qa/QaTracePlatform.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "startup/foundation/StartupBlackBox.h"
#include "ui/IModalPopupController.h"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::TimeSpan;

constexpr const char* kReasonTimeout = "timeout";
constexpr const char* kReasonException = "exception";
constexpr const char* kReasonRejected = "rejected_result";

// Zero ticks means "use the default"; a negative timeout passes through unchanged.
TimeSpan OrDefaultStageTimeout(TimeSpan timeout) {
  return timeout.Ticks() == 0 ? TimeSpan::FromSeconds(StartupStageGuard::DefaultStageTimeoutSeconds) : timeout;
}

// Races `task` against a real-time timer of `limit` bound to `token`: true when the task ended first (its
// outcome, success or failure, is then the task's to tell), false when the time ran out first. A cancelled
// token ends the race with OperationCanceled. The timer stops when it loses; a losing task runs on.
template <typename T>
engine::Task<bool> EndsInTime(engine::Task<T> task, TimeSpan limit, CancellationToken token) {
  // A finished task wins without a timer being made, even if the token is already cancelled.
  if (task.IsCompleted()) co_return true;
  // Linked one way: cancelling the caller's token ends the timer, while cancelling this source
  // stops the timer and leaves the caller's token alone.
  CancellationTokenSource timerSource = CancellationTokenSource::CreateLinked(token);
  engine::Task<> timer = engine::Delay(limit, engine::TimeKind::Realtime, timerSource.Token()).AsTask();
  engine::Task<std::size_t> race = engine::WhenAny(task, timer);
  // Held rather than thrown at once, so that the timer is cancelled and its source disposed on the
  // failing path too.
  std::exception_ptr failure;
  try {
    co_await race;
  } catch (...) {
    failure = std::current_exception();
  }
  timerSource.Cancel();
  timerSource.Dispose();
  // Asks the task itself, not the race's result: a task that failed, or that finished just as the
  // timer did, still counts as in time.
  if (task.IsCompleted()) co_return true;
  // The task is still running here, so the failure came from the timer's side, as when the token
  // is cancelled.
  if (failure) std::rethrow_exception(failure);
  co_return false;
}

// Gives a task without a result the shape RunWithRetryErasedAsync expects. The null is no sign of
// failure: that loop tracks success in its own flag.
engine::Task<std::shared_ptr<void>> WithoutResult(engine::Task<> attempt) {
  co_await attempt;
  co_return nullptr;
}

// Tells a timed-out attempt to stop. Its token's listeners run here; one that throws is only logged.
void CancelAttempt(CancellationTokenSource& source) {
  // An exception escaping from here would leave the retry loop before the timeout is reported and
  // the next attempt starts.
  try {
    source.Cancel();
  } catch (const std::exception& e) {
    engine::Log::Warning("[StartupStageGuard] Cancelling a timed-out attempt threw: " +
                         engine::ExceptionFullText(e));
  }
}

}  // namespace

StartupStageGuard::StartupStageGuard(std::shared_ptr<IModalPopupController> modalPopupController)
    : _modalPopupController(std::move(modalPopupController)) {}

void StartupStageGuard::Construct(engine::di::Optional<IStartupWatchdog> watchdog) {
  _watchdog = std::move(watchdog);
}

// The delay doubles with the attempt number: attempts 1, 2, 3, 4 and 5 give 1, 2, 4, 8 and 16
// seconds, and from attempt 6 on the 32 is cut to 30. The clamp keeps the shift within 0 to 5, so
// zero or a negative attempt gives 1 second.
TimeSpan StartupStageGuard::BackoffDelay(std::int32_t attempt) {
  const std::int32_t exponent = std::clamp(attempt - 1, 0, 5);
  return TimeSpan::FromSeconds(std::min<std::int64_t>(30, std::int64_t{1} << exponent));
}

// A missing name becomes "unknown". The field is set before the event is raised, so it already
// holds the new stage while listeners run.
void StartupStageGuard::MarkStage(std::optional<std::string> stageName) {
  _currentStage = stageName ? std::move(*stageName) : std::string("unknown");
  _onStageChanged.Raise(_currentStage);
}

// Keeps a listener's exception out of the stage being reported, so a broken listener cannot end a
// retry loop.
void StartupStageGuard::Raise(const StartupStageReport& report) {
  try {
    _onSomethingWrong.Raise(report);
  } catch (const std::exception& e) {
    engine::Log::Error("[StartupStageGuard] Report listener threw: " + engine::ExceptionFullText(e));
  } catch (...) {
    engine::Log::Error("[StartupStageGuard] Report listener threw: unknown error");
  }
}

void StartupStageGuard::RaiseTimeout(const std::string& stageName, std::int64_t elapsedMs) {
  engine::Log::Error(fmt::format("[StartupStageGuard] Stage '{}' TIMEOUT after {}ms", stageName, elapsedMs));
  Raise(StartupStageReport(StartupReportType::Timeout, stageName, elapsedMs, -1));
}

// The error is null for a timeout or a rejected result; the reason is then what tells the cases
// apart.
void StartupStageGuard::RaiseRetryAttempt(const std::string& stageName, std::int32_t attempt,
                                          std::int64_t elapsedMs, const std::string& reason,
                                          std::exception_ptr error) {
  engine::Log::Error(fmt::format("[StartupStageGuard] '{}' attempt {} {} after {}ms: {}", stageName, attempt,
                                 reason, elapsedMs, engine::ExceptionMessage(error)));
  // The guard runs the stage itself: the line names no provider.
  QA_TRACE(QaTracePlatform::BootRetry(stageName, attempt, reason, engine::ExceptionTypeName(error), {}));
  // The error is moved only here, after the log and trace lines have read it.
  Raise(StartupStageReport(StartupReportType::Retry, stageName, elapsedMs, -1, attempt, reason, std::move(error)));
}

// The report carries the attempt count and zero elapsed time; the time of each failed attempt went
// out with its own retry report.
void StartupStageGuard::RaiseGiveUp(const std::string& stageName, std::int32_t attempts) {
  engine::Log::Error(fmt::format(
      "[StartupStageGuard] '{}' best-effort GAVE UP after {} attempts \u2014 continuing in degraded mode for "
      "this non-critical stage.",
      stageName, attempts));
  Raise(StartupStageReport(StartupReportType::GiveUp, stageName, 0, -1, attempts));
}

// Takes a task that is already made and has no token to stop it, so after a timeout the task runs
// on while the caller gets false or a TimeoutError.
engine::Task<bool> StartupStageGuard::RunWithTimeoutAsync(engine::Task<> task, std::string stageName,
                                                          TimeSpan timeout, bool throwOnTimeout) {
  const TimeSpan limit = OrDefaultStageTimeout(timeout);
  MarkStage(stageName);
  engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
  engine::Task<bool> race = EndsInTime(task, limit, {});
  const bool inTime = co_await race;
  stopwatch.Stop();
  if (!inTime) {
    RaiseTimeout(stageName, stopwatch.ElapsedMilliseconds());
    if (throwOnTimeout)
      throw engine::TimeoutError(
          fmt::format("Startup stage '{}' exceeded {}s.", stageName, std::llround(limit.TotalSeconds())));
    co_return false;
  }
  // The race only tells that the task ended; awaiting it again brings out its exception. A
  // TimeoutError of the task's own passes up without the log line below, while other failures,
  // cancellation included, are logged and rethrown.
  std::exception_ptr failure;
  try {
    co_await task;
  } catch (const engine::TimeoutError&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    engine::Log::Error(fmt::format("[StartupStageGuard] Stage '{}' threw after {}ms: {}", stageName,
                                   stopwatch.ElapsedMilliseconds(), engine::ExceptionFullText(failure)));
    std::rethrow_exception(failure);
  }
  co_return true;
}

engine::Task<bool> StartupStageGuard::WaitUntilWithTimeoutAsync(std::function<bool()> predicate,
                                                                std::string stageName, TimeSpan timeout) {
  const TimeSpan limit = OrDefaultStageTimeout(timeout);
  MarkStage(stageName);
  engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
  // The guard starts this poll itself, so unlike RunWithTimeoutAsync it holds the means to stop
  // it.
  CancellationTokenSource pollSource;
  engine::Task<> poll = engine::WaitUntil(std::move(predicate), pollSource.Token()).AsTask();
  engine::Task<bool> race = EndsInTime(poll, limit, {});
  const bool inTime = co_await race;
  stopwatch.Stop();
  if (!inTime) {
    // Without this the predicate would go on being polled after the stage has returned.
    pollSource.Cancel();
    pollSource.Dispose();
    RaiseTimeout(stageName, stopwatch.ElapsedMilliseconds());
    co_return false;
  }
  pollSource.Dispose();
  std::exception_ptr failure;
  try {
    // The poll has already ended; this await only surfaces what went wrong in it, such as an
    // exception from the predicate.
    co_await poll;
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    engine::Log::Error(fmt::format("[StartupStageGuard] WaitUntil '{}' threw after {}ms: {}", stageName,
                                   stopwatch.ElapsedMilliseconds(), engine::ExceptionFullText(failure)));
    std::rethrow_exception(failure);
  }
  co_return true;
}

engine::Task<> StartupStageGuard::RunWithRetryAsync(CancellableFactory taskFactory, std::string stageName,
                                                    TimeSpan attemptTimeout, CancellationToken token) {
  // The wrapper owns the factory, because it is called again for each attempt.
  ErasedFactory erased = [taskFactory = std::move(taskFactory)](CancellationToken attemptToken) {
    return WithoutResult(taskFactory(std::move(attemptToken)));
  };
  engine::Task<std::shared_ptr<void>> run =
      RunWithRetryErasedAsync(std::move(erased), {}, std::move(stageName), attemptTimeout, std::move(token));
  co_await run;
}

// The loop has no attempt limit: it ends with an accepted value or with an exception, such as the
// caller's cancellation. The acceptance check gets the raw pointer, which is null for stages
// without a result.
engine::Task<std::shared_ptr<void>> StartupStageGuard::RunWithRetryErasedAsync(ErasedFactory taskFactory,
                                                                              ErasedAcceptance isAcceptable,
                                                                              std::string stageName,
                                                                              TimeSpan attemptTimeout,
                                                                              CancellationToken token) {
  MarkStage(stageName);
  for (std::int32_t attempt = 1;; ++attempt) {
    token.ThrowIfCancellationRequested();
    engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
    // A fresh source for each attempt: timing one out must not cancel the caller's token or the
    // attempts that follow.
    CancellationTokenSource attemptSource = CancellationTokenSource::CreateLinked(token);
    bool inTime = true;
    bool succeeded = false;
    std::shared_ptr<void> value;
    std::string reason = kReasonException;
    std::exception_ptr error;
    try {
      // Called inside the try, so a factory that throws before returning a task counts as a failed
      // attempt.
      engine::Task<std::shared_ptr<void>> work = taskFactory(attemptSource.Token());
      // Zero or less: no limit for an attempt of a critical stage.
      if (attemptTimeout.Ticks() > 0) {
        // The race watches the caller's token, not the attempt's, so work that cancels only its
        // own attempt is judged by its own outcome.
        engine::Task<bool> race = EndsInTime(work, attemptTimeout, token);
        inTime = co_await race;
      }
      if (inTime) {
        // After a won race this returns at once; without a limit it is the whole wait for the
        // work.
        value = co_await work;
        succeeded = true;
      }
    } catch (const engine::OperationCanceled&) {
      // Only the caller's cancellation ends the loop. A cancellation from within the work is a
      // failed attempt like any other.
      if (token.IsCancellationRequested()) throw;
      error = std::current_exception();
    } catch (const engine::TimeoutError&) {
      // The work's own TimeoutError is reported like the guard's limit, with no exception
      // attached.
      reason = kReasonTimeout;
    } catch (...) {
      error = std::current_exception();
    }
    stopwatch.Stop();
    if (!inTime) {
      reason = kReasonTimeout;
      // Comes after the stopwatch stops, so the listeners' time is not counted. Work that ignores
      // its token may still be running when the next attempt starts.
      CancelAttempt(attemptSource);
    }
    attemptSource.Dispose();
    const std::int64_t elapsedMs = stopwatch.ElapsedMilliseconds();
    if (succeeded) {
      if (!isAcceptable || isAcceptable(value.get())) {
        if (attempt >= 2)
          engine::Log::Info(fmt::format("[StartupStageGuard] '{}' succeeded on attempt {} after {}ms", stageName,
                                        attempt, elapsedMs));
        co_return value;
      }
      RaiseRetryAttempt(stageName, attempt, elapsedMs, kReasonRejected, nullptr);
    } else {
      RaiseRetryAttempt(stageName, attempt, elapsedMs, reason, error);
    }
    engine::Task<> prompt = AwaitUserConfirmRetryAsync(stageName, token);
    co_await prompt;
  }
}

// Here a zero timeout means the default limit, not "no limit" as for a critical stage. Failed
// attempts end in false rather than an exception, but the caller's cancellation is still thrown.
// With maxAttempts of zero the factory is never called and the stage goes straight to giving up.
engine::Task<bool> StartupStageGuard::RunBestEffortAsync(CancellableFactory taskFactory, std::string stageName,
                                                         TimeSpan attemptTimeout, std::int32_t maxAttempts,
                                                         CancellationToken token) {
  const TimeSpan limit = OrDefaultStageTimeout(attemptTimeout);
  MarkStage(stageName);
  for (std::int32_t attempt = 1; attempt <= maxAttempts; ++attempt) {
    token.ThrowIfCancellationRequested();
    engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
    CancellationTokenSource attemptSource = CancellationTokenSource::CreateLinked(token);
    bool inTime = true;
    bool succeeded = false;
    std::string reason = kReasonException;
    std::exception_ptr error;
    try {
      engine::Task<> work = taskFactory(attemptSource.Token());
      engine::Task<bool> race = EndsInTime(work, limit, token);
      inTime = co_await race;
      if (inTime) {
        co_await work;
        succeeded = true;
      }
    } catch (const engine::OperationCanceled&) {
      if (token.IsCancellationRequested()) throw;
      error = std::current_exception();
    } catch (const engine::TimeoutError&) {
      reason = kReasonTimeout;
    } catch (...) {
      error = std::current_exception();
    }
    stopwatch.Stop();
    if (!inTime) {
      reason = kReasonTimeout;
      CancelAttempt(attemptSource);
    }
    attemptSource.Dispose();
    const std::int64_t elapsedMs = stopwatch.ElapsedMilliseconds();
    if (succeeded) {
      if (attempt >= 2)
        engine::Log::Info(fmt::format("[StartupStageGuard] '{}' best-effort succeeded on attempt {} after {}ms",
                                      stageName, attempt, elapsedMs));
      co_return true;
    }
    RaiseRetryAttempt(stageName, attempt, elapsedMs, reason, error);
    // No pause after the last attempt: with three failing attempts the pauses are 1 and 2 seconds,
    // and the give-up report follows the third failure directly.
    if (attempt < maxAttempts) {
      engine::Task<> pause = BackoffAsync(attempt, token);
      co_await pause;
    }
  }
  RaiseGiveUp(stageName, maxAttempts);
  co_return false;
}

engine::Task<> StartupStageGuard::BackoffAsync(std::int32_t attempt, CancellationToken token) {
  co_await engine::Delay(BackoffDelay(attempt), engine::TimeKind::Realtime, std::move(token));
}

// Returns when the next attempt may start: once the popup has been answered, or after the fallback
// pause if there is no popup controller or showing it failed.
engine::Task<> StartupStageGuard::AwaitUserConfirmRetryAsync(std::string stageName, CancellationToken token) {
  // The watchdog sleeps while the player decides, however the prompt ends.
  const auto paused = StartupWatchdogExtensions::PauseScope(_watchdog);
  const TimeSpan fallbackPause = TimeSpan::FromSeconds(RetryPromptFallbackSeconds);
  // No prompt appears on this path, so the prompt state event is not raised.
  if (!_modalPopupController) {
    StartupBlackBox::Record("retry_modal_unavailable", stageName);
    co_await engine::Delay(fallbackPause, engine::TimeKind::Realtime, token);
    co_return;
  }
  _onRetryPromptStateChanged.Raise(true, stageName);
  // Outcomes are stored and handled after the try for two reasons: the closing event must be
  // raised first, and C++ does not allow co_await inside a catch handler, which the fallback pause
  // needs.
  std::exception_ptr cancelled;
  std::string failure;
  bool failed = false;
  try {
    StartupBlackBox::Record("retry_modal_shown", stageName);
    ModalPopupParams params;
    params.DescriptionKey = RetryPromptDescriptionKey;
    params.ConfirmationKey = RetryPromptConfirmKey;
    engine::Task<bool> shown = _modalPopupController->ShowModal(std::move(params), EModalViewMode::OnlyConfirmMode,
                                                                EModalPopupSize::OnlyDescription);
    // Cancelling ends this wait only; the popup stays queued until the player closes it.
    engine::Task<bool> answer = shown.AttachExternalCancellation(token);
    // The bool answer is dropped: however the popup was answered, the stage is tried again.
    co_await answer;
    StartupBlackBox::Record("retry_modal_confirmed", stageName);
  } catch (const engine::OperationCanceled&) {
    cancelled = std::current_exception();
  } catch (const std::exception& e) {
    failed = true;
    failure = engine::ExceptionFullText(e);
  }
  if (failed) {
    StartupBlackBox::Record("retry_modal_failed", stageName);
    engine::Log::Error(
        fmt::format("[StartupStageGuard] Retry confirm modal failed at stage '{}': {}", stageName, failure));
    try {
      // Keeps a failing popup from turning the retry loop into a rapid run of attempts.
      co_await engine::Delay(fallbackPause, engine::TimeKind::Realtime, token);
    } catch (const engine::OperationCanceled&) {
      cancelled = std::current_exception();
    }
  }
  // Pairs with the true raised above; a stored cancellation is thrown only afterwards, so
  // listeners are not left believing the prompt is open.
  _onRetryPromptStateChanged.Raise(false, stageName);
  if (cancelled) std::rethrow_exception(cancelled);
}
