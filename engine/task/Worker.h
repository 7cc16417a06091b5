#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/DateTime.h"
#include "engine/MainThread.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

namespace detail {

// A move-only callable for the worker queue: jobs own move-only results and handles. A callable of up to
// kInlineBytes that moves without throwing is kept inside the job, so handing a small job to a worker
// takes nothing from the heap; a larger one is allocated.
class WorkerJob {
 public:
  static constexpr std::size_t kInlineBytes = 64;

  WorkerJob() = default;
  template <typename F>
  explicit WorkerJob(F fn) {
    using Held = Impl<F>;
    if constexpr (sizeof(Held) <= kInlineBytes && alignof(Held) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<F>) {
      impl_ = ::new (static_cast<void*>(buffer_)) Held(std::move(fn));
      inline_ = true;
    } else {
      impl_ = new Held(std::move(fn));
    }
  }
  WorkerJob(WorkerJob&& other) noexcept { TakeFrom(other); }
  WorkerJob& operator=(WorkerJob&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  WorkerJob(const WorkerJob&) = delete;
  WorkerJob& operator=(const WorkerJob&) = delete;
  ~WorkerJob() { Reset(); }

  void operator()() { impl_->Run(); }
  explicit operator bool() const { return impl_ != nullptr; }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void Run() = 0;
    // Moves the callable into `buffer` (an inline job's move); answers the moved one.
    virtual Base* MoveInto(void* buffer) noexcept = 0;
  };
  template <typename F>
  struct Impl final : Base {
    explicit Impl(F f) : fn(std::move(f)) {}
    void Run() override { fn(); }
    Base* MoveInto(void* buffer) noexcept override { return ::new (buffer) Impl(std::move(fn)); }
    F fn;
  };

  void TakeFrom(WorkerJob& other) noexcept {
    if (!other.impl_) return;
    if (other.inline_) {
      impl_ = other.impl_->MoveInto(buffer_);
      inline_ = true;
      other.Reset();
    } else {
      impl_ = other.impl_;
      other.impl_ = nullptr;
    }
  }
  void Reset() noexcept {
    if (!impl_) return;
    if (inline_)
      impl_->~Base();
    else
      delete impl_;
    impl_ = nullptr;
    inline_ = false;
  }

  alignas(std::max_align_t) unsigned char buffer_[kInlineBytes];
  Base* impl_ = nullptr;
  bool inline_ = false;
};

}  // namespace detail

// A fixed pool of max(2, min(8, cores - 1)) threads taking jobs first in, first out. Started by the first
// job; Shutdown() stops it and a later job starts it again.
class WorkerPool {
 public:
  static int ThreadCount();
  static void Enqueue(detail::WorkerJob job);
  // Drops the queued jobs (their tasks never complete) and joins the threads, waiting at most `deadline`
  // for jobs that are running; threads still busy then are left to finish on their own. Answers whether
  // every thread ended in time. Called from the quit sequence.
  static bool Shutdown(TimeSpan deadline = TimeSpan::FromSeconds(1));
  static bool IsRunning();
};

// Runs `fn` on a worker thread. Its result or exception reaches the awaiters through MainThread::Post (the
// next update pass), never on the worker. A token cancelled before `fn` starts skips it with
// OperationCanceled; a running `fn` is not interrupted.
template <typename F>
auto RunOnWorker(F fn, CancellationToken token = {}) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  if (token.IsCancellationRequested()) return Task<R>::FromCanceled(token);
  TaskCompletionSource<R> done;
  auto result = done.Task();
  WorkerPool::Enqueue(detail::WorkerJob([fn = std::move(fn), done, token]() mutable {
    struct Outcome {
      std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
      std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    if (token.IsCancellationRequested()) {
      outcome->error = std::make_exception_ptr(OperationCanceled(token));
    } else {
      try {
        if constexpr (std::is_void_v<R>) {
          fn();
          outcome->value.emplace(true);
        } else {
          outcome->value.emplace(fn());
        }
      } catch (...) {
        outcome->error = std::current_exception();
      }
    }
    MainThread::Post([done, outcome] {
      if (outcome->error)
        done.TrySetException(outcome->error);
      else if constexpr (std::is_void_v<R>)
        done.TrySetResult();
      else
        done.TrySetResult(std::move(*outcome->value));
    });
  }));
  return result;
}

// `co_await SwitchToWorker()` continues the coroutine on a worker thread; only thread-safe work belongs
// there. `co_await SwitchToMainThread()` comes back (in the next update pass; at once when already there).
inline auto SwitchToWorker() {
  struct Awaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
      WorkerPool::Enqueue(detail::WorkerJob([handle] { handle.resume(); }));
    }
    void await_resume() const noexcept {}
  };
  return Awaiter{};
}

inline auto SwitchToMainThread() {
  struct Awaiter {
    bool await_ready() const noexcept { return MainThread::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const {
      MainThread::Post([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
  };
  return Awaiter{};
}

}  // namespace engine
