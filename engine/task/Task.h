#pragma once

#include <atomic>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Exception.h"
#include "engine/task/Cancellation.h"
#include "engine/task/FramePool.h"
#include "engine/task/TaskFwd.h"

#if defined(DROMAK_DEBUG)
#include <cassert>

#include "engine/MainThread.h"
#define DROMAK_ASSERT_MAIN_THREAD() assert(::engine::MainThread::IsMainThread() && "main thread only")
#else
#define DROMAK_ASSERT_MAIN_THREAD() ((void)0)
#endif

namespace engine {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

// Where failures that nobody observed go: a Forget()-ed task's failure when it happens; any other failure
// when the task fails with no handle left, or when its last handle goes without anyone having awaited it,
// read its result or passed it to a combinator. Cancellations are never reported. Runs on the main thread.
class UnobservedTaskFailures {
 public:
  using Handler = std::function<void(std::exception_ptr)>;
  // An empty handler restores the default, which logs "[Task] Unobserved task failure: " + the full text.
  // Answers the handler it replaces.
  static Handler SetHandler(Handler handler);
  static void Report(std::exception_ptr error) noexcept;
  static void LogFailure(std::exception_ptr error);
};

namespace detail {

struct TaskAccess;
class SuspendedFrames;

bool IsCancellation(const std::exception_ptr& error) noexcept;

// A continuation waiting in a task's list. Intrusive, so awaiting allocates nothing; an awaiter destroyed
// while linked (its coroutine frame destroyed) unlinks itself.
class ContinuationNode {
 public:
  using InvokeFn = void (*)(ContinuationNode*) noexcept;
  // `discard` runs, on a node already unlinked, when its task can no longer end (nothing is left that
  // could complete it): a callback frees itself, the awaiter of a task frame has that frame torn down.
  // Nodes without one (the awaiter of a routine) stay linked.
  explicit ContinuationNode(InvokeFn invoke, InvokeFn discard = nullptr) noexcept
      : invoke_(invoke), discard_(discard) {}
  // Only unlinked nodes move.
  ContinuationNode(ContinuationNode&& other) noexcept : invoke_(other.invoke_), discard_(other.discard_) {}
  ContinuationNode(const ContinuationNode&) = delete;
  ContinuationNode& operator=(const ContinuationNode&) = delete;
  bool IsLinked() const noexcept { return owner_ != nullptr; }

 protected:
  void SetDiscard(InvokeFn discard) noexcept { discard_ = discard; }

 private:
  friend class TaskStateBase;
  InvokeFn invoke_;
  InvokeFn discard_;
  ContinuationNode* prev_ = nullptr;
  ContinuationNode* next_ = nullptr;
  TaskStateBase* owner_ = nullptr;
};

enum class TaskPhase : std::uint8_t { Running, Completing, Succeeded, Failed, Cancelled };

// The shared state of a task: outcome, continuations and the bookkeeping for unobserved failures.
// References keep the state alive; handles are the references held by Task objects. Completers are what
// may still set the outcome: the frame of a running coroutine, or the completion sources and combinators
// that hold the state (StateRef). When the last completer goes while the task runs, the task can no
// longer end: it is abandoned, and the flows waiting on it are torn down (see TaskTeardown). The outcome
// may be set from any thread; everything else is main-thread only.
class TaskStateBase {
 public:
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  // States come from the frame pool, as the frames do.
  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* state) noexcept { FramePool::Free(state); }

