#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/task/Task.h"

namespace engine {

// A value made by an async factory on first need. The factory starts on the first await (or Get()); every
// awaiter shares that one run and its outcome, failure included, until Reset() forgets it so the next
// await starts again. Main-thread only.
template <typename T>
class AsyncLazy {
 public:
  explicit AsyncLazy(std::function<Task<T>()> factory) : factory_(std::move(factory)) {}

  Task<T> Get() {
    if (!task_) {
      try {
        task_ = factory_();
      } catch (...) {
        task_ = Task<T>::FromException(std::current_exception());
      }
    }
    return *task_;
  }
  auto operator co_await() { return Get().operator co_await(); }

  bool IsCompleted() const { return task_ && task_->IsCompleted(); }
  // A run in progress goes on for those already awaiting it.
  void Reset() { task_.reset(); }

 private:
  std::function<Task<T>()> factory_;
  std::optional<Task<T>> task_;
};

}  // namespace engine
