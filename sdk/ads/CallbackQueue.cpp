#include "sdk/ads/CallbackQueue.h"

#include "engine/Log.h"
#include "engine/task/Worker.h"

namespace sdk::ads {

void CallbackQueue::Post(std::function<void()> fn) {
  {
    std::lock_guard lock(state_->mutex);
    state_->pending.push_back(std::move(fn));
    if (state_->draining) return;
    state_->draining = true;
  }
  engine::WorkerPool::Enqueue(engine::detail::WorkerJob([state = state_] { Drain(state); }));
}

void CallbackQueue::Drain(const std::shared_ptr<State>& state) {
  for (;;) {
    std::function<void()> fn;
    {
      std::lock_guard lock(state->mutex);
      if (state->pending.empty()) {
        state->draining = false;
        return;
      }
      fn = std::move(state->pending.front());
      state->pending.pop_front();
    }
    try {
      fn();
    } catch (const std::exception& e) {
      // A throwing subscriber must not stop the callbacks behind it.
      engine::Log::Exception(e);
    }
  }
}

}  // namespace sdk::ads