  void AddRef() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      ReportIfUnobserved();
      DestroySelf();
    }
  }
  void AddHandle() noexcept {
    handles_.fetch_add(1, std::memory_order_relaxed);
    hadHandle_.store(true, std::memory_order_relaxed);
    AddRef();
  }
  void ReleaseHandle() noexcept;
  int HandleCount() const noexcept { return handles_.load(std::memory_order_acquire); }
  void AddCompleter() noexcept { completers_.fetch_add(1, std::memory_order_relaxed); }
  // The last completer of a running task abandons it (on the main thread; from another thread, in the
  // next update pass).
  void ReleaseCompleter() noexcept;
  // Nothing can end this task any more; it stays running for good.
  bool IsAbandoned() const noexcept { return abandoned_; }

  TaskPhase Phase() const noexcept { return phase_.load(std::memory_order_acquire); }
  bool IsDone() const noexcept { return Phase() >= TaskPhase::Succeeded; }
  TaskStatus Status() const noexcept;
  // Valid once done.
  const std::exception_ptr& Error() const noexcept { return error_; }
  void RethrowIfFailed() const {
    if (error_) std::rethrow_exception(error_);
  }

  void MarkObserved() noexcept { observed_ = true; }
  void MarkForgotten() noexcept;

  void Link(ContinuationNode* node) noexcept;
  void Unlink(ContinuationNode* node) noexcept;
  // Continuations still waiting to run (during completion: those after the running one).
  bool HasContinuations() const noexcept { return head_ != nullptr; }

  // The first outcome wins; thread-safe.
  bool TrySetException(std::exception_ptr error) noexcept;
  bool TrySetCanceled(const CancellationToken& token) noexcept;

 protected:
  TaskStateBase() noexcept = default;
  virtual ~TaskStateBase();
  virtual void DestroySelf() noexcept = 0;

  bool TryClaim() noexcept {
    auto expected = TaskPhase::Running;
    return phase_.compare_exchange_strong(expected, TaskPhase::Completing, std::memory_order_acq_rel);
  }
  void StoreError(std::exception_ptr error) noexcept { error_ = std::move(error); }
  // Publishes the outcome of a claimed state. On the main thread the continuations run here; on another
  // thread they are posted to the next update pass.
  void Finish() noexcept;

  // The suspended coroutine frame behind this state, while there is one (frame states only).
  std::coroutine_handle<> frame_;

 private:
  friend class TaskTeardown;
  friend class SuspendedFrames;
  void OnFinishedMain() noexcept;
  // Discards the continuations that have a discard step; the others stay linked.
  void Abandon() noexcept;
  void Report() noexcept;
  // A failed state that nobody observed and that goes away unreported (a completion source whose task
  // was never taken).
  void ReportIfUnobserved() noexcept;

  std::atomic<int> refs_{1};
  std::atomic<int> handles_{0};
  std::atomic<int> completers_{0};
  std::atomic<bool> hadHandle_{false};
  std::atomic<TaskPhase> phase_{TaskPhase::Running};
  std::exception_ptr error_;
  ContinuationNode* head_ = nullptr;
  ContinuationNode* tail_ = nullptr;
  bool observed_ = false;
  bool forgotten_ = false;
  bool reported_ = false;
  bool abandoned_ = false;
  // A frame state's place among the frames of a frame loop that wait on a task.
  SuspendedFrames* suspendedIn_ = nullptr;
  TaskStateBase* suspendedPrev_ = nullptr;
  TaskStateBase* suspendedNext_ = nullptr;
};

// Tears down flows that can no longer go on, one step at a time and never inside another step: a task
// frame waiting on a task that was abandoned, or on a wait of a frame loop that is gone, is destroyed
// (never resumed), so its locals' destructors run and it releases what it holds; its own task is
// abandoned in turn. Main-thread only.
class TaskTeardown {
 public:
  // Destroys the suspended frame behind `frameState`.
  static void Frame(TaskStateBase* frameState) noexcept;
  static void Abandoned(TaskStateBase* state) noexcept;

  // Steps scheduled while a batch lives run when the outermost batch ends.
  class Batch {
   public:
    Batch() noexcept;
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

 private:
  static void Schedule(TaskStateBase* state, bool frame) noexcept;
  static void Drain() noexcept;
};

// The task frames that wait on a task while a frame loop runs, kept by that loop (Player). Nothing from
// the outside can tear down a frame that holds what would complete the task it awaits (a completion
// source of its own, or an object that owns one): the frame and its task keep each other. When the loop
// quits or goes, no frame of it can resume any more, so what is left here is torn down. Main-thread only.
class SuspendedFrames {
 public:
  SuspendedFrames() = default;
  ~SuspendedFrames();
  SuspendedFrames(const SuspendedFrames&) = delete;
  SuspendedFrames& operator=(const SuspendedFrames&) = delete;

