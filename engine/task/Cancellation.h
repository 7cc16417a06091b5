#pragma once

#include <atomic>
#include <cstddef>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/task/FramePool.h"
#include "engine/task/TaskFwd.h"
#include "engine/task/WaitDuration.h"

namespace engine {

namespace detail {

class CancellationState;

// Something run when a token is cancelled. Nodes are reference counted: the token's list holds one
// reference while the node is registered and an invocation holds another while it runs, so a node may
// be unregistered from any thread at any time without waiting.
class CancellationCallbackNode {
 public:
  // Runs on the thread that called Cancel().
  virtual void OnCanceled() = 0;
  virtual void Retain() noexcept = 0;
  virtual void Release() noexcept = 0;
  // Called once the callback can no longer run (unregistered, or its source disposed or destroyed): a node
  // drops what its callback holds, so a callback that holds its own registration does not keep itself alive.
  virtual void OnUnlinked() noexcept {}

 protected:
  CancellationCallbackNode() = default;
  ~CancellationCallbackNode() = default;

 private:
  friend class CancellationState;
  enum class Phase : std::uint8_t { Idle, Linked, Running, Done };
  CancellationCallbackNode* prev_ = nullptr;
  CancellationCallbackNode* next_ = nullptr;
  Phase phase_ = Phase::Idle;
  // Completed when a running invocation ends (DisposeAsync).
  TaskState<void>* idleWaiter_ = nullptr;
};

// Shared by a source, its tokens and its registrations. Thread-safe.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
 public:
  CancellationState() = default;
  ~CancellationState();
  CancellationState(const CancellationState&) = delete;
  CancellationState& operator=(const CancellationState&) = delete;

  bool IsCancellationRequested() const noexcept { return cancelled_.load(std::memory_order_acquire); }
  // Links the node (taking a reference); answers false and links nothing once cancellation was requested.
  bool Register(CancellationCallbackNode* node);
  // Unlinks a node that has not run yet; one that runs now finishes.
  void Unregister(CancellationCallbackNode* node) noexcept;
  // Unregisters and completes once no invocation of the node is running.
  Task<> UnregisterAsync(CancellationCallbackNode* node);

  void Cancel();
  void CancelAfter(std::int64_t ticks, TimeKind kind);
  void Dispose();
  bool IsDisposed() const;
  // Cancels this state when the parent cancels (at once, answering false, when it already has).
  bool LinkTo(const std::shared_ptr<CancellationState>& parent);

 private:
  struct ParentLink {
    std::weak_ptr<CancellationState> parent;
    CancellationCallbackNode* node;
  };
  using ParentLinks = std::vector<ParentLink, FramePoolAllocator<ParentLink>>;
  void ArmTimer(std::int64_t ticks, TimeKind kind);
  void UnlinkParents(ParentLinks parents) noexcept;

  mutable std::mutex mutex_;
  std::atomic<bool> cancelled_{false};
  bool disposed_ = false;
  CancellationCallbackNode* head_ = nullptr;
  CancellationCallbackNode* tail_ = nullptr;
  std::uint64_t timerGeneration_ = 0;
  ParentLinks parents_;
};

}  // namespace detail

class CancellationTokenRegistration;

// Tells code that its work is no longer wanted. Cheap to copy; the default token can never be cancelled.
class CancellationToken {
 public:
  using Registration = CancellationTokenRegistration;
  static const CancellationToken None;

  CancellationToken() noexcept = default;

  bool CanBeCanceled() const noexcept { return state_ != nullptr; }
  bool IsCancellationRequested() const noexcept { return state_ && state_->IsCancellationRequested(); }
  // Throws OperationCanceled carrying this token.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` when the token is cancelled, on the thread that cancels it, after callbacks registered
  // later. On a cancelled token it runs at once, here. The callback stays registered when the answer is
  // dropped; Dispose() the answer to remove it.
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

  const std::shared_ptr<detail::CancellationState>& State() const noexcept { return state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

inline const CancellationToken CancellationToken::None{};

// A callback registered on a token.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(const CancellationTokenRegistration& other);
  CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration& operator=(CancellationTokenRegistration other) noexcept;
  ~CancellationTokenRegistration();

  // Removes the callback unless it already ran; an invocation running now on another thread finishes.
  void Dispose();
  // Removes the callback; the task completes once no invocation of it is running.
  Task<> DisposeAsync();

 private:
  friend class CancellationToken;
  CancellationTokenRegistration(const std::shared_ptr<detail::CancellationState>& state,
                                detail::CancellationCallbackNode* node)
      : state_(state), node_(node) {}
  std::weak_ptr<detail::CancellationState> state_;
  detail::CancellationCallbackNode* node_ = nullptr;
};

// Cancels its tokens. A copy shares the same source; the source lives while a copy, a token or a pending
// CancelAfter timer refers to it.
class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->IsCancellationRequested(); }
  // Idempotent. Sets the flag, then runs the callbacks here in reverse registration order; when some
  // throw, all still run and the first exception is rethrown. Does nothing once disposed.
  void Cancel() { state_->Cancel(); }
  // Cancels in the update task pass once `delay` has passed, counted like Delay(delay, kind); a new call
  // replaces the pending timer. Real time by default, so a paused or slowed game still times out.
  void CancelAfter(WaitDuration delay, TimeKind kind = TimeKind::Realtime) {
    state_->CancelAfter(delay.Ticks(), kind);
  }
  // Stops the timer and unlinks from the parents; a later Cancel() does nothing.
  void Dispose() { state_->Dispose(); }
  bool IsDisposed() const { return state_->IsDisposed(); }

  // A source that is cancelled when any of `tokens` is (at once when one already is).
  static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);
  template <typename... Ts>
  requires(sizeof...(Ts) > 0 && (std::same_as<Ts, CancellationToken> && ...)) static CancellationTokenSource
      CreateLinked(const Ts&... tokens) {
    const CancellationToken list[] = {tokens...};
    return LinkedTo(list, sizeof...(Ts));
  }

  friend bool operator==(const CancellationTokenSource&, const CancellationTokenSource&) = default;

 private:
  static CancellationTokenSource LinkedTo(const CancellationToken* tokens, std::size_t count);
  std::shared_ptr<detail::CancellationState> state_;
};

// A wait or a task ended because its token was cancelled.
class OperationCanceled : public Exception {
 public:
  explicit OperationCanceled(CancellationToken token = {},
                             const std::string& message = "The operation was canceled.",
                             std::exception_ptr inner = nullptr)
      : Exception(message, std::move(inner)), token_(std::move(token)) {}
  explicit OperationCanceled(const std::string& message, CancellationToken token = {})
      : OperationCanceled(std::move(token), message) {}

  std::string TypeName() const override { return "OperationCanceledException"; }
  const CancellationToken& Token() const { return token_; }

 private:
  CancellationToken token_;
};

}  // namespace engine
