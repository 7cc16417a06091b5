#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace engine {

// A task completed by hand. The first outcome wins; later attempts answer false and change nothing. On the
// main thread the continuations run inside the TrySet… call; from another thread the outcome is fixed at
// once and the continuations run in the next update pass. Copies share the same task; TrySet… is safe
// from any thread.
template <typename T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(new detail::StandaloneState<T>()) {}

  engine::Task<T> Task() const { return detail::TaskAccess::MakeHandle<T>(state_.get()); }

  template <typename U = T>
  requires(!std::is_void_v<T> && std::constructible_from<T, U&&>) bool TrySetResult(U&& value) const {
    return state_->TrySetResult(std::forward<U>(value));
  }
  bool TrySetResult() const requires std::is_void_v<T> { return state_->TrySetResult(); }
  bool TrySetException(std::exception_ptr error) const { return state_->TrySetException(std::move(error)); }
  template <typename E>
  requires std::derived_from<std::remove_cvref_t<E>, std::exception>
  bool TrySetException(E&& error) const {
    return TrySetException(std::make_exception_ptr(std::forward<E>(error)));
  }
  bool TrySetCanceled(CancellationToken token = {}) const { return state_->TrySetCanceled(token); }

  bool IsCompleted() const { return state_->IsDone(); }

 private:
  friend struct detail::TaskAccess;
  detail::StateRef<T> state_;
};

}  // namespace engine