  // `frame` suspends on a task while a Player is current: it joins that Player's frames.
  static void Enter(TaskStateBase* frame) noexcept;
  // `frame` resumes or goes.
  static void Leave(TaskStateBase* frame) noexcept;

  // Schedules the teardown of every frame here (it runs when the outermost TaskTeardown::Batch ends);
  // answers whether there was any.
  bool TearDownAll() noexcept;
  bool Empty() const noexcept { return head_ == nullptr; }

 private:
  TaskStateBase* head_ = nullptr;
};

template <typename T>
class TaskState : public TaskStateBase {
 public:
  template <typename U = T>
  bool TrySetResult(U&& value) noexcept {
    if (!TryClaim()) return false;
    try {
      value_.emplace(std::forward<U>(value));
    } catch (...) {
      StoreError(std::current_exception());
    }
    Finish();
    return true;
  }
  const T& Value() const {
    RethrowIfFailed();
    return *value_;
  }
  T& MutableValue() {
    RethrowIfFailed();
    return *value_;
  }

 protected:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySetResult() noexcept {
    if (!TryClaim()) return false;
    Finish();
    return true;
  }
  void Value() const { RethrowIfFailed(); }
};

// A state with no coroutine behind it: completion sources and combinators.
template <typename T>
class StandaloneState final : public TaskState<T> {
 protected:
  void DestroySelf() noexcept override { delete this; }
};

// The state of a coroutine, kept apart from its frame: the frame goes as soon as the coroutine ends (or is
// torn down), the outcome stays for whoever still holds the task. The frame holds one reference and is
// its completer.
template <typename T>
class FrameState final : public TaskState<T> {
 public:
  FrameState() noexcept { this->AddCompleter(); }
  void AttachFrame(std::coroutine_handle<> frame) noexcept { this->frame_ = frame; }
  template <typename U>
  void EmplaceValue(U&& value) {
    this->value_.emplace(std::forward<U>(value));
  }
  void SetError(std::exception_ptr error) noexcept { this->StoreError(std::move(error)); }
  // The coroutine reached its end: the frame is destroyed, then the outcome published.
  void End() noexcept {
    this->TryClaim();
    auto frame = std::exchange(this->frame_, {});
    if (frame) frame.destroy();
    this->Finish();
    this->ReleaseCompleter();
    this->Release();
  }

 protected:
  void DestroySelf() noexcept override { delete this; }
};

template <>
class FrameState<void> final : public TaskState<void> {
 public:
  FrameState() noexcept { AddCompleter(); }
  void AttachFrame(std::coroutine_handle<> frame) noexcept { frame_ = frame; }
  void SetError(std::exception_ptr error) noexcept { StoreError(std::move(error)); }
  void End() noexcept {
    TryClaim();
    auto frame = std::exchange(frame_, {});
    if (frame) frame.destroy();
    Finish();
    ReleaseCompleter();
    Release();
  }

 protected:
  void DestroySelf() noexcept override { delete this; }
};

// Marks the promises of Task coroutines, whose frames teardown may destroy.
struct TaskPromiseTag {};

// The state of the task coroutine suspended in `handle`, or null for any other kind of coroutine.
template <typename P>
TaskStateBase* FrameStateOf(std::coroutine_handle<P> handle) noexcept {
  if constexpr (std::is_base_of_v<TaskPromiseTag, P>)
    return handle.promise().State();
  else
    return nullptr;
}

// Hands a copy of the outcome of `from` (done) to `to`.
template <typename T>
void ForwardOutcome(TaskState<T>& from, TaskState<T>& to) noexcept {
  if (from.Error()) {
    to.TrySetException(from.Error());
  } else if constexpr (std::is_void_v<T>) {
    to.TrySetResult();
  } else if constexpr (std::is_copy_constructible_v<T>) {
    to.TrySetResult(from.Value());
  } else {
    to.TrySetResult(std::move(from.MutableValue()));
  }
}

template <typename T>
class TaskPromiseBase : public TaskPromiseTag {
 public:
  TaskPromiseBase() : state_(new FrameState<T>()) {}
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

