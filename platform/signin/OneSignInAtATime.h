#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

// Runs a flow's sign-ins one at a time, so two never race on the server session or on a pending choice: a
// sign-in asked for while one runs awaits the running one and answers its result (or rethrows its error);
// once it has ended, the next one runs on its own.
template <class Result>
class OneSignInAtATime {
 public:
  // `start` makes the sign-in's task; it is called only when none runs. A function object rather than a
  // template parameter: the coroutine's frame keeps it, and a caller's lambda type has no linkage.
  engine::Task<Result> RunAsync(std::function<engine::Task<Result>()> start) {
    if (_running) {
      const std::shared_ptr<Running> running = _running;
      const std::function<bool()> done = [running] { return running->done; };
      engine::Wait waiting = engine::WaitUntil(done);
      co_await waiting;
      if (running->error) std::rethrow_exception(running->error);
      co_return *running->result;
    }
    const auto running = std::make_shared<Running>();
    _running = running;
    try {
      engine::Task<Result> work = start();
      running->result = co_await work;
    } catch (...) {
      running->error = std::current_exception();
    }
    running->done = true;
    if (_running == running) _running.reset();
    if (running->error) std::rethrow_exception(running->error);
    co_return std::move(*running->result);
  }

 private:
  struct Running {
    bool done = false;
    std::optional<Result> result;
    std::exception_ptr error;
  };
  std::shared_ptr<Running> _running;
};
