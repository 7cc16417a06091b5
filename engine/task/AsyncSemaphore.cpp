/*
 * Hands out a limited number of slots to async callers, queueing those that find none free and
 * serving them in arrival order. One mutex guards the count, the queue and each waiter's queued
 * flag; whichever of release or cancellation clears that flag first decides the waiter's outcome.
 * Tasks are completed after the mutex is let go.
 */
#include "engine/task/AsyncSemaphore.h"

#include <algorithm>
#include <vector>

#include "engine/Exception.h"

namespace engine {

AsyncSemaphore::AsyncSemaphore(int initialCount) : core_(std::make_shared<Core>()) {
  if (initialCount < 0) throw ArgumentError("The initial count of a semaphore can't be negative.");
  core_->count = initialCount;
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken token) {
  // A token already cancelled wins even when a slot is free, so no slot is taken.
  if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
  auto waiter = std::make_shared<Waiter>();
  {
    std::lock_guard lock(core_->mutex);
    if (core_->count > 0 && core_->waiters.empty()) {
      --core_->count;
      return CompletedTask();
    }
    core_->waiters.push_back(waiter);
  }
  auto result = waiter->done.Task();
  if (token.CanBeCanceled()) {
    std::weak_ptr<Core> weakCore = core_;
    std::weak_ptr<Waiter> weakWaiter = waiter;
    // Registered with the mutex released, because the callback locks it. Weak pointers keep the
    // registration from prolonging the life of the semaphore or waiter.
    auto registration = token.Register([weakCore, weakWaiter, token] {
      auto core = weakCore.lock();
      auto waiter = weakWaiter.lock();
      if (!core || !waiter) return;
      {
        std::lock_guard lock(core->mutex);
        // Already given a slot: that release stands.
        if (!waiter->queued) return;
        waiter->queued = false;
        std::erase(core->waiters, waiter);
      }
      waiter->done.TrySetCanceled(token);
    });
    std::lock_guard lock(core_->mutex);
    waiter->registration = std::move(registration);
  }
  return result;
}

void AsyncSemaphore::Release(int count) {
  if (count < 1) throw ArgumentError("A semaphore is released by one or more.");
  std::vector<std::shared_ptr<Waiter>> released;
  {
    std::lock_guard lock(core_->mutex);
    // A slot given to a waiter never enters the count: Release(3) with one waiter queued completes
    // it and raises the count by 2.
    for (int i = 0; i < count; ++i) {
      if (core_->waiters.empty()) {
        ++core_->count;
        continue;
      }
      auto waiter = std::move(core_->waiters.front());
      core_->waiters.pop_front();
      waiter->queued = false;
      released.push_back(std::move(waiter));
    }
  }
  for (auto& waiter : released) {
    CancellationTokenRegistration registration;
    {
      std::lock_guard lock(core_->mutex);
      registration = std::move(waiter->registration);
    }
    registration.Dispose();
    waiter->done.TrySetResult();
  }
}

int AsyncSemaphore::CurrentCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->count;
}

std::size_t AsyncSemaphore::WaitingCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->waiters.size();
}

}  // namespace engine