  // Frames come from the pool, so a flow that runs again and again allocates nothing once warm.
  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame) noexcept { FramePool::Free(frame); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) noexcept {
      // Destroys this frame (and this awaiter); only the state is touched after.
      handle.promise().state_->End();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { state_->SetError(std::current_exception()); }
  FrameState<T>* State() const noexcept { return state_; }

 protected:
  FrameState<T>* state_;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object() noexcept;
  void return_value(const T& value) { this->state_->EmplaceValue(value); }
  void return_value(T&& value) { this->state_->EmplaceValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

// Awaits a task. `Owning` awaiters took over the handle of an rvalue task and may move the result out
// when theirs is the only handle.
template <typename T, bool Owning>
class TaskAwaiter : public ContinuationNode {
 public:
  explicit TaskAwaiter(TaskState<T>* state) noexcept : ContinuationNode(&Invoke), state_(state) {
    if (!Owning && state_) state_->AddRef();
  }
  TaskAwaiter(TaskAwaiter&& other) noexcept
      : ContinuationNode(std::move(other)), state_(std::exchange(other.state_, nullptr)) {}
  TaskAwaiter& operator=(TaskAwaiter&&) = delete;
  ~TaskAwaiter() {
    if (!state_) return;
    if (frame_) SuspendedFrames::Leave(frame_);
    if (IsLinked()) state_->Unlink(this);
    if constexpr (Owning)
      state_->ReleaseHandle();
    else
      state_->Release();
  }

  bool await_ready() noexcept {
    if (!state_) return true;
    state_->MarkObserved();
    return state_->IsDone();
  }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> waiter) noexcept {
    DROMAK_ASSERT_MAIN_THREAD();
    waiter_ = waiter;
    frame_ = FrameStateOf(waiter);
    if (frame_) {
      SetDiscard(&Discard);
      SuspendedFrames::Enter(frame_);
    }
    // Last: when the task is already abandoned, this frame may be torn down inside.
    state_->Link(this);
  }
  T await_resume() {
    if (!state_) {
      if constexpr (std::is_void_v<T>)
        return;
      else
        throw InvalidOperation("The task is empty.");
    }
    if (frame_) SuspendedFrames::Leave(frame_);
    if constexpr (std::is_void_v<T>) {
      state_->Value();
    } else if constexpr (Owning) {
      // Moves only when nobody else can read the result later.
      if constexpr (std::is_copy_constructible_v<T>) {
        if (state_->HandleCount() > 1 || state_->HasContinuations()) return state_->Value();
      }
      return std::move(state_->MutableValue());
    } else {
      static_assert(Owning || std::is_copy_constructible_v<T>,
                    "await a move-only result through an rvalue task");
      return state_->Value();
    }
  }

 private:
  static void Invoke(ContinuationNode* node) noexcept { static_cast<TaskAwaiter*>(node)->waiter_.resume(); }
  // The awaited task can no longer end, so the waiting task frame never resumes: it is torn down.
  static void Discard(ContinuationNode* node) noexcept {
    TaskTeardown::Frame(static_cast<TaskAwaiter*>(node)->frame_);
  }

  TaskState<T>* state_;
  std::coroutine_handle<> waiter_;
  TaskStateBase* frame_ = nullptr;
};

}  // namespace detail

// An awaitable flow. A coroutine returning Task runs at once, up to its first suspension; an exception it
// throws is stored in the task, never thrown to the caller. Any number of coroutines may await it, also
// after it ended; when it ends their continuations run at once, in the order they began awaiting. Dropping
// every handle leaves the coroutine running; its frame is freed when it ends. A coroutine suspended on
// something that can no longer resume it (a completion source that went, a frame loop that quit) is torn
// down instead: its frame is destroyed unresumed and its task stays running for good. Main-thread only.
//
// A default-constructed Task<> counts as completed; a default Task<T> has no result and throws
// InvalidOperation when awaited.
template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using value_type = T;

