#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace sdk::ads {

// Runs callbacks on worker threads one at a time, in the order they were queued, as an SDK's own
// callback thread would. The pool alone could run two queued callbacks in either order.
class CallbackQueue {
 public:
  CallbackQueue() : state_(std::make_shared<State>()) {}
  void Post(std::function<void()> fn);

 private:
  struct State {
    std::mutex mutex;
    std::deque<std::function<void()>> pending;
    bool draining = false;
  };
  static void Drain(const std::shared_ptr<State>& state);
  std::shared_ptr<State> state_;
};

}  // namespace sdk::ads
