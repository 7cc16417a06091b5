#include "engine/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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
  return "?";
}

void LogHookFailure(const char* where, std::exception_ptr error) {
  Log::Error(std::string("[Player] ") + where + " failed: " + ExceptionFullText(error));
}

// --- Application lifecycle, kept by the current player ---

Event<bool> Application::FocusChanged;
Event<bool> Application::Paused;
Event<> Application::Quitting;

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

// --- Player ---

Player::Player(Options options) : options_(options) {
  const double rate = options_.targetFrameRate > 0 ? options_.targetFrameRate : 60.0;
  nominalStepTicks_ = std::max<std::int64_t>(1, std::llround(TicksPerSecond / rate));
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
  DropPendingWork();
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
  if (bootScene_) {
    try {
      bootScene_();
    } catch (...) {
      LogHookFailure("Boot scene", std::current_exception());
    }
  }
  runHooks(StartupHook::AfterSceneLoad);
}

void Player::Schedule(PlayerLoopTiming timing, std::function<bool()> poll) {
  DROMAK_ASSERT_MAIN_THREAD();
  passes_[static_cast<std::size_t>(timing)].items.push_back(std::move(poll));
}

void Player::Post(PlayerLoopTiming timing, std::function<void()> fn) {
  Schedule(timing, [fn = std::move(fn)] {
    fn();
    return true;
  });
}

std::size_t Player::PendingCount(PlayerLoopTiming timing) const {
  return passes_[static_cast<std::size_t>(timing)].items.size();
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

void Player::RequestQuit(int exitCode) {
  ++quitRequests_;
  if (exitCode != 0 && exitCode_ == 0) exitCode_ = exitCode;
  if (quitMode_ == QuitMode::Exit) quitRequested_ = true;
}

bool Player::RunFrame() {
  DROMAK_ASSERT_MAIN_THREAD();
  if (quitDone_) return false;
  if (!booted_) Boot();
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

  if (frameLimit_ >= 0 && Time::frameCount() >= frameLimit_) quitRequested_ = true;
  if (quitRequested_) {
    SetStage(FrameStage::Quit);
    RunQuitSequence();
  }
  SetStage(FrameStage::None);
  return !quitDone_;
}

void Player::BeginFrame() {
  SetStage(FrameStage::Begin);
  auto& s = Time::state_;
  const std::int64_t now = TimeSource::Get().MonotonicTicks();
  std::int64_t deltaTicks = s.frameCount == 0 ? nominalStepTicks_ : now - lastBeginTicks_;
  if (deltaTicks <= 0) deltaTicks = nominalStepTicks_;
  lastBeginTicks_ = now;

  s.frameCount += 1;
  s.appliedScale = s.pendingScale;
  s.unscaledDelta = static_cast<double>(deltaTicks) / TicksPerSecond;
  s.unscaledTicks += deltaTicks;
  s.scaledDelta = std::min(s.unscaledDelta, static_cast<double>(s.maximumDelta)) * s.appliedScale;
  s.time += s.scaledDelta;
  if (s.frameCount == 1)
    s.smoothDelta = s.scaledDelta;
  else
    s.smoothDelta += 0.2 * (s.scaledDelta - s.smoothDelta);
}

void Player::DeliverPlatformEvents() {
  std::vector<PlatformEvent> batch;
  {
    std::lock_guard lock(eventsMutex_);
    batch.swap(events_);
  }
  for (const auto& e : batch) {
    switch (e.kind) {
      case PlatformEvent::Kind::Focus:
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
  if (s.appliedScale <= 0.0f) return;
  fixedAccumulator_ += s.scaledDelta;
  const double step = s.fixedDelta;
  while (fixedAccumulator_ + kTimeEpsilon >= step) {
    fixedAccumulator_ -= step;
    s.inFixedStep = true;
    fixedUpdate.Run("FixedUpdate");
    s.inFixedStep = false;
  }
}

void Player::RunPass(PlayerLoopTiming timing) {
  auto& pass = passes_[static_cast<std::size_t>(timing)];
  if (pass.items.empty()) return;
  // Work scheduled while the pass runs lands in `pass.items` and waits for the next frame.
  std::vector<std::function<bool()>> batch;
  batch.swap(pass.items);
  std::vector<std::function<bool()>> staying;
  for (auto& item : batch) {
    bool done = true;
    try {
      done = item();
    } catch (...) {
      LogHookFailure("Task pass", std::current_exception());
    }
    if (!done) staying.push_back(std::move(item));
  }
  if (!staying.empty()) {
    staying.insert(staying.end(), std::make_move_iterator(pass.items.begin()),
                   std::make_move_iterator(pass.items.end()));
    pass.items.swap(staying);
  }
}

void Player::RunQuitSequence() {
  quitting_ = true;
  try {
    Application::Quitting.Raise();
  } catch (...) {
    LogHookFailure("Application.Quitting", std::current_exception());
  }
  applicationQuit.Run("OnApplicationQuit");
  unloadScenes.Run("Scene unload");
  disposeContainers.Run("Container dispose");
  Log::Flush();
  shutdown.Run("Shutdown");
  MainThread::DropPosted();
  DropPendingWork();
  quitDone_ = true;
}

void Player::DropPendingWork() {
  // Waiting work is abandoned, never resumed. The task frames left waiting on this player are torn down
  // once the passes are empty; work their destructors schedule is dropped the same way, a bounded number
  // of rounds.
  for (int round = 0; round < 16; ++round) {
    bool dropped = false;
    {
      detail::TaskTeardown::Batch batch;
      for (auto& pass : passes_) {
        auto items = std::move(pass.items);
        pass.items.clear();
        dropped = dropped || !items.empty();
      }
    }
    if (!dropped) return;
  }
}

int Player::Run(int maxFrames) {
  frameLimit_ = maxFrames;
  using clock = std::chrono::steady_clock;
  const bool pace = !TimeSource::Get().IsVirtual() && options_.targetFrameRate > 0;
  const auto frameTime = std::chrono::duration_cast<clock::duration>(
      std::chrono::duration<double>(1.0 / (options_.targetFrameRate > 0 ? options_.targetFrameRate : 60.0)));
  auto next = clock::now();
  while (!quitDone_) {
    const bool wasPaused = paused_;
    RunFrame();
    if (!pace) continue;
    if (wasPaused && paused_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      next = clock::now();
      continue;
    }
    next += frameTime;
    const auto now = clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else
      next = now;
  }
  return exitCode_;
}

}  // namespace engine