  Task() noexcept = default;
  Task(const Task& other) noexcept : state_(other.state_) {
    if (state_) state_->AddHandle();
  }
  Task(Task&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Task() {
    if (state_) state_->ReleaseHandle();
  }

  bool IsValid() const noexcept { return state_ != nullptr; }
  TaskStatus Status() const noexcept {
    if (!state_) return std::is_void_v<T> ? TaskStatus::Succeeded : TaskStatus::Failed;
    return state_->Status();
  }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Running; }
  bool IsSucceeded() const noexcept { return Status() == TaskStatus::Succeeded; }
  bool IsFailed() const noexcept { return Status() == TaskStatus::Failed; }
  bool IsCancelled() const noexcept { return Status() == TaskStatus::Cancelled; }

  // The result of a completed task; rethrows its failure or cancellation. Throws InvalidOperation while
  // the task runs.
  decltype(auto) Result() const {
    if (!state_) {
      if constexpr (std::is_void_v<T>)
        return;
      else
        throw InvalidOperation("The task is empty.");
    }
    if (!state_->IsDone()) throw InvalidOperation("The task has not completed yet.");
    state_->MarkObserved();
    return state_->Value();
  }
  // The failure or cancellation of a completed task, else null.
  std::exception_ptr Exception() const noexcept {
    if (!state_ || !state_->IsDone()) return nullptr;
    state_->MarkObserved();
    return state_->Error();
  }

  // Detaches the task on purpose: its failure is reported when it happens.
  void Forget() noexcept {
    if (!state_) return;
    auto* state = std::exchange(state_, nullptr);
    state->MarkForgotten();
    state->ReleaseHandle();
  }

  // Awaiting the answer gives true when this task was cancelled instead of throwing; with a result, the
  // pair's second is then default-constructed. Other failures still throw.
  auto SuppressCancellation() const;
  // The answer ends with OperationCanceled when `token` cancels first; this task runs on, its outcome
  // observed.
  Task AttachExternalCancellation(CancellationToken token) const;

  template <typename U = T>
  static Task FromResult(U&& value) requires(!std::is_void_v<T> && std::constructible_from<T, U&&>);
  static Task FromException(std::exception_ptr error);
  template <typename E>
  requires std::derived_from<std::remove_cvref_t<E>, std::exception>
  static Task FromException(E&& error) {
    return FromException(std::make_exception_ptr(std::forward<E>(error)));
  }
  static Task FromCanceled(CancellationToken token = {});

  detail::TaskAwaiter<T, false> operator co_await() const& noexcept {
    return detail::TaskAwaiter<T, false>(state_);
  }
  detail::TaskAwaiter<T, true> operator co_await() && noexcept {
    return detail::TaskAwaiter<T, true>(std::exchange(state_, nullptr));
  }

 private:
  friend struct detail::TaskAccess;
  // Adopts a handle the caller already counted.
  explicit Task(detail::TaskState<T>* state) noexcept : state_(state) {}

  detail::TaskState<T>* state_ = nullptr;
};

// A completed Task<>.
Task<> CompletedTask();

namespace detail {

struct TaskAccess {
  template <typename T>
  static TaskState<T>* State(const Task<T>& task) noexcept {
    return task.state_;
  }
  // A new handle on `state`.
  template <typename T>
  static Task<T> MakeHandle(TaskState<T>* state) noexcept {
    state->AddHandle();
    return Task<T>(state);
  }
  template <typename T>
  static TaskState<T>* Source(const TaskCompletionSource<T>& source) noexcept {
    return source.state_.get();
  }
};

// Holds no reference to its task: a task that can no longer end (its completion source gone) is freed
// with the callbacks waiting on it.
template <typename T, typename F>
class CallbackNode final : public ContinuationNode {
 public:
  CallbackNode(TaskState<T>* state, F fn)
      : ContinuationNode(&Invoke, &Discard), state_(state), fn_(std::move(fn)) {}
  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* node) noexcept { FramePool::Free(node); }

 private:
  static void Invoke(ContinuationNode* node) noexcept {
    auto* self = static_cast<CallbackNode*>(node);
    try {
      self->fn_(TaskAccess::MakeHandle<T>(self->state_));
    } catch (...) {
      UnobservedTaskFailures::Report(std::current_exception());
    }
    delete self;
  }
  static void Discard(ContinuationNode* node) noexcept { delete static_cast<CallbackNode*>(node); }

