#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Time.h"

namespace engine {

class SceneWorld;

namespace detail {
class SuspendedFrames;
}

// The three points of a frame where waiting tasks and routines resume.
enum class PlayerLoopTiming { Update, PostLateUpdate, EndOfFrame };

// The stages of one frame, in the order they run.
enum class FrameStage {
  None,
  Begin,
  PlatformEvents,
  FixedUpdate,
  Update,
  TaskUpdate,
  LateUpdate,
  TaskPostLateUpdate,
  Destroy,
  Layout,
  TaskEndOfFrame,
  Render,
  Quit,
};

const char* FrameStageName(FrameStage stage);

void LogHookFailure(const char* where, std::exception_ptr error);

// Ordered callbacks the frame loop calls at one stage; each is guarded so that one failure is logged and
// the others still run. Hooks added or removed while the list runs take effect from the next run.
template <typename... Args>
class HookList {
 public:
  using Id = std::uint64_t;
  Id Add(std::function<void(Args...)> fn) {
    const Id id = ++lastId_;
    auto next = std::make_shared<List>(hooks_ ? *hooks_ : List{});
    next->push_back({id, std::move(fn)});
    hooks_ = std::move(next);
    return id;
  }
  void Remove(Id id) {
    if (!hooks_) return;
    auto next = std::make_shared<List>(*hooks_);
    std::erase_if(*next, [id](const Hook& h) { return h.id == id; });
    hooks_ = std::move(next);
  }
  void Clear() { hooks_.reset(); }
  bool Empty() const { return !hooks_ || hooks_->empty(); }
  // `where` names the stage in the error line of a failing hook.
  void Run(const char* where, Args... args) const {
    const auto snapshot = hooks_;
    if (!snapshot) return;
    for (const auto& hook : *snapshot) {
      try {
        hook.fn(args...);
      } catch (...) {
        LogHookFailure(where, std::current_exception());
      }
    }
  }

 private:
  struct Hook {
    Id id;
    std::function<void(Args...)> fn;
  };
  using List = std::vector<Hook>;
  std::shared_ptr<const List> hooks_;
  Id lastId_ = 0;
};

// What a window or a test harness plugs into the loop: event polling and presenting.
class IPlatformBackend {
 public:
  virtual ~IPlatformBackend() = default;
  // Called at the platform-events stage; queues focus, pause and quit changes on the player.
  virtual void PollEvents() = 0;
  // Called at the render stage after the render hooks.
  virtual void Present() = 0;
  virtual bool IsHeadless() const = 0;
};

enum class StartupHook {
  SubsystemRegistration,
  AfterAssembliesLoaded,
  BeforeSplashScreen,
  BeforeSceneLoad,
  AfterSceneLoad
};

// Runs frames on the main thread. One Player is current at a time; `Time` and the task passes read it.
class Player {
 public:
  struct Options {
    // Frames per second the loop paces to on the real clock; also the nominal step of frame 1.
    double targetFrameRate = 60.0;
  };
  enum class QuitMode { Exit, Record };

  explicit Player(Options options);
  Player() : Player(Options{}) {}
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  static Player* Current();
  // The stage the current player runs now (None outside a frame).
  static FrameStage CurrentStage();

  // Start-up: the hooks in their fixed order, with the boot scene built between BeforeSceneLoad and
  // AfterSceneLoad.
  void AddStartupHook(StartupHook when, std::function<void()> fn);
  void SetBootScene(std::function<void()> build);
  void Boot();

