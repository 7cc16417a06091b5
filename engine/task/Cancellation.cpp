/*
 * Implements cooperative cancellation: a shared state keeps a doubly linked list of callback nodes
 * and runs them once when it is cancelled. Sources, tokens and registrations are thin handles on
 * that state, and linking puts a node in the parent's list that cancels the child. Under the
 * state's mutex a node moves from Idle to Linked and then to Done, by way of Running if its
 * callback is invoked; that phase decides who wins when unregistering races with cancelling.
 * Callbacks, and the dropping of what they capture, run outside the mutex, so they may call back
 * into the same state.
 */
#include "engine/task/Cancellation.h"

#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/task/Task.h"

namespace engine {

namespace {

// A callback registered through CancellationToken::Register.
class FunctionNode final : public detail::CancellationCallbackNode {
 public:
  explicit FunctionNode(std::function<void()> fn) : fn_(std::move(fn)) {}
  // A callback runs at most once; it is released as soon as it has run.
  void OnCanceled() override {
    std::function<void()> fn = std::move(fn_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; a second
    // call then finds nothing to run.
    fn_ = nullptr;
    if (fn) fn();
  }
  void OnUnlinked() noexcept override { fn_ = nullptr; }
  static void* operator new(std::size_t size) { return detail::FramePool::Allocate(size); }
  static void operator delete(void* node) noexcept { detail::FramePool::Free(node); }
  void Retain() noexcept override { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept override {
    // The acquire-release order makes writes by other holders visible to the thread that deletes
    // the node.
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 private:
  std::function<void()> fn_;
  // Starts at 1 for the creator, who must hand that reference to a registration or parent link, or
  // release it.
  std::atomic<int> refs_{1};
};

// Cancels a linked source when its parent cancels. Holds the child weakly: the child unlinks itself when it
// is disposed or destroyed.
class LinkNode final : public detail::CancellationCallbackNode {
 public:
  explicit LinkNode(std::weak_ptr<detail::CancellationState> child) : child_(std::move(child)) {}
  void OnCanceled() override {
    // The locked pointer keeps the child alive until its Cancel() returns; a child already gone is
    // skipped.
    if (auto child = child_.lock()) child->Cancel();
  }
  static void* operator new(std::size_t size) { return detail::FramePool::Allocate(size); }
  static void operator delete(void* node) noexcept { detail::FramePool::Free(node); }
  void Retain() noexcept override { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept override {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 private:
  std::weak_ptr<detail::CancellationState> child_;
  std::atomic<int> refs_{1};
};

}  // namespace

namespace detail {

CancellationState::~CancellationState() {
  UnlinkParents(std::move(parents_));
  for (auto* node = head_; node;) {
    // Read before Release(), which may delete the node.
    auto* next = node->next_;
    node->phase_ = CancellationCallbackNode::Phase::Done;
    node->OnUnlinked();
    node->Release();
    node = next;
  }
}

bool CancellationState::Register(CancellationCallbackNode* node) {
  std::lock_guard lock(mutex_);
  // Checked under the same mutex that Cancel() sets the flag in: a node is either linked in time
  // to be drained, or refused so that the caller can act on it. None falls in between.
  if (cancelled_.load(std::memory_order_relaxed)) return false;
  // A disposed source never cancels: the callback would never run.
  if (disposed_) return true;
  node->Retain();
  node->phase_ = CancellationCallbackNode::Phase::Linked;
  node->prev_ = tail_;
  node->next_ = nullptr;
  if (tail_)
    tail_->next_ = node;
  else
    head_ = node;
  tail_ = node;
  return true;
}

void CancellationState::Unregister(CancellationCallbackNode* node) noexcept {
  {
    std::lock_guard lock(mutex_);
    // Idle was never linked, Running belongs to Cancel(), Done is already out. Returning here
    // makes repeated calls harmless and keeps the list's reference from being released twice.
    if (node->phase_ != CancellationCallbackNode::Phase::Linked) return;
    if (node->prev_)
      node->prev_->next_ = node->next_;
    else
      head_ = node->next_;
    if (node->next_)
      node->next_->prev_ = node->prev_;
    else
      tail_ = node->prev_;
    node->prev_ = node->next_ = nullptr;
    node->phase_ = CancellationCallbackNode::Phase::Done;
  }
  node->OnUnlinked();
  node->Release();
}

Task<> CancellationState::UnregisterAsync(CancellationCallbackNode* node) {
  std::unique_lock lock(mutex_);
  if (node->phase_ == CancellationCallbackNode::Phase::Running) {
    // Callers that ask during the same invocation share one waiter.
    if (!node->idleWaiter_) {
      // The running invocation completes it.
      node->idleWaiter_ = new StandaloneState<void>();
      node->idleWaiter_->AddCompleter();
    }
    return TaskAccess::MakeHandle<void>(node->idleWaiter_);
  }
  // Unregister() locks this mutex again, and std::mutex is not recursive.
  lock.unlock();
  Unregister(node);
  return CompletedTask();
}

void CancellationState::Cancel() {
  {
    std::lock_guard lock(mutex_);
    // A second caller returns at once, even while the first is still running callbacks.
    if (cancelled_.load(std::memory_order_relaxed) || disposed_) return;
    cancelled_.store(true, std::memory_order_release);
    ++timerGeneration_;
  }
  // Callbacks may drop the last outside reference to this state.
  auto self = shared_from_this();
  std::exception_ptr first;
  for (;;) {
    CancellationCallbackNode* node;
    {
      std::lock_guard lock(mutex_);
      node = tail_;
      if (!node) break;
      // Nodes are popped one at a time from the tail, so a callback can still unregister those
      // waiting. With A, B, C registered in that order, C runs first; if it disposes A's
      // registration, only B is left to run.
      tail_ = node->prev_;
      if (tail_)
        tail_->next_ = nullptr;
      else
        head_ = nullptr;
      node->prev_ = node->next_ = nullptr;
      node->phase_ = CancellationCallbackNode::Phase::Running;
    }
    // The list's reference now belongs to this invocation.
    try {
      node->OnCanceled();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
    TaskState<void>* idle;
    {
      std::lock_guard lock(mutex_);
      node->phase_ = CancellationCallbackNode::Phase::Done;
      // Taken in the same locked step that ends Running, so no waiter can be attached after this
      // and be left uncompleted.
      idle = std::exchange(node->idleWaiter_, nullptr);
    }
    if (idle) {
      idle->TrySetResult();
      idle->ReleaseCompleter();
      idle->Release();
    }
    node->Release();
  }
  if (first) std::rethrow_exception(first);
}

void CancellationState::CancelAfter(std::int64_t ticks, TimeKind kind) {
  if (MainThread::IsMainThread()) {
    ArmTimer(ticks, kind);
    return;
  }
  // The deadline is built when the posted call runs, so time spent in the queue is not part of the
  // delay.
  MainThread::Post([self = shared_from_this(), ticks, kind] { self->ArmTimer(ticks, kind); });
}

void CancellationState::ArmTimer(std::int64_t ticks, TimeKind kind) {
  auto* player = Player::Current();
  if (!player) throw InvalidOperation("CancelAfter needs a running Player.");
  std::uint64_t generation;
  {
    std::lock_guard lock(mutex_);
    if (disposed_ || cancelled_.load(std::memory_order_relaxed)) return;
    // Each arming gets its own number. From 0, a first call captures 1 and a second makes it 2;
    // when the first timer comes due it sees 2, not 1, and ends without cancelling.
    generation = ++timerGeneration_;
  }
  // In the player's heap of timed waits: touched only once due. A timer replaced by a later one, or
  // stopped by Dispose, answers done when it comes due.
  const Deadline deadline(ticks, kind);
  player->ScheduleAt(deadline.Kind(), deadline.DueSeconds(),
                   [self = shared_from_this(), generation, deadline] {
                     {
                       // The lock ends with this block because Cancel() takes the same mutex.
                       std::lock_guard lock(self->mutex_);
                       if (self->timerGeneration_ != generation) return true;
                     }
                     if (!deadline.Reached()) return false;
                     self->Cancel();
                     return true;
                   });
}

void CancellationState::Dispose() {
  std::vector<CancellationCallbackNode*> dropped;
  ParentLinks parents;
  {
    std::lock_guard lock(mutex_);
    if (disposed_) return;
    disposed_ = true;
    ++timerGeneration_;
    // Callbacks of a cancellation in progress still run.
    if (!cancelled_.load(std::memory_order_relaxed)) {
      // Collected before unlinking, since the next loop clears the next_ pointers this walk
      // follows.
      for (auto* node = head_; node; node = node->next_) dropped.push_back(node);
      for (auto* node : dropped) {
        node->prev_ = node->next_ = nullptr;
        node->phase_ = CancellationCallbackNode::Phase::Done;
      }
      head_ = tail_ = nullptr;
    }
    parents.swap(parents_);
  }
  for (auto* node : dropped) {
    node->OnUnlinked();
    node->Release();
  }
  // Called after this mutex is released, so the parent's mutex is never taken while holding it.
  UnlinkParents(std::move(parents));
}

bool CancellationState::IsDisposed() const {
  std::lock_guard lock(mutex_);
  return disposed_;
}

bool CancellationState::LinkTo(const std::shared_ptr<CancellationState>& parent) {
  if (!parent) return true;
  // The first reference belongs to the parents_ entry; the parent's list adds its own. The count
  // goes 1, 2 on Register, 1 on Unregister, 0 in UnlinkParents.
  auto* node = new LinkNode(weak_from_this());
  if (!parent->Register(node)) {
    // A refused node was not retained by the parent, so this deletes it.
    node->Release();
    Cancel();
    return false;
  }
  std::lock_guard lock(mutex_);
  parents_.push_back({parent, node});
  return true;
}

void CancellationState::UnlinkParents(ParentLinks parents) noexcept {
  for (auto& link : parents) {
    if (auto parent = link.parent.lock()) parent->Unregister(link.node);
    link.node->Release();
  }
}

}  // namespace detail

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled(*this);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  auto* node = new FunctionNode(std::move(callback));
  if (state_->Register(node)) return CancellationTokenRegistration(state_, node);
  // Releases the node even when the callback throws; the exception then reaches the caller of
  // Register().
  struct Drop {
    FunctionNode* node;
    ~Drop() { node->Release(); }
  } drop{node};
  node->OnCanceled();
  return {};
}

CancellationTokenRegistration::CancellationTokenRegistration(const CancellationTokenRegistration& other)
    : state_(other.state_), node_(other.node_) {
  if (node_) node_->Retain();
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), node_(std::exchange(other.node_, nullptr)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration other) noexcept {
  // The old node leaves in the by-value parameter and is released when that is destroyed, which
  // also covers self-assignment.
  std::swap(state_, other.state_);
  std::swap(node_, other.node_);
  return *this;
}

CancellationTokenRegistration::~CancellationTokenRegistration() {
  // Gives up only this handle's reference; the callback stays registered through the list's own.
  if (node_) node_->Release();
}

void CancellationTokenRegistration::Dispose() {
  if (!node_) return;
  if (auto state = state_.lock()) state->Unregister(node_);
}

Task<> CancellationTokenRegistration::DisposeAsync() {
  if (!node_) return CompletedTask();
  auto state = state_.lock();
  // Cancel() holds a strong reference while callbacks run, so an expired state means no invocation
  // is in progress.
  if (!state) return CompletedTask();
  return state->UnregisterAsync(node_);
}

// The state comes from the frame pool: linked sources are made and dropped around many waits.
CancellationTokenSource::CancellationTokenSource()
    : state_(std::allocate_shared<detail::CancellationState>(
          detail::FramePoolAllocator<detail::CancellationState>())) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
  return LinkedTo(tokens.data(), tokens.size());
}

CancellationTokenSource CancellationTokenSource::LinkedTo(const CancellationToken* tokens, std::size_t count) {
  CancellationTokenSource source;
  // A parent already cancelled cancels the source at once; the rest are not linked.
  for (std::size_t i = 0; i < count; ++i)
    if (!source.state_->LinkTo(tokens[i].State())) break;
  return source;
}

}  // namespace engine