  TaskState<T>* state_;
  F fn_;
};

// Calls fn(task) when the (valid) task is done, at once if it already is. Counts as observing it.
template <typename T, typename F>
void WhenDone(const Task<T>& task, F&& fn) {
  auto* state = TaskAccess::State(task);
  state->MarkObserved();
  if (state->IsDone()) {
    fn(task);
    return;
  }
  state->Link(new CallbackNode<T, std::decay_t<F>>(state, std::forward<F>(fn)));
}

// A reference that may complete the state: it counts as a completer.
template <typename T>
class StateRef {
 public:
  StateRef() = default;
  // Adopts a reference.
  explicit StateRef(StandaloneState<T>* state) noexcept : state_(state) {
    if (state_) state_->AddCompleter();
  }
  StateRef(const StateRef& other) noexcept : state_(other.state_) {
    if (state_) {
      state_->AddRef();
      state_->AddCompleter();
    }
  }
  StateRef(StateRef&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  StateRef& operator=(StateRef other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~StateRef() {
    if (!state_) return;
    state_->ReleaseCompleter();
    state_->Release();
  }
  StandaloneState<T>* get() const noexcept { return state_; }
  StandaloneState<T>* operator->() const noexcept { return state_; }

 private:
  StandaloneState<T>* state_ = nullptr;
};

inline Task<bool> SuppressVoidCancellation(Task<> task) {
  try {
    co_await std::move(task);
  } catch (const OperationCanceled&) {
    co_return true;
  }
  co_return false;
}

template <typename T>
Task<std::pair<bool, T>> SuppressCancellationOf(Task<T> task) {
  try {
    T value = co_await std::move(task);
    co_return std::pair<bool, T>(false, std::move(value));
  } catch (const OperationCanceled&) {
    co_return std::pair<bool, T>(true, T{});
  }
}

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  this->state_->AttachFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
  return TaskAccess::MakeHandle<T>(this->state_);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  state_->AttachFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
  return TaskAccess::MakeHandle<void>(state_);
}

}  // namespace detail

template <typename T>
template <typename U>
Task<T> Task<T>::FromResult(U&& value) requires(!std::is_void_v<T> && std::constructible_from<T, U&&>) {
  detail::StateRef<T> state(new detail::StandaloneState<T>());
  state->TrySetResult(std::forward<U>(value));
  return detail::TaskAccess::MakeHandle<T>(state.get());
}

template <typename T>
Task<T> Task<T>::FromException(std::exception_ptr error) {
  detail::StateRef<T> state(new detail::StandaloneState<T>());
  state->TrySetException(std::move(error));
  return detail::TaskAccess::MakeHandle<T>(state.get());
}

template <typename T>
Task<T> Task<T>::FromCanceled(CancellationToken token) {
  detail::StateRef<T> state(new detail::StandaloneState<T>());
  state->TrySetCanceled(token);
  return detail::TaskAccess::MakeHandle<T>(state.get());
}

template <typename T>
auto Task<T>::SuppressCancellation() const {
  if constexpr (std::is_void_v<T>) {
    return detail::SuppressVoidCancellation(*this);
  } else {
    static_assert(std::is_default_constructible_v<T>,
                  "SuppressCancellation needs a default-constructible result");
    return detail::SuppressCancellationOf<T>(*this);
  }
}

template <typename T>
Task<T> Task<T>::AttachExternalCancellation(CancellationToken token) const {
  if (!state_ || !token.CanBeCanceled() || state_->IsDone()) return *this;
  state_->MarkObserved();
  if (token.IsCancellationRequested()) return FromCanceled(token);
  detail::StateRef<T> out(new detail::StandaloneState<T>());
  auto registration = token.Register([out, token] { out->TrySetCanceled(token); });
  detail::WhenDone(*this, [out, registration](const Task& source) mutable {
    registration.Dispose();
    detail::ForwardOutcome(*detail::TaskAccess::State(source), *out.get());
  });
  return detail::TaskAccess::MakeHandle<T>(out.get());
}

}  // namespace engine