  // Runs one frame. Answers false once the quit sequence has run. While paused, a call with no platform
  // events queued runs nothing.
  bool RunFrame();
  // Runs frames until quit (or until `maxFrames` frames ran after the boot frames, which quits the same
  // way); answers the exit code. On the real clock frames are paced to the target frame rate, but for the
  // boot frames.
  int Run(int maxFrames = -1);
  // Run one turn at a time, for a host or a benchmark that drives the loop itself: StartRun once, then
  // RunTurn until it answers false; Run is exactly that. A turn is one frame and then, on the real clock
  // once the boot frames are over, one sleep until the next frame is due (10 ms while paused).
  void StartRun(int maxFrames = -1);
  // Answers false once the quit sequence has run; the exit code is ExitCode().
  bool RunTurn();
  // Boot frames: from the start of Run until `ready` answers true after a frame, frames run back to back,
  // unpaced, and Run's frame limit does not count them; pacing starts with the next frame. After `longest`
  // on the engine's clock they end whatever `ready` says, so a boot that waits (on a question, on the
  // network) does not spin. Set before Run.
  void SetBootFrames(std::function<bool()> ready, TimeSpan longest);
  // Frames Run has counted towards its limit: those after the boot frames.
  int CountedFrames() const;
  bool HasQuit() const { return quitDone_; }

  // Task passes. `poll` is first called in the first pass of that timing that begins after this call, then
  // in every pass until it answers true. Items run in scheduling order.
  void Schedule(PlayerLoopTiming timing, std::function<bool()> poll);
  // A wait by time in the update pass: `poll` is first called in the first update pass that begins after
  // this call and in which the `kind` clock (see ClockSeconds) reads `dueSeconds` or later, then in every
  // update pass until it answers true. Among the items of a pass, timed or not, scheduling order
  // holds. Only due waits are touched, so a frame costs nothing per wait that is not due. Answers an id
  // for Unschedule.
  std::uint64_t ScheduleAt(TimeKind kind, double dueSeconds, std::function<bool()> poll);
  // Drops a timed wait that is still waiting; false when it already ran to its end, is running now or
  // the id is unknown. Main thread only.
  bool Unschedule(std::uint64_t id);
  // The reading of a clock that ScheduleAt compares with.
  static double ClockSeconds(TimeKind kind);
  // Runs `fn` once in the next pass of that timing.
  void Post(PlayerLoopTiming timing, std::function<void()> fn);
  std::size_t PendingCount(PlayerLoopTiming timing) const;

  // Frame hooks.
  HookList<> fixedUpdate;
  HookList<> update;
  // Tweens, then animators: after the update task pass, before LateUpdate.
  HookList<> tweenUpdate;
  HookList<> lateUpdate;
  HookList<> lateTick;
  HookList<> destroy;
  HookList<> layout;
  HookList<> render;
  HookList<bool> applicationFocus;
  HookList<bool> applicationPause;
  // Quit sequence, in this order.
  HookList<> applicationQuit;
  HookList<> unloadScenes;
  HookList<> disposeContainers;
  HookList<> shutdown;

  // Platform events, thread-safe; delivered at the next platform-events stage in arrival order. A value
  // equal to the current one is not delivered.
  void QueueFocus(bool focused);
  void QueuePause(bool paused);
  void QueueQuit();
  void SetBackend(std::shared_ptr<IPlatformBackend> backend) { backend_ = std::move(backend); }
  IPlatformBackend* Backend() const { return backend_.get(); }

  // A non-zero `exitCode` becomes what Run answers; the first one asked for stays.
  void RequestQuit(int exitCode = 0);
  int ExitCode() const { return exitCode_; }
  void SetQuitMode(QuitMode mode) { quitMode_ = mode; }
  int QuitRequestCount() const { return quitRequests_; }
  // Work the quit sequence waits for after its OnApplicationQuit hooks, before the scenes unload: until
  // `done` answers true or `longest` of real time (the steady clock, whatever the engine's clock) passed
  // since the hold was added, when `gaveUp` runs. While a hold waits, frames run their task passes and
  // posted work only (no frame hooks, no platform events, no drawing), one per frame interval, sleeping
  // between them.
  void HoldQuit(std::function<bool()> done, TimeSpan longest, std::function<void()> gaveUp = {});

  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return paused_; }
  bool IsQuitting() const { return quitting_; }

  // The scene objects and scenes this player runs; hooked into the stages above.
  SceneWorld& Scenes() { return *scenes_; }
  // The task frames waiting on a task while this player is current; torn down when it quits or goes.
  detail::SuspendedFrames& SuspendedTaskFrames() { return *suspendedFrames_; }

