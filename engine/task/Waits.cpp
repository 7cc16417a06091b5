#include "engine/task/Waits.h"

#include <atomic>
#include <memory>
#include <new>
#include <vector>

#include "engine/MainThread.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace detail {

bool WaitCondition::Check() {
  switch (kind) {
    case Kind::NextFrame:
      return Time::frameCount() > count;
    case Kind::Yield:
      return true;
    case Kind::Passes:
      return --count <= 0;
    case Kind::Time:
      return deadline.Reached();
    case Kind::Until:
      return predicate();
    case Kind::While:
      return !predicate();
  }
  return true;
}

// The heap side of a suspended wait: the task pass, the token and the awaiter each hold a reference, so
// whichever goes first leaves the others safe. Nodes are pooled on the main thread, since a loop that
// waits every frame would otherwise allocate every frame.
class WaitEpoch;

class WaitNode final : public CancellationCallbackNode {
 public:
  static WaitNode* Start(WaitCondition&& condition, const CancellationToken& token,
                         std::coroutine_handle<> waiter, TaskStateBase* frame);

  void Retain() noexcept override { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept override {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) Recycle();
  }
  void OnCanceled() override;

  // The awaiter goes away: resumed, or its frame destroyed while waiting.
  void Abandon() noexcept {
    if (waiter_) {
      waiter_ = {};
      if (token_.State()) token_.State()->Unregister(this);
      DropTimer();
    }
    Release();
  }
  const std::exception_ptr& Error() const { return error_; }

  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;

 private:
  WaitNode() = default;
  friend class WaitEpoch;
  bool Poll() noexcept;
  void CancelOnMain() noexcept;
  // A timed wait that ends early leaves its clock's heap now, with the pass's reference.
  void DropTimer() noexcept;
  void Recycle() noexcept;

  std::atomic<int> refs_{0};
  // Pending pass items, listed per player (see WaitEpoch).
  WaitEpoch* epoch_ = nullptr;
  WaitNode* epochPrev_ = nullptr;
  WaitNode* epochNext_ = nullptr;
  WaitCondition condition_;
  CancellationToken token_;
  std::coroutine_handle<> waiter_;
  // The task frame behind waiter_, if it is one.
  TaskStateBase* frame_ = nullptr;
  std::exception_ptr error_;
  // The id of a timed wait's entry in its player's heap; 0 for the other waits and once it is done.
  std::uint64_t timerId_ = 0;
};

namespace {

struct FreeList {
  std::vector<void*> blocks;
};

// Main-thread only; a node freed elsewhere goes back to the heap. Never destroyed: a frame destroyed during
// static destruction may still free its node.
FreeList& Pool() {
  static auto* pool = new FreeList;
  return *pool;
}

constexpr std::size_t kMaxPooled = 4096;

// Under AddressSanitizer a pooled block is poisoned until it is handed out again, so a use of a freed node
// is still reported while the build allocates exactly as the others do.
#if defined(__SANITIZE_ADDRESS__)
void PoisonPooled(void* p) noexcept {
  __asan_poison_memory_region(p, sizeof(WaitNode));
}
void UnpoisonPooled(void* p) noexcept {
  __asan_unpoison_memory_region(p, sizeof(WaitNode));
}
#else
void PoisonPooled(void*) noexcept {}
void UnpoisonPooled(void*) noexcept {}
#endif

}  // namespace

// The pass items of one player's waits. A player drops its pending items unrun when it quits or goes,
// and a pass item holding a node can't release it then: its closure is a bare pointer, so scheduling
// allocates nothing. One sentinel item per player owns the epoch instead; when the player drops it, the
// epoch releases the pass references of every node still listed, so ended waits don't outlive the player,
// and tears down the task frames still waiting: nothing can resume them on that player any more.
class WaitEpoch {
 public:
  explicit WaitEpoch(Player* player) : player_(player) {}
  ~WaitEpoch() {
    Detach();
    // The frames go once the player's passes are empty (its teardown batch), not inside this destructor.
    TaskTeardown::Batch batch;
    while (head_) {
      WaitNode* node = head_;
      Remove(node);
      if (node->waiter_) TaskTeardown::Frame(node->frame_);
      node->Release();
    }
  }

  static WaitEpoch& For(Player& player);

