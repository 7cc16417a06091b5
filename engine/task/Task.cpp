#include "engine/task/Task.h"

#include <memory>
#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Player.h"

namespace engine {

namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

UnobservedTaskFailures::Handler& CurrentHandler() {
  static UnobservedTaskFailures::Handler handler;
  return handler;
}

}  // namespace

UnobservedTaskFailures::Handler UnobservedTaskFailures::SetHandler(Handler handler) {
  std::lock_guard lock(HandlerMutex());
  return std::exchange(CurrentHandler(), std::move(handler));
}

void UnobservedTaskFailures::LogFailure(std::exception_ptr error) {
  Log::Error("[Task] Unobserved task failure: " + ExceptionFullText(error));
}

void UnobservedTaskFailures::Report(std::exception_ptr error) noexcept {
  Handler handler;
  {
    std::lock_guard lock(HandlerMutex());
    handler = CurrentHandler();
  }
  try {
    if (handler)
      handler(error);
    else
      LogFailure(error);
  } catch (...) {
    try {
      Log::Error(
          "[Task] The unobserved failure handler threw: " + ExceptionFullText(std::current_exception()) +
          "; the failure was: " + ExceptionFullText(error));
    } catch (...) {
    }
  }
}

Task<> CompletedTask() {
  // One shared completed state; the extra reference keeps it forever.
  static detail::StandaloneState<void>* const state = [] {
    auto* s = new detail::StandaloneState<void>();
    s->TrySetResult();
    return s;
  }();
  return detail::TaskAccess::MakeHandle<void>(state);
}