  // The delta of frame 1 and of a frame whose clock did not move.
  void SetNominalStep(TimeSpan step) { nominalStepTicks_ = step.Ticks() > 0 ? step.Ticks() : 1; }

 private:
  struct PlatformEvent {
    enum class Kind { Focus, Pause, Quit } kind;
    bool value;
  };
  struct PassItem {
    std::uint64_t sequence;
    std::function<bool()> poll;
  };
  struct Pass {
    std::vector<PassItem> items;
    // The batch being run, kept between frames so that a pass allocates nothing once warm.
    std::vector<PassItem> running;
  };
  // Timed waits: one binary heap per clock, earliest due first, each item found again through its slot.
  struct TimedItem {
    double due;
    std::uint64_t sequence;
    std::uint32_t slot;
    std::function<bool()> poll;
  };
  struct TimedSlot {
    // Position in the heap of `clock`; kRunning while popped for a pass, kFree when unused.
    std::uint32_t position;
    std::uint32_t generation;
    std::uint8_t clock;
  };
  static constexpr std::uint32_t kRunning = 0xFFFFFFFEu;
  static constexpr std::uint32_t kFree = 0xFFFFFFFFu;
  using TimedHeap = std::vector<TimedItem>;

  void BeginFrame();
  void DeliverPlatformEvents();
  void RunFixedSteps();
  void RunPass(PlayerLoopTiming timing);
  void PopDueTimed();
  void PushTimed(std::uint8_t clock, TimedItem item);
  void SiftUp(TimedHeap& heap, std::size_t at);
  void SiftDown(TimedHeap& heap, std::size_t at);
  void PlaceTimed(TimedHeap& heap, std::size_t at, TimedItem&& item);
  void RemoveTimedAt(std::uint8_t clock, std::size_t at);
  // Drops the timed waits; answers whether there were any.
  bool ClearTimed();
  void RunQuitSequence();
  void WaitForQuitHolds();
  void DropPendingWork();
  void SetStage(FrameStage stage);
  bool HasQueuedEvents() const;

  Options options_;
  std::shared_ptr<IPlatformBackend> backend_;
  std::array<std::vector<std::function<void()>>, 5> startupHooks_;
  std::function<void()> bootScene_;
  bool booted_ = false;

  std::array<Pass, 3> passes_;
  std::uint64_t nextSequence_ = 0;
  std::array<TimedHeap, 3> timed_;
  std::vector<TimedSlot> timedSlots_;
  std::vector<std::uint32_t> freeTimedSlots_;
  // The timed waits due in the running update pass, in scheduling order.
  std::vector<TimedItem> dueTimed_;

  mutable std::mutex eventsMutex_;
  std::vector<PlatformEvent> events_;

  std::int64_t nominalStepTicks_;
  std::int64_t lastBeginTicks_ = 0;
  double fixedAccumulator_ = 0;

  bool focused_ = true;
  bool paused_ = false;
  bool quitting_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  int quitRequests_ = 0;
  int exitCode_ = 0;
  int frameLimit_ = -1;
  std::function<bool()> bootReady_;
  TimeSpan bootLongest_;
  // Inside Run's boot frames.
  bool booting_ = false;
  // The frame count when the boot frames ended; the frame limit counts from it.
  std::int64_t countedFrom_ = 0;
  // Pacing of Run's turns: on the real clock only; the steady clock's nanoseconds at which the next frame
  // is due, and the length of a frame.
  bool pace_ = false;
  std::int64_t nextDueNanos_ = 0;
  std::int64_t frameNanos_ = 0;
  // On the engine's clock, when the boot frames end whatever their test says.
  std::int64_t bootEndTicks_ = 0;
  QuitMode quitMode_ = QuitMode::Exit;
  struct QuitHold {
    std::function<bool()> done;
    // The steady clock's nanoseconds after which the quit stops waiting for it.
    std::int64_t untilNanos;
    std::function<void()> gaveUp;
  };
  std::vector<QuitHold> quitHolds_;
  Player* previous_ = nullptr;
  std::unique_ptr<SceneWorld> scenes_;
  std::unique_ptr<detail::SuspendedFrames> suspendedFrames_;
};

}  // namespace engine
