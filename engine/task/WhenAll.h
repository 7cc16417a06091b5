#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

namespace detail {

template <typename T>
using ValueOrMonostate = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What one input ended with. Taken when it ends, so the combination holds no input alive: an input that
// can never end is freed with its callback.
template <typename T>
struct Settled {
  std::optional<ValueOrMonostate<T>> value;
  std::exception_ptr error;
  bool cancelled = false;

  void Take(const Task<T>& task) {
    auto* state = TaskAccess::State(task);
    if (state->Error()) {
      error = state->Error();
      cancelled = state->Status() == TaskStatus::Cancelled;
    } else if constexpr (std::is_void_v<T>) {
      value.emplace();
    } else if constexpr (std::is_copy_constructible_v<T>) {
      value.emplace(state->Value());
    } else {
      value.emplace(std::move(state->MutableValue()));
    }
  }
};

// The failure WhenAll answers: the first failure in input order, else the first cancellation.
class FirstFailure {
 public:
  template <typename T>
  void Look(const Settled<T>& settled) {
    if (!settled.error) return;
    auto& slot = settled.cancelled ? cancellation_ : failure_;
    if (!slot) slot = settled.error;
  }
  std::exception_ptr Get() const { return failure_ ? failure_ : cancellation_; }

 private:
  std::exception_ptr failure_, cancellation_;
};

template <typename T>
Task<T> ValidInput(Task<T> task) {
  return task.IsValid() ? std::move(task)
                        : Task<T>::FromException(InvalidOperation("WhenAll was given an empty task."));
}

}  // namespace detail

// Ends when every input has ended, inline in the last one's completion. Then the first failure in input
// order is rethrown, else a cancellation, else the results come in input order. An empty list ends at once.
template <typename T>
auto WhenAll(std::vector<Task<T>> tasks) {
  using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<detail::ValueOrMonostate<T>>>;
  struct All {
    std::vector<detail::Settled<T>> settled;
    std::size_t remaining = 0;
    TaskCompletionSource<Result> done;

    void Finish() {
      detail::FirstFailure failure;
      for (const auto& s : settled) failure.Look(s);
      if (auto error = failure.Get()) {
        done.TrySetException(error);
      } else if constexpr (std::is_void_v<T>) {
        done.TrySetResult();
      } else {
        std::vector<T> values;
        values.reserve(settled.size());
        for (auto& s : settled) values.push_back(std::move(*s.value));
        done.TrySetResult(std::move(values));
      }
    }
  };
  auto all = std::make_shared<All>();
  all->settled.resize(tasks.size());
  all->remaining = tasks.size();
  auto result = all->done.Task();
  if (tasks.empty()) {
    all->Finish();
    return result;
  }
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    detail::WhenDone(detail::ValidInput(std::move(tasks[i])), [all, i](const Task<T>& task) {
      all->settled[i].Take(task);
      if (--all->remaining == 0) all->Finish();
    });
  }
  return result;
}

// The variadic form answers Task<> when every input is a Task<>, else a tuple of the results with
// std::monostate for the Task<> inputs.
template <typename... Ts>
requires(sizeof...(Ts) > 0) auto WhenAll(Task<Ts>... tasks) {
  constexpr bool allVoid = (std::is_void_v<Ts> && ...);
  using Result = std::conditional_t<allVoid, void, std::tuple<detail::ValueOrMonostate<Ts>...>>;
  struct All {
    std::tuple<detail::Settled<Ts>...> settled;
    std::size_t remaining = sizeof...(Ts);
    TaskCompletionSource<Result> done;

    void Finish() {
      detail::FirstFailure failure;
      std::apply([&](const auto&... s) { (failure.Look(s), ...); }, settled);
      if (auto error = failure.Get()) {
        done.TrySetException(error);
      } else if constexpr (allVoid) {
        done.TrySetResult();
      } else {
        done.TrySetResult(std::apply([](auto&... s) { return Result(std::move(*s.value)...); }, settled));
      }
    }
  };
  auto all = std::make_shared<All>();
  auto result = all->done.Task();
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (detail::WhenDone(detail::ValidInput(std::move(tasks)),
                      [all](const auto& task) {
                        std::get<I>(all->settled).Take(task);
                        if (--all->remaining == 0) all->Finish();
                      }),
     ...);
  }
  (std::index_sequence_for<Ts...>{});
  return result;
}

}  // namespace engine