  void Add(WaitNode* node) noexcept {
    node->epoch_ = this;
    node->epochPrev_ = nullptr;
    node->epochNext_ = head_;
    if (head_) head_->epochPrev_ = node;
    head_ = node;
  }
  static void Remove(WaitNode* node) noexcept {
    auto* epoch = std::exchange(node->epoch_, nullptr);
    if (!epoch) return;
    if (node->epochPrev_)
      node->epochPrev_->epochNext_ = node->epochNext_;
    else
      epoch->head_ = node->epochNext_;
    if (node->epochNext_) node->epochNext_->epochPrev_ = node->epochPrev_;
    node->epochPrev_ = node->epochNext_ = nullptr;
  }

 private:
  void Detach() noexcept;
  friend class WaitNode;

  Player* player_;
  WaitNode* head_ = nullptr;
};

namespace {
WaitEpoch* g_epoch = nullptr;
}  // namespace

void WaitEpoch::Detach() noexcept {
  if (g_epoch == this) g_epoch = nullptr;
}

WaitEpoch& WaitEpoch::For(Player& player) {
  if (g_epoch && g_epoch->player_ == &player) return *g_epoch;
  auto epoch = std::make_shared<WaitEpoch>(&player);
  g_epoch = epoch.get();
  // In the last pass of the frame, so waits that ended earlier in the frame are off the list by then. Once
  // nothing is listed the sentinel goes, and the next wait starts a new epoch.
  player.Schedule(PlayerLoopTiming::EndOfFrame, [epoch] {
    if (epoch->head_) return false;
    epoch->Detach();
    return true;
  });
  return *epoch;
}

void* WaitNode::operator new(std::size_t size) {
  auto& pool = Pool();
  if (!pool.blocks.empty()) {
    void* p = pool.blocks.back();
    pool.blocks.pop_back();
    UnpoisonPooled(p);
    return p;
  }
  return ::operator new(size);
}

void WaitNode::operator delete(void* p) noexcept {
  if (MainThread::IsMainThread()) {
    auto& pool = Pool();
    if (pool.blocks.size() < kMaxPooled) {
      try {
        pool.blocks.push_back(p);
        PoisonPooled(p);
        return;
      } catch (...) {
      }
    }
  }
  ::operator delete(p);
}

void WaitNode::Recycle() noexcept {
  delete this;
}

WaitNode* WaitNode::Start(WaitCondition&& condition, const CancellationToken& token,
                          std::coroutine_handle<> waiter, TaskStateBase* frame) {
  auto* player = Player::Current();
  if (!player) throw InvalidOperation("A wait needs a running Player.");
  const auto timing = condition.timing;
  auto* node = new WaitNode();
  node->condition_ = std::move(condition);
  node->token_ = token;
  node->waiter_ = waiter;
  node->frame_ = frame;
  node->refs_.store(2, std::memory_order_relaxed);  // the awaiter and the pass
  // The poll captures only the node pointer, so the pass stores it without allocating. Waits by time go
  // to the player's heap of their clock, so a frame touches only the ones that are due.
  if (node->condition_.kind == WaitCondition::Kind::Time) {
    const Deadline& deadline = node->condition_.deadline;
    node->timerId_ =
        player->ScheduleAt(deadline.Kind(), deadline.DueSeconds(), [node] { return node->Poll(); });
  } else {
    player->Schedule(timing, [node] { return node->Poll(); });
  }
  WaitEpoch::For(*player).Add(node);
  if (token.State() && !token.State()->Register(node)) {
    // Cancelled between the ready check and now (another thread): end in the next pass.
    node->error_ = std::make_exception_ptr(OperationCanceled(token));
    node->condition_.kind = WaitCondition::Kind::Yield;
  }
  return node;
}

bool WaitNode::Poll() noexcept {
  if (!waiter_) {
    timerId_ = 0;
    WaitEpoch::Remove(this);
    Release();
    return true;
  }
  if (!error_) {
    bool done;
    try {
      done = condition_.Check();
    } catch (...) {
      error_ = std::current_exception();
      done = true;
    }
    if (!done) return false;
  }
  if (token_.State()) token_.State()->Unregister(this);
  auto waiter = std::exchange(waiter_, {});
  timerId_ = 0;
  WaitEpoch::Remove(this);
  Release();  // the awaiter still holds the node until it is destroyed
  waiter.resume();
  return true;
}

void WaitNode::OnCanceled() {
  if (MainThread::IsMainThread()) {
    CancelOnMain();
    return;
  }
  // The post owns a reference, so one dropped at quit frees the node too.
  Retain();
  std::shared_ptr<WaitNode> ref(this, [](WaitNode* node) { node->Release(); });
  MainThread::Post([ref] { ref->CancelOnMain(); });
}

