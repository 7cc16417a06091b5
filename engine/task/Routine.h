#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/FramePool.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

class RoutineHost;
class Routine;

namespace detail {

// One started routine, shared by its host, its handles and its frame.
struct RoutineRecord {
  std::coroutine_handle<> frame;
  RoutineHost* host = nullptr;
  // True while the routine's code runs (not suspended): it can't be destroyed from under itself then.
  bool executing = false;
  bool stopRequested = false;
  bool ended = false;
  std::optional<TaskCompletionSource<>> completion;

  // Destroys the suspended frame now, or at the routine's next suspension while it runs.
  void Stop();
  // The routine ended: finished, failed or stopped.
  void End();
};

template <typename A>
decltype(auto) GetAwaiter(A&& awaitable) {
  if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
    return std::forward<A>(awaitable).operator co_await();
  else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); })
    return operator co_await(std::forward<A>(awaitable));
  else
    return std::forward<A>(awaitable);
}

// Wraps every await of a routine so the record knows when the routine's code runs.
template <typename Inner>
class RoutineAwaiter {
 public:
  template <typename A>
  RoutineAwaiter(RoutineRecord* record, A&& awaitable)
      : record_(record), inner_(GetAwaiter(std::forward<A>(awaitable))) {}

  bool await_ready() { return inner_.await_ready(); }
  template <typename P>
  bool await_suspend(std::coroutine_handle<P> handle) {
    if (record_->stopRequested) {
      // Destroys this frame, this awaiter with it.
      record_->executing = false;
      record_->Stop();
      return true;
    }
    record_->executing = false;
    using R = decltype(inner_.await_suspend(handle));
    if constexpr (std::is_void_v<R>) {
      inner_.await_suspend(handle);
      return true;
    } else {
      static_assert(std::is_same_v<R, bool>,
                    "routines await awaiters whose await_suspend answers void or bool");
      const bool suspended = inner_.await_suspend(handle);
      if (!suspended) record_->executing = true;
      return suspended;
    }
  }
  decltype(auto) await_resume() {
    record_->executing = true;
    return inner_.await_resume();
  }

 private:
  RoutineRecord* record_;
  Inner inner_;
};

struct RoutinePromise {
  std::shared_ptr<RoutineRecord> record;
  std::exception_ptr error;

  // Frames come from the pool, as task frames do.
  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame) noexcept { FramePool::Free(frame); }

  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  template <typename A>
  auto await_transform(A&& awaitable) {
    using Inner = std::remove_cvref_t<decltype(GetAwaiter(std::forward<A>(awaitable)))>;
    return RoutineAwaiter<Inner>(record.get(), std::forward<A>(awaitable));
  }
};

}  // namespace detail

// A routine: a coroutine started (lazily) on a RoutineHost. It may await any wait, task or routine handle.
//   Routine Blink(Widget& w) { for (;;) { w.Toggle(); co_await Delay(0.5f); } }
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  // A routine never started is dropped unrun.
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineHost;
  friend struct detail::RoutinePromise;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

// A started routine. Awaiting it waits until the routine ends, finished or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const { return record_ && !record_->ended; }
  // Completes when the routine ends; a failure inside it is reported, not passed on.
  Task<> Completion() const;
  auto operator co_await() const { return Completion().operator co_await(); }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  friend class RoutineHost;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}
  std::shared_ptr<detail::RoutineRecord> record_;
};

// Owns routines. Stopping ends a routine at once and silently: its frame is destroyed, so destructors and
// scope guards run, and nothing is reported. A routine that stops itself (or is stopped while its code
// runs) ends at its next suspension. Failures inside routines go to the unobserved-failure handler;
// cancellations end them quietly. Main-thread only.
class RoutineHost {
 public:
  explicit RoutineHost(std::string name = "RoutineHost");
  virtual ~RoutineHost();
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;

  // Runs the routine synchronously up to its first suspension. On an inactive host it runs nothing, logs a
  // warning and answers a handle that is not running.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  std::size_t RunningCount() const { return records_.size(); }
  // Cancelled when every routine of this host is stopped (StopAllRoutines, destruction); pass it to work a
  // routine starts that should end with it. A fresh token is issued after each stop. Its source is made by the
  // first call, so that the many hosts that never hand one out (most components) cost nothing for it.
  CancellationToken RoutineToken() const {
    if (!token_) token_.emplace();
    return token_->Token();
  }
  const std::string& Name() const { return name_; }

  // The app-wide host: lives for the whole run, across scene loads.
  static RoutineHost& App();

 protected:
  // Whether the host may start routines now (a scene object that is active in the hierarchy).
  virtual bool CanStartRoutines() const { return true; }

 private:
  friend struct detail::RoutineRecord;
  void Forget(detail::RoutineRecord* record);

  std::string name_;
  std::vector<std::shared_ptr<detail::RoutineRecord>> records_;
  mutable std::optional<CancellationTokenSource> token_;
};

}  // namespace engine