namespace detail {

bool IsCancellation(const std::exception_ptr& error) noexcept {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

TaskStateBase::~TaskStateBase() {
  while (head_) {
    ContinuationNode* node = head_;
    Unlink(node);
    if (node->discard_) node->discard_(node);
  }
}

TaskStatus TaskStateBase::Status() const noexcept {
  switch (Phase()) {
    case TaskPhase::Running:
    case TaskPhase::Completing:
      return TaskStatus::Running;
    case TaskPhase::Succeeded:
      return TaskStatus::Succeeded;
    case TaskPhase::Failed:
      return TaskStatus::Failed;
    case TaskPhase::Cancelled:
      return TaskStatus::Cancelled;
  }
  return TaskStatus::Running;
}

void TaskStateBase::ReleaseHandle() noexcept {
  if (handles_.fetch_sub(1, std::memory_order_acq_rel) == 1 && Phase() == TaskPhase::Failed && !observed_)
    Report();
  Release();
}

void TaskStateBase::MarkForgotten() noexcept {
  forgotten_ = true;
  if (Phase() == TaskPhase::Failed && !observed_) Report();
}

void TaskStateBase::ReportIfUnobserved() noexcept {
  if (Phase() == TaskPhase::Failed && !observed_) Report();
}

void TaskStateBase::Report() noexcept {
  if (reported_) return;
  reported_ = true;
  UnobservedTaskFailures::Report(error_);
}

void TaskStateBase::ReleaseCompleter() noexcept {
  if (completers_.fetch_sub(1, std::memory_order_acq_rel) != 1 || Phase() != TaskPhase::Running) return;
  if (MainThread::IsMainThread()) {
    TaskTeardown::Abandoned(this);
    return;
  }
  AddRef();
  try {
    std::shared_ptr<TaskStateBase> ref(this, [](TaskStateBase* state) { state->Release(); });
    MainThread::Post([ref] { TaskTeardown::Abandoned(ref.get()); });
  } catch (...) {
  }
}

void TaskStateBase::Abandon() noexcept {
  if (abandoned_ || Phase() != TaskPhase::Running) return;
  abandoned_ = true;
  // From the head each time: a discard step may unlink other nodes.
  for (ContinuationNode* node = head_; node;) {
    if (!node->discard_) {
      node = node->next_;
      continue;
    }
    Unlink(node);
    node->discard_(node);
    node = head_;
  }
}

void TaskStateBase::Link(ContinuationNode* node) noexcept {
  if (abandoned_ && node->discard_) {
    node->discard_(node);
    return;
  }
  node->owner_ = this;
  node->prev_ = tail_;
  node->next_ = nullptr;
  if (tail_)
    tail_->next_ = node;
  else
    head_ = node;
  tail_ = node;
}

void TaskStateBase::Unlink(ContinuationNode* node) noexcept {
  if (node->owner_ != this) return;
  if (node->prev_)
    node->prev_->next_ = node->next_;
  else
    head_ = node->next_;
  if (node->next_)
    node->next_->prev_ = node->prev_;
  else
    tail_ = node->prev_;
  node->prev_ = node->next_ = nullptr;
  node->owner_ = nullptr;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) noexcept {
  if (!TryClaim()) return false;
  if (!error) error = std::make_exception_ptr(ArgumentError("The failure of a task can't be empty."));
  error_ = std::move(error);
  Finish();
  return true;
}

bool TaskStateBase::TrySetCanceled(const CancellationToken& token) noexcept {
  if (Phase() != TaskPhase::Running) return false;
  std::exception_ptr error;
  try {
    error = std::make_exception_ptr(OperationCanceled(token));
  } catch (...) {
    error = std::current_exception();
  }
  return TrySetException(std::move(error));
}

void TaskStateBase::Finish() noexcept {
  const TaskPhase outcome =
      !error_ ? TaskPhase::Succeeded : (IsCancellation(error_) ? TaskPhase::Cancelled : TaskPhase::Failed);
  phase_.store(outcome, std::memory_order_release);
  if (MainThread::IsMainThread()) {
    // A continuation may drop the last reference to this state (a flow that replaces the completion source
    // it was waiting on): the state stays alive until its continuations have run.
    AddRef();
    OnFinishedMain();
    Release();
    return;
  }
  // The post owns a reference, so one dropped at quit frees the state too.
  AddRef();
  try {
    std::shared_ptr<TaskStateBase> ref(this, [](TaskStateBase* state) { state->Release(); });
    MainThread::Post([ref] { ref->OnFinishedMain(); });
  } catch (...) {
  }
}

void TaskStateBase::OnFinishedMain() noexcept {
  // One at a time: a continuation may unlink others (a destroyed routine frame).
  while (head_) {
    ContinuationNode* node = head_;
    Unlink(node);
    node->invoke_(node);
  }
  // "No handle left" needs a handle to have existed: a completion source may fail before its task is taken.
  const bool abandoned = HandleCount() == 0 && hadHandle_.load(std::memory_order_relaxed);
  if (Phase() == TaskPhase::Failed && !observed_ && (forgotten_ || abandoned)) Report();
}

namespace {

struct TeardownStep {
  TaskStateBase* state;
  bool frame;
};

struct TeardownQueue {
  std::vector<TeardownStep> steps;
  int batches = 0;
  bool draining = false;
};

// Main-thread only. Never destroyed: frames may be torn down during static destruction.
TeardownQueue& Queue() {
  static auto* queue = new TeardownQueue;
  return *queue;
}

}  // namespace

void TaskTeardown::Frame(TaskStateBase* frameState) noexcept {
  if (frameState) Schedule(frameState, true);
}

void TaskTeardown::Abandoned(TaskStateBase* state) noexcept {
  Schedule(state, false);
}

void TaskTeardown::Schedule(TaskStateBase* state, bool frame) noexcept {
  DROMAK_ASSERT_MAIN_THREAD();
  auto& queue = Queue();
  // Each step holds a reference until it has run.
  state->AddRef();
  try {
    queue.steps.push_back({state, frame});
  } catch (...) {
    // Out of memory: the flow stays suspended, as if nothing could tear it down.
    state->Release();
    return;
  }
  if (queue.batches == 0) Drain();
}

void TaskTeardown::Drain() noexcept {
  auto& queue = Queue();
  if (queue.draining) return;
  queue.draining = true;
  // In order, so a flow's frame goes before the flows that wait on it are looked at.
  for (std::size_t i = 0; i < queue.steps.size(); ++i) {
    const TeardownStep step = queue.steps[i];
    if (step.frame) {
      if (auto frame = std::exchange(step.state->frame_, {})) {
        // Runs the locals' destructors; what they release may schedule more steps.
        frame.destroy();
        step.state->ReleaseCompleter();
        step.state->Release();  // the frame's own reference
      }
    } else {
      step.state->Abandon();
    }
    step.state->Release();
  }
  queue.steps.clear();
  queue.draining = false;
}

SuspendedFrames::~SuspendedFrames() {
  while (head_) Leave(head_);
}

void SuspendedFrames::Enter(TaskStateBase* frame) noexcept {
  DROMAK_ASSERT_MAIN_THREAD();
  Player* player = Player::Current();
  if (!player || frame->suspendedIn_) return;
  SuspendedFrames& frames = player->SuspendedTaskFrames();
  frame->suspendedIn_ = &frames;
  frame->suspendedPrev_ = nullptr;
  frame->suspendedNext_ = frames.head_;
  if (frames.head_) frames.head_->suspendedPrev_ = frame;
  frames.head_ = frame;
}

void SuspendedFrames::Leave(TaskStateBase* frame) noexcept {
  SuspendedFrames* frames = frame->suspendedIn_;
  if (!frames) return;
  if (frame->suspendedPrev_)
    frame->suspendedPrev_->suspendedNext_ = frame->suspendedNext_;
  else
    frames->head_ = frame->suspendedNext_;
  if (frame->suspendedNext_) frame->suspendedNext_->suspendedPrev_ = frame->suspendedPrev_;
  frame->suspendedIn_ = nullptr;
  frame->suspendedPrev_ = frame->suspendedNext_ = nullptr;
}

bool SuspendedFrames::TearDownAll() noexcept {
  if (!head_) return false;
  // Scheduling only: the list stays as it is until the batch ends and the frames go (each leaves it).
  TaskTeardown::Batch batch;
  for (TaskStateBase* frame = head_; frame; frame = frame->suspendedNext_) TaskTeardown::Frame(frame);
  return true;
}

TaskTeardown::Batch::Batch() noexcept {
  ++Queue().batches;
}

TaskTeardown::Batch::~Batch() {
  auto& queue = Queue();
  if (--queue.batches == 0) Drain();
}

}  // namespace detail

}  // namespace engine
