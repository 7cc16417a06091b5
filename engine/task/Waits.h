#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/WaitDuration.h"

namespace engine {

namespace detail {

// What a wait waits for, checked in each pass of its timing.
struct WaitCondition {
  enum class Kind : std::uint8_t { NextFrame, Yield, Passes, Time, Until, While };
  Kind kind = Kind::Yield;
  PlayerLoopTiming timing = PlayerLoopTiming::Update;
  // NextFrame: the frame of the call. Passes: passes still to run.
  int count = 0;
  Deadline deadline;
  std::function<bool()> predicate;

  // May throw (a predicate's exception fails the wait).
  bool Check();
};

class WaitNode;

}  // namespace detail

// A wait on the frame loop, resumed in a task pass of the running Player. Await it directly (no
// allocation beyond a pooled node), or turn it into a Task<> to combine it. Each wait takes a token: one
// already cancelled when awaited ends it at once with OperationCanceled; one cancelled later ends it
// inside Cancel().
class [[nodiscard]] Wait {
 public:
  class Awaiter {
   public:
    Awaiter(detail::WaitCondition condition, CancellationToken token)
        : condition_(std::move(condition)), token_(std::move(token)) {}
    Awaiter(Awaiter&& other) noexcept;
    Awaiter& operator=(Awaiter&&) = delete;
    ~Awaiter();

    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> waiter) {
      Suspend(waiter, detail::FrameStateOf(waiter));
    }
    void await_resume() const;

   private:
    // `frame`: the waiting task frame, torn down when its Player goes before the wait ends.
    void Suspend(std::coroutine_handle<> waiter, detail::TaskStateBase* frame);

    detail::WaitCondition condition_;
    CancellationToken token_;
    detail::WaitNode* node_ = nullptr;
  };

  Wait(detail::WaitCondition condition, CancellationToken token)
      : condition_(std::move(condition)), token_(std::move(token)) {}

  Awaiter operator co_await() && { return Awaiter(std::move(condition_), std::move(token_)); }
  Awaiter operator co_await() const& { return Awaiter(condition_, token_); }

  Task<> AsTask() &&;
  Task<> AsTask() const& { return Wait(*this).AsTask(); }
  operator Task<>() && { return std::move(*this).AsTask(); }
  operator Task<>() const& { return AsTask(); }
  // Awaiting the answer gives true when the wait was cancelled instead of throwing.
  Task<bool> SuppressCancellation() && { return std::move(*this).AsTask().SuppressCancellation(); }

 private:
  detail::WaitCondition condition_;
  CancellationToken token_;
};

// The update pass of the next frame, wherever it is called.
Wait NextFrame(CancellationToken token = {});
// The next pass of `timing` that begins after the call: from inside that pass, the next frame's.
Wait Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Wait Yield(CancellationToken token);
Wait PostLateUpdate(CancellationToken token = {});
Wait EndOfFrame(CancellationToken token = {});
// Ends after `frames` passes of `timing`; zero or less means the next pass.
Wait DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Wait DelayFrame(int frames, CancellationToken token);
// Ends in the update pass of the first frame at which `duration` has passed: scaled and unscaled time
// count the frames after the current one, real time the live clock from the call. Zero or less ends in the
// next frame.
Wait Delay(WaitDuration duration, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
Wait Delay(WaitDuration duration, CancellationToken token);
// Tests `predicate` in every pass of `timing` from the first that begins after the call (never at the
// call) and ends in the pass where it holds. A throwing predicate fails the wait with its exception.
Wait WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
               CancellationToken token = {});
Wait WaitUntil(std::function<bool()> predicate, CancellationToken token);
Wait WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
               CancellationToken token = {});
Wait WaitWhile(std::function<bool()> predicate, CancellationToken token);

}  // namespace engine
