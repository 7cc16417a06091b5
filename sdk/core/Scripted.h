#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"

namespace sdk {

// One scripted answer of a Fake: at once, after a delay (engine clock, real-time kind), never, as an
// error of the service's own kind, or cancelled.
template <typename T = void>
struct Scripted {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  enum class Mode { Now, After, Never, Fault, Cancel };

  Mode mode = Mode::Now;
  Value value{};
  double delaySeconds = 0;
  std::exception_ptr error;

  static Scripted Now(Value v = {}) { return {Mode::Now, std::move(v), 0, nullptr}; }
  static Scripted After(double seconds, Value v = {}) {
    return {Mode::After, std::move(v), seconds, nullptr};
  }
  static Scripted Never() { return {Mode::Never, {}, 0, nullptr}; }
  template <typename E>
  static Scripted Fault(E error, double seconds = 0) {
    return {Mode::Fault, {}, seconds, std::make_exception_ptr(std::move(error))};
  }
  static Scripted Canceled() { return {Mode::Cancel, {}, 0, nullptr}; }
};

namespace detail {

template <typename T>
engine::Task<T> PlayDelayed(Scripted<T> answer, engine::CancellationToken token) {
  co_await engine::Delay(answer.delaySeconds, engine::TimeKind::Realtime, token);
  if (answer.error) std::rethrow_exception(answer.error);
  if constexpr (!std::is_void_v<T>) co_return std::move(answer.value);
}

}  // namespace detail

// The task a Fake answers with. A cancelled token ends any answer that is still waiting with
// engine::OperationCanceled.
template <typename T>
engine::Task<T> Play(Scripted<T> answer, engine::CancellationToken token = {}) {
  using Mode = typename Scripted<T>::Mode;
  if (token.IsCancellationRequested()) return engine::Task<T>::FromCanceled(token);
  switch (answer.mode) {
    case Mode::Now:
      if constexpr (std::is_void_v<T>)
        return engine::CompletedTask();
      else
        return engine::Task<T>::FromResult(std::move(answer.value));
    case Mode::Cancel:
      return engine::Task<T>::FromCanceled(token);
    case Mode::Fault:
      if (answer.delaySeconds <= 0) return engine::Task<T>::FromException(answer.error);
      return detail::PlayDelayed<T>(std::move(answer), token);
    case Mode::After:
      return detail::PlayDelayed<T>(std::move(answer), token);
    case Mode::Never:
      break;
  }
  engine::TaskCompletionSource<T> never;
  if (token.CanBeCanceled()) token.Register([never, token] { never.TrySetCanceled(token); });
  return never.Task();
}

}  // namespace sdk
