#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Timeout.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

DROMAK_ENUM(EStartupProcessState, std::int32_t, Running = 0, Succeeded = 1)

// A background job of the boot that must succeed eventually without holding the boot up: it waits for its
// precondition, then retries its work with back-off until an attempt's result is accepted. Every step
// leaves a black-box crumb "bg_<id>_<event>". Pauses and attempt time-outs count real time. A job whose
// work depends on something that may be out of reach for a while (no source configured, the network
// switched off) says so through `reachable`: after a failed attempt, while it answers false, no attempt
// runs (one would fail as the last one did), and the back-off resumes once it answers true.
template <typename T>
class StartupProcess {
 public:
  using Work = std::function<engine::Task<T>()>;
  using Acceptance = std::function<bool(const T&)>;
  using Precondition = std::function<bool()>;
  using Reachability = std::function<bool()>;

  static inline engine::TimeSpan FirstRetryPause = engine::TimeSpan::FromTicks(engine::TicksPerSecond);
  static inline engine::TimeSpan MaxRetryPause = engine::TimeSpan::FromTicks(60 * engine::TicksPerSecond);

  // Starts the process without awaiting it; the precondition test and, when it holds, the first attempt
  // up to the job's first wait run before this returns. A zero or negative timeout waits for each attempt
  // without limit.
  static std::shared_ptr<StartupProcess> Launch(std::string id, Work work, Acceptance isAcceptable,
                                                engine::TimeSpan attemptTimeout,
                                                Precondition precondition = {}, Reachability reachable = {}) {
    auto process = std::shared_ptr<StartupProcess>(
        new StartupProcess(std::move(id), std::move(work), std::move(isAcceptable), attemptTimeout,
                           std::move(precondition), std::move(reachable)));
    Run(process).Forget();
    return process;
  }

  const std::string& Id() const { return _id; }
  EStartupProcessState State() const { return _state; }
  const T& Result() const { return _result; }
  std::int32_t Attempt() const { return _attempt; }
  // Completes once, when an attempt's result is accepted; read Result then.
  engine::Task<> Completion() const { return _completion.Task(); }

  // The pause after the current attempt: 1, 2, 4 ... 32 s after attempts 1 to 6, then 60 s.
  engine::TimeSpan NextPause() const {
    const int exponent = std::clamp(_attempt - 1, 0, 6);
    const std::int64_t ticks = FirstRetryPause.Ticks() * (std::int64_t{1} << exponent);
    return engine::TimeSpan::FromTicks(std::min(MaxRetryPause.Ticks(), ticks));
  }

 private:
  StartupProcess(std::string id, Work work, Acceptance isAcceptable, engine::TimeSpan attemptTimeout,
                 Precondition precondition, Reachability reachable)
      : _id(std::move(id)),
        _work(std::move(work)),
        _isAcceptable(std::move(isAcceptable)),
        _attemptTimeout(attemptTimeout),
        _precondition(std::move(precondition)),
        _reachable(std::move(reachable)) {}

  std::string Stage(const char* event) const { return "bg_" + _id + "_" + event; }
  std::string AttemptDetail() const { return fmt::format("attempt:{}", _attempt); }

  static engine::Task<> Run(std::shared_ptr<StartupProcess> self) {
    if (self->_precondition && !self->_precondition()) {
      StartupBlackBox::Record(self->Stage("waiting"));
      co_await engine::WaitUntil(self->_precondition);
    }
    for (;;) {
      ++self->_attempt;
      StartupBlackBox::Record(self->Stage("attempt"), std::to_string(self->_attempt));
      bool accepted = false;
      try {
        accepted = co_await self->RunAttempt();
      } catch (const std::exception& error) {
        StartupBlackBox::Record(self->Stage("error"), fmt::format("{} {}", self->AttemptDetail(),
                                                                  engine::ExceptionTypeName(error)));
        // A start without network fails its attempts as a matter of course, for as long as it lasts: the
        // first failure of a run is a warning, the next ones debug lines beside their crumbs, so an offline
        // run does not fill its log; the attempt that succeeds afterwards says so once.
        const auto text = fmt::format("[StartupProcess:{}] attempt {} failed: {}", self->_id, self->_attempt,
                                      engine::ExceptionFullText(error));
        if (self->_failedInARow++ == 0)
          engine::Log::Warning(text);
        else
          engine::Log::Debug(text);
      }
      if (accepted) {
        if (self->_failedInARow > 0)
          engine::Log::Info(fmt::format("[StartupProcess:{}] attempt {} succeeded after {} failed", self->_id,
                                        self->_attempt, self->_failedInARow));
        co_return;
      }
      // Out of reach, an attempt could only fail again (and costs a pass of work and crumbs each time):
      // the process waits, testing reachability once a frame, until it can answer otherwise.
      if (self->_reachable && !self->_reachable()) {
        StartupBlackBox::Record(self->Stage("out_of_reach"), self->AttemptDetail());
        engine::Log::Debug(fmt::format(
            "[StartupProcess:{}] what attempt {} asks is out of reach: the next attempt waits until it is not",
            self->_id, self->_attempt));
        co_await engine::WaitUntil(self->_reachable);
        StartupBlackBox::Record(self->Stage("reachable"), self->AttemptDetail());
      }
      co_await engine::Delay(self->NextPause(), engine::TimeKind::Realtime);
    }
  }

  // True when the attempt succeeded; false after a time-out or a rejected result; throws the job's error.
  engine::Task<bool> RunAttempt() {
    engine::Task<T> attempt = _work();
    T value{};
    if (_attemptTimeout.Ticks() > 0) {
      engine::Task<T> raced = engine::Timeout(attempt, _attemptTimeout, engine::TimeKind::Realtime);
      try {
        value = co_await raced;
      } catch (const engine::TimeoutError&) {
        // The job's own TimeoutError is an error of the attempt; only the clock running out is no answer.
        if (attempt.IsCompleted()) throw;
      }
      if (!attempt.IsCompleted()) {
        StartupBlackBox::Record(Stage("no_answer"), AttemptDetail());
        co_return false;
      }
    } else {
      value = co_await attempt;
    }
    if (!_isAcceptable || _isAcceptable(value)) {
      _result = std::move(value);
      _state = EStartupProcessState::Succeeded;
      StartupBlackBox::Record(Stage("ok"), AttemptDetail());
      _completion.TrySetResult();
      co_return true;
    }
    StartupBlackBox::Record(Stage("rejected"), AttemptDetail());
    co_return false;
  }

  std::string _id;
  Work _work;
  Acceptance _isAcceptable;
  engine::TimeSpan _attemptTimeout;
  Precondition _precondition;
  Reachability _reachable;
  EStartupProcessState _state = EStartupProcessState::Running;
  T _result{};
  std::int32_t _attempt = 0;
  // Attempts failed with an error since the last warning's run began.
  std::int32_t _failedInARow = 0;
  engine::TaskCompletionSource<> _completion;
};