void WaitNode::CancelOnMain() noexcept {
  if (!waiter_) return;
  try {
    error_ = std::make_exception_ptr(OperationCanceled(token_));
  } catch (...) {
    error_ = std::current_exception();
  }
  auto waiter = std::exchange(waiter_, {});
  DropTimer();
  waiter.resume();
}

void WaitNode::DropTimer() noexcept {
  // Off the main thread, or once the player let go of its items, the pass finds the node ended instead.
  if (!timerId_ || !epoch_ || !MainThread::IsMainThread()) return;
  if (!epoch_->player_->Unschedule(std::exchange(timerId_, 0))) return;
  WaitEpoch::Remove(this);
  Release();  // the pass's reference; the awaiter still holds its own
}

}  // namespace detail

Wait::Awaiter::Awaiter(Awaiter&& other) noexcept
    : condition_(std::move(other.condition_)),
      token_(std::move(other.token_)),
      node_(std::exchange(other.node_, nullptr)) {}

// Abandons its node once: a second run of the destructor (the frame of a suspended flow destroyed twice at
// teardown) finds no node left to release, instead of releasing a node another wait may own by then.
Wait::Awaiter::~Awaiter() {
  if (auto* node = std::exchange(node_, nullptr)) node->Abandon();
}

void Wait::Awaiter::Suspend(std::coroutine_handle<> waiter, detail::TaskStateBase* frame) {
  DROMAK_ASSERT_MAIN_THREAD();
  node_ = detail::WaitNode::Start(std::move(condition_), token_, waiter, frame);
}

void Wait::Awaiter::await_resume() const {
  if (!node_) {
    // Ready at once: the token was already cancelled.
    throw OperationCanceled(token_);
  }
  if (node_->Error()) std::rethrow_exception(node_->Error());
}

namespace {

Task<> RunWait(Wait wait) {
  co_await std::move(wait);
}

detail::WaitCondition Condition(detail::WaitCondition::Kind kind, PlayerLoopTiming timing) {
  detail::WaitCondition c;
  c.kind = kind;
  c.timing = timing;
  return c;
}

}  // namespace

Task<> Wait::AsTask() && {
  return RunWait(std::move(*this));
}

Wait NextFrame(CancellationToken token) {
  auto c = Condition(detail::WaitCondition::Kind::NextFrame, PlayerLoopTiming::Update);
  c.count = Time::frameCount();
  return Wait(std::move(c), std::move(token));
}

Wait Yield(PlayerLoopTiming timing, CancellationToken token) {
  return Wait(Condition(detail::WaitCondition::Kind::Yield, timing), std::move(token));
}

Wait Yield(CancellationToken token) {
  return Yield(PlayerLoopTiming::Update, std::move(token));
}

Wait PostLateUpdate(CancellationToken token) {
  return Yield(PlayerLoopTiming::PostLateUpdate, std::move(token));
}

Wait EndOfFrame(CancellationToken token) {
  return Yield(PlayerLoopTiming::EndOfFrame, std::move(token));
}

Wait DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
  auto c = Condition(detail::WaitCondition::Kind::Passes, timing);
  c.count = frames;
  return Wait(std::move(c), std::move(token));
}

Wait DelayFrame(int frames, CancellationToken token) {
  return DelayFrame(frames, PlayerLoopTiming::Update, std::move(token));
}

Wait Delay(WaitDuration duration, TimeKind kind, CancellationToken token) {
  auto c = Condition(detail::WaitCondition::Kind::Time, PlayerLoopTiming::Update);
  c.deadline = detail::Deadline(duration.Ticks(), kind);
  return Wait(std::move(c), std::move(token));
}

Wait Delay(WaitDuration duration, CancellationToken token) {
  return Delay(duration, TimeKind::Scaled, std::move(token));
}

Wait WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
  auto c = Condition(detail::WaitCondition::Kind::Until, timing);
  c.predicate = std::move(predicate);
  return Wait(std::move(c), std::move(token));
}

Wait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  return WaitUntil(std::move(predicate), PlayerLoopTiming::Update, std::move(token));
}

Wait WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
  auto c = Condition(detail::WaitCondition::Kind::While, timing);
  c.predicate = std::move(predicate);
  return Wait(std::move(c), std::move(token));
}

Wait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  return WaitWhile(std::move(predicate), PlayerLoopTiming::Update, std::move(token));
}

}  // namespace engine
