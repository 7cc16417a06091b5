/*
 * Drives the engine frame by frame. Run calls StartRun and then RunTurn until quitting is done;
 * RunTurn wraps one RunFrame with boot counting and pacing. RunFrame advances the clock in
 * BeginFrame, delivers queued platform events, runs the hooks and task passes in a fixed stage
 * order, and ends in RunQuitSequence once a quit is requested. Plain polls and timed waits draw
 * from one sequence counter, by which RunPass merges them. The current player and stage are
 * file-level globals; scheduling expects the main thread, while platform events are queued under a
 * mutex.
 */
#include "engine/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/TimeSource.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneWorld.h"
#include "engine/task/Task.h"

namespace engine {

namespace {

// Set by the constructor and put back to the previous player by the destructor; null when there is
// none.
Player* g_current = nullptr;
FrameStage g_stage = FrameStage::None;

// Comparisons of accumulated seconds allow for the rounding of summed doubles.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

const char* FrameStageName(FrameStage stage) {
  switch (stage) {
    case FrameStage::None:
      return "None";
    case FrameStage::Begin:
      return "Begin";
    case FrameStage::PlatformEvents:
      return "PlatformEvents";
    case FrameStage::FixedUpdate:
      return "FixedUpdate";
    case FrameStage::Update:
      return "Update";
    case FrameStage::TaskUpdate:
      return "TaskUpdate";
    case FrameStage::LateUpdate:
      return "LateUpdate";
    case FrameStage::TaskPostLateUpdate:
      return "TaskPostLateUpdate";
    case FrameStage::Destroy:
      return "Destroy";
    case FrameStage::Layout:
      return "Layout";
    case FrameStage::TaskEndOfFrame:
      return "TaskEndOfFrame";
    case FrameStage::Render:
      return "Render";
    case FrameStage::Quit:
      return "Quit";
  }
  // Reached only by a value outside the listed stages.
  return "?";
}

// Takes an exception_ptr so a catch (...) block can pass on whatever was thrown. The callers carry
// on afterwards, so a failing hook costs one log entry, not the frame.
void LogHookFailure(const char* where, std::exception_ptr error) {
  Log::Error(std::string("[Player] ") + where + " failed: " + ExceptionFullText(error));
}

// --- Application lifecycle, kept by the current player ---

Event<bool> Application::FocusChanged;
Event<bool> Application::Paused;
Event<> Application::Quitting;

// With no current player the application counts as focused, not paused and not quitting, and Quit
// and HoldQuit do nothing.
bool Application::IsFocused() {
  return g_current ? g_current->IsFocused() : true;
}
bool Application::IsPaused() {
  return g_current ? g_current->IsPaused() : false;
}
bool Application::IsQuitting() {
  return g_current && g_current->IsQuitting();
}
void Application::Quit(int exitCode) {
  if (g_current) g_current->RequestQuit(exitCode);
}
void Application::HoldQuit(std::function<bool()> done, double longestSeconds, std::function<void()> gaveUp) {
  if (g_current) g_current->HoldQuit(std::move(done), TimeSpan::FromSeconds(longestSeconds), std::move(gaveUp));
}

// --- Player ---

Player::Player(Options options)
    : options_(options), suspendedFrames_(std::make_unique<detail::SuspendedFrames>()) {
  // A rate of zero or less falls back to 60 for the nominal step, though StartRun then turns
  // pacing off.
  const double rate = options_.targetFrameRate > 0 ? options_.targetFrameRate : 60.0;
  nominalStepTicks_ = std::max<std::int64_t>(1, std::llround(TicksPerSecond / rate));
  // Players can nest: the one that was current is remembered and becomes current again when this
  // one is destroyed.
  previous_ = g_current;
  g_current = this;
  Time::Reset();
  g_stage = FrameStage::None;
  MainThread::CaptureCurrentThread();
  // Created before anyone else adds hooks, so components tick ahead of other update hooks.
  scenes_ = std::make_unique<SceneWorld>(*this);
}

Player::~Player() {
  // Objects go first, while this player is still current for code their destructors run.
  scenes_.reset();
  // Must come before the globals change hands, since destructors of dropped work may still look
  // for the current player.
  DropPendingWork();
  // If a newer player is current, the clock, stage and pointer belong to it and stay untouched.
  if (g_current == this) {
    g_current = previous_;
    Time::Reset();
    g_stage = FrameStage::None;
  }
}

Player* Player::Current() {
  return g_current;
}

FrameStage Player::CurrentStage() {
  return g_stage;
}

void Player::SetStage(FrameStage stage) {
  g_stage = stage;
}

void Player::AddStartupHook(StartupHook when, std::function<void()> fn) {
  startupHooks_[static_cast<std::size_t>(when)].push_back(std::move(fn));
}

void Player::SetBootScene(std::function<void()> build) {
  bootScene_ = std::move(build);
}

void Player::Boot() {
  if (booted_) return;
  // Set before the hooks run, so a hook that reaches Boot or RunFrame does not start the boot
  // again.
  booted_ = true;
  auto runHooks = [this](StartupHook when) {
    for (auto& fn : startupHooks_[static_cast<std::size_t>(when)]) {
      try {
        fn();
      } catch (...) {
        LogHookFailure("Start-up hook", std::current_exception());
      }
    }
  };
  runHooks(StartupHook::SubsystemRegistration);
  runHooks(StartupHook::AfterAssembliesLoaded);
  runHooks(StartupHook::BeforeSplashScreen);
  runHooks(StartupHook::BeforeSceneLoad);
  // The AfterSceneLoad hooks run whether the build succeeded, threw or was never set.
  if (bootScene_) {
    try {
      bootScene_();
    } catch (...) {
      LogHookFailure("Boot scene", std::current_exception());
    }
  }
  runHooks(StartupHook::AfterSceneLoad);
}

// The poll is called once per pass until it returns true. Its sequence number fixes its place
// among all waiting work, including timed waits.
void Player::Schedule(PlayerLoopTiming timing, std::function<bool()> poll) {
  DROMAK_ASSERT_MAIN_THREAD();
  passes_[static_cast<std::size_t>(timing)].items.push_back({nextSequence_++, std::move(poll)});
}

// Wraps the function in a poll that reports done after its first call, so it runs once.
void Player::Post(PlayerLoopTiming timing, std::function<void()> fn) {
  Schedule(timing, [fn = std::move(fn)] {
    fn();
    return true;
  });
}

std::size_t Player::PendingCount(PlayerLoopTiming timing) const {
  std::size_t count = passes_[static_cast<std::size_t>(timing)].items.size();
  // Timed waits run in the Update pass, so they are counted there whether or not they are due yet.
  if (timing == PlayerLoopTiming::Update) {
    for (const auto& heap : timed_) count += heap.size();
    count += dueTimed_.size();
  }
  return count;
}

// Realtime reads the time source at the moment of the call, so it moves within a frame; the
// Unscaled ticks are advanced by BeginFrame.
double Player::ClockSeconds(TimeKind kind) {
  switch (kind) {
    case TimeKind::Scaled:
      return Time::timeAsDouble();
    case TimeKind::Unscaled:
      return static_cast<double>(Time::unscaledTimeTicks()) / TicksPerSecond;
    case TimeKind::Realtime:
      return static_cast<double>(TimeSource::Get().MonotonicTicks()) / TicksPerSecond;
  }
  return 0;
}

// --- Timed waits ---

namespace {

// Equal due times fall back to the sequence number, which is unique, so the heap order is strict
// and the earlier scheduled wait wins.
bool EarlierTimed(double dueA, std::uint64_t sequenceA, double dueB, std::uint64_t sequenceB) {
  return dueA < dueB || (dueA == dueB && sequenceA < sequenceB);
}

}  // namespace

// Puts the poll in the heap of its clock and returns an id for Unschedule. From its due time on,
// the poll runs in each Update pass until it returns true, so reaching the due time does not by
// itself finish the wait.
std::uint64_t Player::ScheduleAt(TimeKind kind, double dueSeconds, std::function<bool()> poll) {
  DROMAK_ASSERT_MAIN_THREAD();
  // A NaN would break the heap's order; such a wait is due at once and its poll decides.
  if (std::isnan(dueSeconds)) dueSeconds = -std::numeric_limits<double>::infinity();
  std::uint32_t slot;
  // Slots are reused, and the generation tells the uses apart, so an id kept from a finished wait
  // does not cancel the slot's next owner.
  if (!freeTimedSlots_.empty()) {
    slot = freeTimedSlots_.back();
    freeTimedSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(timedSlots_.size());
    timedSlots_.push_back({kFree, 0, 0});
  }
  TimedSlot& entry = timedSlots_[slot];
  // Skipping generation 0 on wrap-around keeps an id from ever being 0.
  if (++entry.generation == 0) entry.generation = 1;
  entry.clock = static_cast<std::uint8_t>(kind);
  // Generation in the high half, slot in the low half: generation 2 of slot 5 gives
  // 0x0000000200000005.
  const std::uint64_t id = (static_cast<std::uint64_t>(entry.generation) << 32) | slot;
  PushTimed(entry.clock, TimedItem{dueSeconds, nextSequence_++, slot, std::move(poll)});
  return id;
}

// Returns true only if the wait was still in a heap. A finished wait, an outdated id or a poll
// taken out for the current pass gives false, and that poll goes on as usual.
bool Player::Unschedule(std::uint64_t id) {
  DROMAK_ASSERT_MAIN_THREAD();
  const auto slot = static_cast<std::uint32_t>(id & 0xFFFFFFFFu);
  if (slot >= timedSlots_.size()) return false;
  // A copy, because the position in the slot table changes while the heap is repaired below.
  const TimedSlot entry = timedSlots_[slot];
  if (entry.generation != static_cast<std::uint32_t>(id >> 32) || entry.position >= kRunning) return false;
  TimedHeap& heap = timed_[entry.clock];
  // Out of the heap before its closure goes: the closure's destructor may schedule or unschedule.
  TimedItem removed = std::move(heap[entry.position]);
  TimedItem last = std::move(heap.back());
  heap.pop_back();
  // The last item fills the gap. It may come from another branch and so belong lower or higher
  // than the gap, hence a sift both ways; if it went down, the sift up stops at once.
  if (entry.position < heap.size()) {
    const std::uint32_t moved = last.slot;
    PlaceTimed(heap, entry.position, std::move(last));
    SiftDown(heap, entry.position);
    SiftUp(heap, timedSlots_[moved].position);
  }
  // The slot is released before the removed closure is destroyed at the end of the function, so
  // its destructor finds consistent tables.
  timedSlots_[slot].position = kFree;
  freeTimedSlots_.push_back(slot);
  return true;
}

// Keeps the rule Unschedule relies on: a waiting item's slot holds its current index in the heap.
// Moving an item within a heap by any other way would break cancelling.
void Player::PlaceTimed(TimedHeap& heap, std::size_t at, TimedItem&& item) {
  timedSlots_[item.slot].position = static_cast<std::uint32_t>(at);
  heap[at] = std::move(item);
}

// Lifts the item out and moves later parents down into the gap until its place is found, so each
// step is one move and not a swap. Index 5 has parent 2, and 2 has parent 0.
void Player::SiftUp(TimedHeap& heap, std::size_t at) {
  if (at >= heap.size()) return;
  TimedItem item = std::move(heap[at]);
  while (at > 0) {
    const std::size_t parent = (at - 1) / 2;
    if (!EarlierTimed(item.due, item.sequence, heap[parent].due, heap[parent].sequence)) break;
    PlaceTimed(heap, at, std::move(heap[parent]));
    at = parent;
  }
  PlaceTimed(heap, at, std::move(item));
}

// The mirror of SiftUp: the earlier of the two children moves up into the gap while it is earlier
// than the item. The children of index 2 are 5 and 6.
void Player::SiftDown(TimedHeap& heap, std::size_t at) {
  if (at >= heap.size()) return;
  TimedItem item = std::move(heap[at]);
  const std::size_t size = heap.size();
  for (;;) {
    std::size_t child = 2 * at + 1;
    if (child >= size) break;
    if (child + 1 < size &&
        EarlierTimed(heap[child + 1].due, heap[child + 1].sequence, heap[child].due, heap[child].sequence))
      ++child;
    if (!EarlierTimed(heap[child].due, heap[child].sequence, item.due, item.sequence)) break;
    PlaceTimed(heap, at, std::move(heap[child]));
    at = child;
  }
  PlaceTimed(heap, at, std::move(item));
}

void Player::PushTimed(std::uint8_t clock, TimedItem item) {
  TimedHeap& heap = timed_[clock];
  // An empty item makes room first, because PlaceTimed assigns to an index that must exist.
  heap.emplace_back();
  PlaceTimed(heap, heap.size() - 1, std::move(item));
  SiftUp(heap, heap.size() - 1);
}

// Moves all waits whose time has come from the heaps to dueTimed_, for RunPass to poll.
void Player::PopDueTimed() {
  for (std::uint8_t clock = 0; clock < timed_.size(); ++clock) {
    TimedHeap& heap = timed_[clock];
    if (heap.empty()) continue;
    // Read once per clock, so the loop works against a fixed limit even when Realtime moves on.
    const double now = ClockSeconds(static_cast<TimeKind>(clock));
    while (!heap.empty() && heap.front().due <= now) {
      TimedItem top = std::move(heap.front());
      TimedItem last = std::move(heap.back());
      heap.pop_back();
      if (!heap.empty()) {
        PlaceTimed(heap, 0, std::move(last));
        SiftDown(heap, 0);
      }
      // Marks the item as outside the heap, which makes Unschedule refuse it while its poll may be
      // running.
      timedSlots_[top.slot].position = kRunning;
      dueTimed_.push_back(std::move(top));
    }
  }
  // The heaps yield items by due time and clock by clock; RunPass needs them in scheduling order.
  if (dueTimed_.size() > 1)
    std::sort(dueTimed_.begin(), dueTimed_.end(),
              [](const TimedItem& a, const TimedItem& b) { return a.sequence < b.sequence; });
}

// Drops all timed waits and tells whether there were any. The slot table is emptied too, so the
// closures, destroyed on return, find their ids out of range.
bool Player::ClearTimed() {
  // Moved out first: a dropped closure's destructor may unschedule, and must find nothing.
  auto heaps = std::move(timed_);
  auto due = std::move(dueTimed_);
  timed_ = {};
  dueTimed_.clear();
  timedSlots_.clear();
  freeTimedSlots_.clear();
  for (const auto& heap : heaps)
    if (!heap.empty()) return true;
  return !due.empty();
}

void Player::QueueFocus(bool focused) {
  std::lock_guard lock(eventsMutex_);
  events_.push_back({PlatformEvent::Kind::Focus, focused});
}

void Player::QueuePause(bool paused) {
  std::lock_guard lock(eventsMutex_);
  events_.push_back({PlatformEvent::Kind::Pause, paused});
}

void Player::QueueQuit() {
  std::lock_guard lock(eventsMutex_);
  events_.push_back({PlatformEvent::Kind::Quit, true});
}

bool Player::HasQueuedEvents() const {
  std::lock_guard lock(eventsMutex_);
  return !events_.empty();
}

// Counts the request in every mode, but it leads to a quit only in QuitMode::Exit. The first
// non-zero code is kept: requests with 0, 3 and 5 exit with 3.
void Player::RequestQuit(int exitCode) {
  ++quitRequests_;
  if (exitCode != 0 && exitCode_ == 0) exitCode_ = exitCode;
  if (quitMode_ == QuitMode::Exit) quitRequested_ = true;
}

// Runs one frame and returns false once the quit sequence has finished. A quit requested by a hook
// or task does not cut the frame short: the remaining stages run first, then the quit sequence.
bool Player::RunFrame() {
  DROMAK_ASSERT_MAIN_THREAD();
  if (quitDone_) return false;
  if (!booted_) Boot();
  // While paused, the backend is polled ahead of the frame, since a resume event can come from
  // there. With nothing queued the call ends before BeginFrame, so neither frame count nor engine
  // time moves.
  if (backend_ && paused_) backend_->PollEvents();
  if (paused_ && !HasQueuedEvents()) return true;

  BeginFrame();

  SetStage(FrameStage::PlatformEvents);
  if (backend_) backend_->PollEvents();
  DeliverPlatformEvents();
  // Once per frame, whether or not a backend sampled already: headless tests inject input without one.
  Input::Sample();

  // A frame that leaves the application paused ends here; nothing runs until it resumes.
  if (!paused_ && !quitRequested_) {
    SetStage(FrameStage::FixedUpdate);
    RunFixedSteps();

    SetStage(FrameStage::Update);
    update.Run("Update");

    SetStage(FrameStage::TaskUpdate);
    // Posted callbacks go before the pass, so work they schedule for Update is polled in this same
    // frame.
    MainThread::RunPosted();
    RunPass(PlayerLoopTiming::Update);
    tweenUpdate.Run("Tweens");

    SetStage(FrameStage::LateUpdate);
    lateUpdate.Run("LateUpdate");
    lateTick.Run("LateTick");

    SetStage(FrameStage::TaskPostLateUpdate);
    RunPass(PlayerLoopTiming::PostLateUpdate);

    SetStage(FrameStage::Destroy);
    destroy.Run("Destroy");

    SetStage(FrameStage::Layout);
    layout.Run("Layout");

    SetStage(FrameStage::TaskEndOfFrame);
    RunPass(PlayerLoopTiming::EndOfFrame);

    SetStage(FrameStage::Render);
    render.Run("Render");
    if (backend_) backend_->Present();
  }

  // A negative limit means no limit. The check comes after the frame, so a limit of 0 still runs
  // one frame, and it sets the flag directly, whatever the quit mode.
  if (frameLimit_ >= 0 && !booting_ && CountedFrames() >= frameLimit_) quitRequested_ = true;
  if (quitRequested_) {
    SetStage(FrameStage::Quit);
    RunQuitSequence();
  }
  SetStage(FrameStage::None);
  return !quitDone_;
}

// Advances the clock for one frame. The quiet frames of WaitForQuitHolds use it as well, so time
// and the frame count go on there.
void Player::BeginFrame() {
  SetStage(FrameStage::Begin);
  auto& s = Time::state_;
  const std::int64_t now = TimeSource::Get().MonotonicTicks();
  // The first frame has no earlier one to measure from, and a virtual clock may stand still; both
  // get the nominal step, so the delta is above zero.
  std::int64_t deltaTicks = s.frameCount == 0 ? nominalStepTicks_ : now - lastBeginTicks_;
  if (deltaTicks <= 0) deltaTicks = nominalStepTicks_;
  lastBeginTicks_ = now;

  s.frameCount += 1;
  // Taken over once per frame, so a scale changed during a frame first counts in the next.
  s.appliedScale = s.pendingScale;
  s.unscaledDelta = static_cast<double>(deltaTicks) / TicksPerSecond;
  s.unscaledTicks += deltaTicks;
  // Only scaled time is capped. After a long gap, such as a pause, unscaled time jumps by the
  // whole gap while scaled time moves by at most the maximum delta times the scale.
  s.scaledDelta = std::min(s.unscaledDelta, static_cast<double>(s.maximumDelta)) * s.appliedScale;
  s.time += s.scaledDelta;
  // The first frame seeds the average; later ones move it a fifth of the way: from 0.010 with a
  // delta of 0.020 it becomes 0.012.
  if (s.frameCount == 1)
    s.smoothDelta = s.scaledDelta;
  else
    s.smoothDelta += 0.2 * (s.scaledDelta - s.smoothDelta);
}

void Player::DeliverPlatformEvents() {
  std::vector<PlatformEvent> batch;
  {
    std::lock_guard lock(eventsMutex_);
    // Taken out under the lock and handled without it, so a handler may queue further events;
    // those wait for the next delivery.
    batch.swap(events_);
  }
  for (const auto& e : batch) {
    switch (e.kind) {
      case PlatformEvent::Kind::Focus:
        // A repeated state is dropped. The flag changes before anyone is told, so handlers that
        // ask the application see the new value.
        if (e.value == focused_) break;
        focused_ = e.value;
        try {
          Application::FocusChanged.Raise(e.value);
        } catch (...) {
          LogHookFailure("Application.FocusChanged", std::current_exception());
        }
        applicationFocus.Run("OnApplicationFocus", e.value);
        break;
      case PlatformEvent::Kind::Pause:
        if (e.value == paused_) break;
        paused_ = e.value;
        try {
          Application::Paused.Raise(e.value);
        } catch (...) {
          LogHookFailure("Application.Paused", std::current_exception());
        }
        applicationPause.Run("OnApplicationPause", e.value);
        break;
      case PlatformEvent::Kind::Quit:
        RequestQuit();
        break;
    }
  }
}

void Player::RunFixedSteps() {
  auto& s = Time::state_;
  // With time stopped no step runs, and the accumulated remainder is kept for later.
  if (s.appliedScale <= 0.0f) return;
  fixedAccumulator_ += s.scaledDelta;
  const double step = s.fixedDelta;
  // Runs as many whole steps as fit and carries the rest over: a step of 0.02 and a delta of 0.05
  // give two steps and leave 0.01.
  while (fixedAccumulator_ + kTimeEpsilon >= step) {
    fixedAccumulator_ -= step;
    s.inFixedStep = true;
    fixedUpdate.Run("FixedUpdate");
    s.inFixedStep = false;
  }
}

// Polls the waiting work of one timing once. Finished items go; the others move to the front of
// their list and wait for the next frame in the same order.
void Player::RunPass(PlayerLoopTiming timing) {
  auto& pass = passes_[static_cast<std::size_t>(timing)];
  // Comes before the emptiness check, so a frame with nothing but due timed waits still runs the
  // pass.
  if (timing == PlayerLoopTiming::Update) PopDueTimed();
  if (pass.items.empty() && dueTimed_.empty()) return;
  // Work scheduled while the pass runs lands in `pass.items` (or a timed heap) and waits for the next
  // frame. The batch runs in scheduling order, timed waits merged in by their sequence.
  pass.running.swap(pass.items);
  // A poll that throws is logged and counts as done, so it does not fail again each frame.
  const auto poll = [](std::function<bool()>& item) {
    try {
      return item();
    } catch (...) {
      LogHookFailure("Task pass", std::current_exception());
      return true;
    }
  };
  const std::size_t count = pass.running.size();
  std::size_t next = 0, kept = 0, nextDue = 0, keptDue = 0;
  while (next < count || nextDue < dueTimed_.size()) {
    // Takes the lower sequence of the two sorted lists: polls 3 and 7 with a due wait 5 run as 3,
    // 5, 7.
    if (nextDue < dueTimed_.size() &&
        (next == count || dueTimed_[nextDue].sequence < pass.running[next].sequence)) {
      TimedItem& item = dueTimed_[nextDue++];
      if (poll(item.poll)) {
        timedSlots_[item.slot].position = kFree;
        freeTimedSlots_.push_back(item.slot);
      } else if (keptDue++ != nextDue - 1) {
        dueTimed_[keptDue - 1] = std::move(item);
      }
    } else {
      PassItem& item = pass.running[next++];
      // Closes the gaps while walking: if the first of three is done and the others are not, they
      // move to places 0 and 1. The test avoids moving an item onto itself.
      if (!poll(item.poll) && kept++ != next - 1) pass.running[kept - 1] = std::move(item);
    }
  }
  // Unfinished timed waits go back with their old due time, slot and sequence, so their ids stay
  // valid and their order is kept.
  for (std::size_t i = 0; i < keptDue; ++i) {
    TimedItem item = std::move(dueTimed_[i]);
    const std::uint8_t clock = timedSlots_[item.slot].clock;
    PushTimed(clock, std::move(item));
  }
  dueTimed_.clear();
  if (kept == 0) {
    pass.running.clear();
    return;
  }
  pass.running.erase(pass.running.begin() + static_cast<std::ptrdiff_t>(kept), pass.running.end());
  // New work goes behind the kept items. Its sequence numbers are higher, so the list stays sorted
  // as the merge requires.
  pass.running.insert(pass.running.end(), std::make_move_iterator(pass.items.begin()),
                      std::make_move_iterator(pass.items.end()));
  pass.items.swap(pass.running);
  pass.running.clear();
}

// The order matters: handlers are told first, quit holds are waited for while scenes and
// containers still exist, and remaining work is dropped after the shutdown hooks.
void Player::RunQuitSequence() {
  quitting_ = true;
  try {
    Application::Quitting.Raise();
  } catch (...) {
    LogHookFailure("Application.Quitting", std::current_exception());
  }
  applicationQuit.Run("OnApplicationQuit");
  WaitForQuitHolds();
  unloadScenes.Run("Scene unload");
  disposeContainers.Run("Container dispose");
  Log::Flush();
  shutdown.Run("Shutdown");
  MainThread::DropPosted();
  DropPendingWork();
  // Set last; from here RunFrame and RunTurn return false without doing anything.
  quitDone_ = true;
}

void Player::DropPendingWork() {
  // Waiting work is abandoned, never resumed. The task frames left waiting on this player (on its passes
  // and timed waits, or on a task) are torn down once the passes are empty; work their destructors
  // schedule is dropped the same way, a bounded number of rounds.
  for (int round = 0; round < 16; ++round) {
    bool dropped = false;
    {
      detail::TaskTeardown::Batch batch;
      for (auto& pass : passes_) {
        auto items = std::move(pass.items);
        pass.items.clear();
        dropped = dropped || !items.empty();
      }
      // ClearTimed stands first in the condition so that it is called even when something was
      // already dropped; the next line does the same.
      dropped = ClearTimed() || dropped;
      dropped = suspendedFrames_->TearDownAll() || dropped;
    }
    // Ends after a round that found nothing, so dropping any work takes at least one more round to
    // confirm.
    if (!dropped) return;
  }
}

void Player::SetBootFrames(std::function<bool()> ready, TimeSpan longest) {
  bootReady_ = std::move(ready);
  bootLongest_ = longest;
}

// Frames since boot ended: with boot ending at frame 12, frame 17 counts as 5.
int Player::CountedFrames() const {
  return static_cast<int>(Time::frameCount() - countedFrom_);
}

namespace {

// Real time even when the TimeSource is virtual, so pacing and quit holds do not depend on the
// engine's clock.
std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Registers work the quit must wait for, up to a time limit that starts now and not when the quit
// begins. A negative limit counts as zero; an empty check is ignored.
void Player::HoldQuit(std::function<bool()> done, TimeSpan longest, std::function<void()> gaveUp) {
  if (!done) return;
  const auto longestNanos = static_cast<std::int64_t>(longest.TotalSeconds() * 1e9);
  quitHolds_.push_back({std::move(done), SteadyNanos() + std::max<std::int64_t>(0, longestNanos), std::move(gaveUp)});
}

void Player::WaitForQuitHolds() {
  const auto frameInterval = std::chrono::nanoseconds(
      std::llround(1e9 / (options_.targetFrameRate > 0 ? options_.targetFrameRate : 60.0)));
  // A hold that throws counts as done; its failure is logged like a hook's.
  const auto settled = [](QuitHold& hold) {
    try {
      return hold.done();
    } catch (...) {
      LogHookFailure("Quit hold", std::current_exception());
      return true;
    }
  };
  for (;;) {
    const std::int64_t now = SteadyNanos();
    std::vector<QuitHold> expired;
    std::erase_if(quitHolds_, [&](QuitHold& hold) {
      // The check comes before the time limit, so even an expired hold is asked once more and its
      // gaveUp is not called if it is done.
      if (settled(hold)) return true;
      if (now < hold.untilNanos) return false;
      expired.push_back(std::move(hold));
      return true;
    });
    // Called after the list has been cleaned up, so a gaveUp callback may add a new hold; the test
    // below then sees it and the wait goes on.
    for (auto& hold : expired) {
      if (!hold.gaveUp) continue;
      try {
        hold.gaveUp();
      } catch (...) {
        LogHookFailure("Quit hold", std::current_exception());
      }
    }
    if (quitHolds_.empty()) break;
    // The work waited for goes on in the task passes of a quiet frame; the game itself stands still.
    std::this_thread::sleep_for(frameInterval);
    BeginFrame();
    SetStage(FrameStage::TaskUpdate);
    MainThread::RunPosted();
    RunPass(PlayerLoopTiming::Update);
    SetStage(FrameStage::TaskPostLateUpdate);
    RunPass(PlayerLoopTiming::PostLateUpdate);
    SetStage(FrameStage::TaskEndOfFrame);
    RunPass(PlayerLoopTiming::EndOfFrame);
    SetStage(FrameStage::Quit);
  }
}

int Player::Run(int maxFrames) {
  StartRun(maxFrames);
  while (RunTurn()) {
  }
  return exitCode_;
}

void Player::StartRun(int maxFrames) {
  frameLimit_ = maxFrames;
  // A virtual clock or a rate of zero or less runs the frames without sleeping.
  pace_ = !TimeSource::Get().IsVirtual() && options_.targetFrameRate > 0;
  frameNanos_ = std::llround(1e9 / (options_.targetFrameRate > 0 ? options_.targetFrameRate : 60.0));
  bootEndTicks_ = TimeSource::Get().MonotonicTicks() + bootLongest_.Ticks();
  booting_ = static_cast<bool>(bootReady_);
  nextDueNanos_ = SteadyNanos();
}

// Runs one frame, then decides on boot and pacing; returns false when there is no further turn.
// Can be called from an outer loop after StartRun, as Run does.
bool Player::RunTurn() {
  if (quitDone_) {
    booting_ = false;
    return false;
  }
  const bool wasPaused = paused_;
  RunFrame();
  if (quitDone_) {
    booting_ = false;
    return false;
  }
  // Paused before and after means the turn did no game work. A turn that paused or resumed is not
  // idle.
  const bool idle = wasPaused && paused_;
  if (booting_ && !idle) {
    // Boot frames go on unpaced and uncounted until the check passes or the boot time runs out.
    if (!bootReady_() && TimeSource::Get().MonotonicTicks() < bootEndTicks_) return true;
    // The next frame is the first one counted and paced.
    booting_ = false;
    countedFrom_ = Time::frameCount();
    nextDueNanos_ = SteadyNanos();
    return true;
  }
  if (!pace_) return true;
  // A paused game wakes about every 10 ms to look for events. Restarting the schedule keeps the
  // pause from counting as lateness.
  if (idle) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    nextDueNanos_ = SteadyNanos();
    return true;
  }
  // One sleep to the due time of the next frame; a frame that ran late moves the schedule, so the loop
  // never races to catch up.
  nextDueNanos_ += frameNanos_;
  const std::int64_t now = SteadyNanos();
  // At 60 frames a second the step is about 16.7 ms. Due at 116.7 and finished at 110, the loop
  // sleeps 6.7 ms; finished at 130, it starts at once and the next due time counts from 130.
  if (nextDueNanos_ > now)
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nextDueNanos_)));
  else
    nextDueNanos_ = now;
  return true;
}

}  // namespace engine
