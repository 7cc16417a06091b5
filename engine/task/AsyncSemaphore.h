#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

// An async gate of `initialCount` slots. Waiters are served first come, first served; a cancelled waiter
// leaves the queue with OperationCanceled. Release() is safe from any thread (a waiter released from
// another thread resumes in the next update pass); the rest is main-thread only.
class AsyncSemaphore {
 public:
  explicit AsyncSemaphore(int initialCount);
  AsyncSemaphore(const AsyncSemaphore&) = delete;
  AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

  // Completes at once while a slot is free and nobody queues; else when a Release() reaches this waiter.
  Task<> WaitAsync(CancellationToken token = {});
  void Release(int count = 1);
  int CurrentCount() const;
  std::size_t WaitingCount() const;

 private:
  struct Waiter {
    TaskCompletionSource<> done;
    CancellationTokenRegistration registration;
    bool queued = true;
  };
  struct Core {
    mutable std::mutex mutex;
    int count = 0;
    std::deque<std::shared_ptr<Waiter>> waiters;
  };
  std::shared_ptr<Core> core_;
};

}  // namespace engine
