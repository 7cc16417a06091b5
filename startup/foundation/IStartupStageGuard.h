#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "startup/foundation/StartupStageReport.h"

// Supervises the named stages of the boot: names the current stage, races stages against their time
// limits, retries critical ones behind a retry prompt, gives non-critical ones a few attempts, and tells
// listeners when something goes wrong. Keeps no results: only the current stage's name.
//
// Attempt factories come in two forms. One that takes a token gets a fresh token per attempt, linked to
// the caller's and cancelled when the attempt's time runs out, so a timed-out attempt stops instead of
// running beside the next; one without a token is abandoned on a time-out and runs on by itself.
class IStartupStageGuard {
 public:
  using Factory = std::function<engine::Task<>()>;
  using CancellableFactory = std::function<engine::Task<>(engine::CancellationToken)>;
  template <typename T>
  using ResultFactory = std::function<engine::Task<T>()>;
  template <typename T>
  using CancellableResultFactory = std::function<engine::Task<T>(engine::CancellationToken)>;
  template <typename T>
  using Acceptance = std::function<bool(const T&)>;

  virtual ~IStartupStageGuard() = default;

  // The stage marked last; "boot" until the first mark. Never cleared when a stage ends.
  virtual const std::string& CurrentStage() const = 0;
  // Every timeout, failed attempt and give-up.
  virtual engine::Event<const StartupStageReport&>& OnSomethingWrong() = 0;
  // Every MarkStage, with the new current stage.
  virtual engine::Event<const std::string&>& OnStageChanged() = 0;
  // True when the retry prompt is about to show, false when it is over; with the stage.
  virtual engine::Event<bool, const std::string&>& OnRetryPromptStateChanged() = 0;

  // No name gives "unknown"; an empty name is kept as it is.
  virtual void MarkStage(std::optional<std::string> stageName) = 0;
  // True when `task` ended in time; false on a timeout (or the timeout error with `throwOnTimeout`). A
  // zero timeout means 60 s. The stage's own errors reach the caller.
  virtual engine::Task<bool> RunWithTimeoutAsync(engine::Task<> task, std::string stageName,
                                                 engine::TimeSpan timeout = {}, bool throwOnTimeout = false) = 0;
  // True when `predicate` held (tested once per frame) in time, false on a timeout. Zero means 60 s.
  virtual engine::Task<bool> WaitUntilWithTimeoutAsync(std::function<bool()> predicate, std::string stageName,
                                                       engine::TimeSpan timeout = {}) = 0;
  // Repeats the stage until an attempt succeeds, each failure followed by the retry prompt. A zero limit
  // means no limit per attempt. Only a cancellation of `token` ends it otherwise.
  virtual engine::Task<> RunWithRetryAsync(CancellableFactory taskFactory, std::string stageName,
                                           engine::TimeSpan attemptTimeout = {},
                                           engine::CancellationToken token = {}) = 0;
  engine::Task<> RunWithRetryAsync(Factory taskFactory, std::string stageName, engine::TimeSpan attemptTimeout = {},
                                   engine::CancellationToken token = {}) {
    return RunWithRetryAsync(IgnoreToken(std::move(taskFactory)), std::move(stageName), attemptTimeout,
                             std::move(token));
  }
  // The first result that `isAcceptable` (when given) accepts; a refused one counts as a failed attempt.
  template <typename T>
  engine::Task<T> RunWithRetryAsync(CancellableResultFactory<T> taskFactory, Acceptance<T> isAcceptable,
                                    std::string stageName, engine::TimeSpan attemptTimeout = {},
                                    engine::CancellationToken token = {}) {
    ErasedFactory erased = [taskFactory = std::move(taskFactory)](engine::CancellationToken attemptToken) {
      return Erase<T>(taskFactory(std::move(attemptToken)));
    };
    ErasedAcceptance accepts;
    if (isAcceptable)
      accepts = [isAcceptable = std::move(isAcceptable)](const void* value) {
        return isAcceptable(*static_cast<const T*>(value));
      };
    engine::Task<std::shared_ptr<void>> run =
        RunWithRetryErasedAsync(std::move(erased), std::move(accepts), std::move(stageName), attemptTimeout,
                                std::move(token));
    return Unerase<T>(std::move(run));
  }
  template <typename T>
  engine::Task<T> RunWithRetryAsync(ResultFactory<T> taskFactory, Acceptance<T> isAcceptable,
                                    std::string stageName, engine::TimeSpan attemptTimeout = {},
                                    engine::CancellationToken token = {}) {
    CancellableResultFactory<T> cancellable = [taskFactory = std::move(taskFactory)](engine::CancellationToken) {
      return taskFactory();
    };
    return RunWithRetryAsync<T>(std::move(cancellable), std::move(isAcceptable), std::move(stageName),
                                attemptTimeout, std::move(token));
  }
  // True when an attempt succeeded, false after `maxAttempts` failures (at once when below 1), with pauses
  // of 1, 2, 4 ... 30 s between attempts. A zero limit means 60 s per attempt.
  virtual engine::Task<bool> RunBestEffortAsync(CancellableFactory taskFactory, std::string stageName,
                                                engine::TimeSpan attemptTimeout = {}, std::int32_t maxAttempts = 3,
                                                engine::CancellationToken token = {}) = 0;
  engine::Task<bool> RunBestEffortAsync(Factory taskFactory, std::string stageName,
                                        engine::TimeSpan attemptTimeout = {}, std::int32_t maxAttempts = 3,
                                        engine::CancellationToken token = {}) {
    return RunBestEffortAsync(IgnoreToken(std::move(taskFactory)), std::move(stageName), attemptTimeout,
                              maxAttempts, std::move(token));
  }

 protected:
  // A result travels type-erased through the one retry loop: an attempt answers its value boxed.
  using ErasedFactory = std::function<engine::Task<std::shared_ptr<void>>(engine::CancellationToken)>;
  using ErasedAcceptance = std::function<bool(const void*)>;
  virtual engine::Task<std::shared_ptr<void>> RunWithRetryErasedAsync(ErasedFactory taskFactory,
                                                                      ErasedAcceptance isAcceptable,
                                                                      std::string stageName,
                                                                      engine::TimeSpan attemptTimeout,
                                                                      engine::CancellationToken token) = 0;

 private:
  static CancellableFactory IgnoreToken(Factory factory) {
    return [factory = std::move(factory)](engine::CancellationToken) { return factory(); };
  }
  template <typename T>
  static engine::Task<std::shared_ptr<void>> Erase(engine::Task<T> attempt) {
    T value = co_await attempt;
    co_return std::static_pointer_cast<void>(std::make_shared<T>(std::move(value)));
  }
  template <typename T>
  static engine::Task<T> Unerase(engine::Task<std::shared_ptr<void>> run) {
    std::shared_ptr<void> value = co_await run;
    co_return std::move(*static_cast<T*>(value.get()));
  }
};
