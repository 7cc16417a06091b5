#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

namespace detail {

// Settles `done` from the winner `task` at `index`: its failure or cancellation, else the index (and value).
template <typename R, typename T>
void SettleWinner(const TaskCompletionSource<R>& done, const Task<T>& task, std::size_t index) {
  auto* state = TaskAccess::State(task);
  if (state->Error()) {
    done.TrySetException(state->Error());
  } else if constexpr (std::is_same_v<R, std::size_t>) {
    done.TrySetResult(index);
  } else if constexpr (std::is_copy_constructible_v<T>) {
    done.TrySetResult(R(index, state->Value()));
  } else {
    done.TrySetResult(R(index, std::move(state->MutableValue())));
  }
}

// Over a vector, or an array from the variadic form, which allocates no list.
template <typename R, typename List>
Task<R> RaceList(List tasks) {
  using T = typename List::value_type::value_type;
  if (tasks.empty()) return Task<R>::FromException(ArgumentError("WhenAny needs at least one task."));
  for (auto& task : tasks)
    if (!task.IsValid()) task = Task<T>::FromException(InvalidOperation("WhenAny was given an empty task."));
  TaskCompletionSource<R> done;
  // Already ended: the lowest index wins, now.
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].IsCompleted()) {
      for (auto& task : tasks) TaskAccess::State(task)->MarkObserved();
      SettleWinner(done, tasks[i], i);
      return done.Task();
    }
  }
  auto result = done.Task();
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Losers keep running; their later outcomes land here and are dropped, observed.
    WhenDone(tasks[i], [done, i](const Task<T>& task) { SettleWinner(done, task, i); });
  }
  return result;
}

}  // namespace detail

// Ends inline when the first input ends, answering its index; a failed or cancelled winner is rethrown.
// Inputs already ended at the call: the lowest index wins at once. Losers are never cancelled (cancel them
// through a linked token); their later outcomes are observed, never reported. An empty list fails with
// ArgumentError.
inline Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  return detail::RaceList<std::size_t>(std::move(tasks));
}

// With results: the winner's index and value.
template <typename T>
requires(!std::is_void_v<T>) Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
  return detail::RaceList<std::pair<std::size_t, T>>(std::move(tasks));
}

// The variadic form answers the winner's index (and value when every input has the same result type).
// Waits convert: WhenAny(Delay(1000), task).
template <typename A, typename B, typename... Rest>
auto WhenAny(A&& a, B&& b, Rest&&... rest) {
  auto toTask = [](auto&& x) {
    using X = std::remove_cvref_t<decltype(x)>;
    if constexpr (requires { typename X::promise_type; })
      return X(std::forward<decltype(x)>(x));
    else
      return Task<>(std::forward<decltype(x)>(x));
  };
  using First = decltype(toTask(std::forward<A>(a)));
  constexpr bool same = (std::is_same_v<First, decltype(toTask(std::forward<B>(b)))> && ... &&
                         std::is_same_v<First, decltype(toTask(std::forward<Rest>(rest)))>);
  if constexpr (same) {
    using T = typename First::value_type;
    using R = std::conditional_t<std::is_void_v<T>, std::size_t, std::pair<std::size_t, T>>;
    std::array<First, 2 + sizeof...(Rest)> tasks{toTask(std::forward<A>(a)), toTask(std::forward<B>(b)),
                                                 toTask(std::forward<Rest>(rest))...};
    return detail::RaceList<R>(std::move(tasks));
  } else {
    // Mixed result types: race void views of the inputs, keeping the inputs' own handles alive.
    auto view = [](auto task) -> Task<> {
      TaskCompletionSource<> done;
      detail::WhenDone(task, [done](const auto& t) {
        if (auto error = detail::TaskAccess::State(t)->Error())
          done.TrySetException(error);
        else
          done.TrySetResult();
      });
      return done.Task();
    };
    std::array<Task<>, 2 + sizeof...(Rest)> views{view(toTask(std::forward<A>(a))), view(toTask(std::forward<B>(b))),
                                                  view(toTask(std::forward<Rest>(rest)))...};
    return detail::RaceList<std::size_t>(std::move(views));
  }
}

}  // namespace engine
