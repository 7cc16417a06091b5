/*
 * Checks the frame loop and what hangs on it: stage order, scheduled work, frame time, wall clock,
 * focus and pause, quitting and booting. Nearly every test builds a harness with a fixed virtual
 * step, hooks lambdas onto the player's stages and runs a set number of frames. It then compares a
 * recorded log or the time values with figures worked out by hand. No real waiting is involved,
 * because time moves only when the harness or its clock is advanced. Hooks capture locals by
 * reference, so those locals must live for as long as frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

using engine::Application;
using engine::FrameStage;
using engine::Player;
using engine::PlayerLoopTiming;
using engine::Time;
using testing_support::Harness;

namespace {

// Records which stage ran, frame by frame.
struct StageRecorder {
  std::vector<std::string> seen;
  // The hooks keep a pointer to this recorder, so it must stay in place while the player runs
  // frames.
  void Attach(Player& p) {
    p.fixedUpdate.Add([this] { seen.push_back("fixed"); });
    p.update.Add([this] { seen.push_back("update"); });
    p.lateUpdate.Add([this] { seen.push_back("late"); });
    p.lateTick.Add([this] { seen.push_back("lateTick"); });
    p.destroy.Add([this] { seen.push_back("destroy"); });
    p.layout.Add([this] { seen.push_back("layout"); });
    p.render.Add([this] { seen.push_back("render"); });
  }
};

}  // namespace

TEST(PlayerTest, StagesAndTaskPassesRunInFrameOrder) {
  // The step equals the fixed step of 0.02, so the first frame holds exactly one fixed update.
  Harness h(0.02);
  StageRecorder rec;
  rec.Attach(h.player());
  auto& p = h.player();
  // Returning true finishes an item, so it runs once. The three passes are scheduled apart from
  // the stages to show where each one falls between them.
  p.Schedule(PlayerLoopTiming::Update, [&] {
    rec.seen.push_back("passU");
    return true;
  });
  p.Schedule(PlayerLoopTiming::PostLateUpdate, [&] {
    rec.seen.push_back("passP");
    return true;
  });
  p.Schedule(PlayerLoopTiming::EndOfFrame, [&] {
    rec.seen.push_back("passE");
    return true;
  });
  // Runs after the update stage but ahead of the scheduled Update pass, even though it is queued
  // last.
  engine::MainThread::Post([&] { rec.seen.push_back("post"); });
  h.RunFrames(1);
  const std::vector<std::string> expected{"fixed", "update",  "post",   "passU", "late",  "lateTick",
                                          "passP", "destroy", "layout", "passE", "render"};
  EXPECT_EQ(rec.seen, expected);
}

TEST(PlayerTest, WorkScheduledDuringAPassWaitsForTheNextFrame) {
  Harness h;
  auto& p = h.player();
  std::vector<std::pair<int, std::string>> log;
  p.Post(PlayerLoopTiming::Update, [&] {
    log.emplace_back(Time::frameCount(), "a");
    // Posted while the Update pass is running, so it must not join that pass. It runs in frame 2,
    // which also keeps work that reposts itself from holding up a frame forever.
    p.Post(PlayerLoopTiming::Update, [&] { log.emplace_back(Time::frameCount(), "a2"); });
    // Scheduled for a later pass of this frame: runs in this frame.
    p.Post(PlayerLoopTiming::EndOfFrame, [&] { log.emplace_back(Time::frameCount(), "aE"); });
  });
  // An exception from one item must not stop the pass, so "b" after it still runs in frame 1.
  p.Post(PlayerLoopTiming::Update, [&] { throw std::runtime_error("boom"); });
  p.Post(PlayerLoopTiming::Update, [&] { log.emplace_back(Time::frameCount(), "b"); });
  h.RunFrames(2);
  const std::vector<std::pair<int, std::string>> expected{{1, "a"}, {1, "b"}, {1, "aE"}, {2, "a2"}};
  EXPECT_EQ(log, expected);
}

// An item that returns false is polled again in the next frame at the same place in the queue.
// Frame 1 gives slow, fast; frame 2 gives slow, late; frame 3 gives slow, which then finishes.
// Work posted in between lines up behind it.
TEST(PlayerTest, PollItemsKeepTheirPlaceUntilTheyFinish) {
  Harness h;
  auto& p = h.player();
  std::vector<std::string> order;
  int polls = 0;
  p.Schedule(PlayerLoopTiming::Update, [&] {
    order.push_back("slow");
    return ++polls == 3;
  });
  p.Schedule(PlayerLoopTiming::Update, [&] {
    order.push_back("fast");
    p.Post(PlayerLoopTiming::Update, [&] { order.push_back("late"); });
    return true;
  });
  h.RunFrames(3);
  const std::vector<std::string> expected{"slow", "fast", "slow", "late", "slow"};
  EXPECT_EQ(order, expected);
}

TEST(PlayerTest, PostsFromOtherThreadsRunOnTheMainThreadAtTheNextPass) {
  Harness h;
  bool onMain = false;
  int frame = -1;
  // Brings the frame count to 1 before the worker starts, so the posted work is expected in frame
  // 2.
  h.RunFrames(1);
  std::thread worker([&] {
    EXPECT_FALSE(engine::MainThread::IsMainThread());
    engine::MainThread::Post([&] {
      onMain = engine::MainThread::IsMainThread();
      frame = Time::frameCount();
    });
  });
  // After the join the post is surely queued and the worker no longer runs, so the next frame must
  // pick it up. The value −1 checked below shows that posting alone runs nothing.
  worker.join();
  EXPECT_EQ(frame, -1);
  h.RunFrames(1);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(frame, 2);
}

TEST(TimeTest, FrameTimesFollowTheVirtualClock) {
  Harness h(0.1);
  EXPECT_EQ(Time::frameCount(), 0);
  h.RunFrames(1);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);  // frame 1 takes the nominal step
  h.RunFrames(9);
  EXPECT_EQ(Time::frameCount(), 10);
  // Ten frames of 0.1, with the first one included.
  EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 1.0);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-12);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f);

  // A long frame is capped for scaled time only.
  h.AdvanceRealTime(2.0);
  h.RunFrames(1);
  // The 2.0 added by hand plus the normal step of 0.1. Unscaled time keeps the whole gap, while
  // scaled time stops at the cap of one third.
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
}

TEST(TimeTest, TimeScaleAppliesFromTheNextFrameAndRefusesBadValues) {
  Harness h(0.1);
  h.RunFrames(1);
  Time::SetTimeScale(2.0f);
  // The frame's delta is fixed when the frame begins, so the new scale shows one frame later, as
  // 0.1 · 2 = 0.2.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);

  // Negative, infinite and NaN scales are ignored and leave the last good value of 2 in force.
  // Zero is accepted below, as a freeze.
  for (float bad : {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    Time::SetTimeScale(bad);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  }

  Time::SetTimeScale(0.0f);
  // Lets the zero scale take effect before the frozen time is read.
  h.RunFrames(1);
  const double frozen = Time::timeAsDouble();
  int fixedSteps = 0;
  h.player().fixedUpdate.Add([&] { ++fixedSteps; });
  h.RunFrames(5);
  EXPECT_EQ(Time::timeAsDouble(), frozen);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(fixedSteps, 0);
  // Unscaled time goes on through the freeze: 1 + 1 + 1 + 5 = 8 frames of 0.1.
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.8, 1e-12);
}

TEST(TimeTest, FixedStepsConsumeScaledTime) {
  struct Case {
    double step;
    int frames;
    int expectedSteps;
  };
  // Steps are the scaled time divided by 0.02. Ten frames of 0.05 give 0.5 / 0.02 = 25, while
  // frames of 0.01 run a fixed step only every second frame on average. In the last case the 1 s
  // frame is cut to one third, which holds 16 whole steps, and the remainder is not run.
  for (const Case c : {Case{0.05, 10, 25}, Case{0.01, 10, 5}, Case{0.02, 50, 50}, Case{1.0, 1, 16}}) {
    Harness h(c.step);
    Time::SetMaximumDeltaTime(1.0f / 3.0f);
    int steps = 0;
    float seenDelta = 0;
    h.player().fixedUpdate.Add([&] {
      ++steps;
      // Inside a fixed update the delta reads as the fixed step, whatever the frame's own length
      // is.
      seenDelta = Time::deltaTime();
    });
    h.RunFrames(c.frames);
    EXPECT_EQ(steps, c.expectedSteps) << "step " << c.step;
    EXPECT_FLOAT_EQ(seenDelta, 0.02f);
    // The flag must be down again once the frame is over, or later reads of the delta would still
    // get the fixed step.
    EXPECT_FALSE(Time::inFixedTimeStep());
  }
}

TEST(TimeTest, RealtimeMovesWithinAFrameAndStopwatchReadsTheSameSource) {
  Harness h(0.1);
  h.RunFrames(1);
  const double before = Time::realtimeSinceStartupAsDouble();
  auto sw = engine::Stopwatch::StartNew();
  h.AdvanceRealTime(0.25);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - before, 0.25, 1e-9);
  // The stopwatch follows the harness clock with no frame in between, so code can time work inside
  // a single frame.
  EXPECT_EQ(sw.ElapsedMilliseconds(), 250);
  sw.Stop();
  h.AdvanceRealTime(1.0);
  // Once stopped, it keeps its reading while the clock moves on by another second.
  EXPECT_EQ(sw.ElapsedMilliseconds(), 250);
  // Frame time moves only at the next frame begin.
  EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 0.1);
}

TEST(ClockTest, WallClockAndLocalZoneComeFromTheSource) {
  Harness h;
  h.clock().SetUtcNow(engine::DateTime(2026, 3, 1, 23, 30, 0, 0, engine::DateTimeKind::Utc));
  // With three hours added, 23:30 on 1 March becomes 02:30 on 2 March, so both the day and the
  // hour have to carry over.
  h.clock().SetLocalOffset(engine::TimeSpan(3, 0, 0));
  const auto local = engine::Clock::LocalNow();
  EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
  EXPECT_EQ(local.Day(), 2);
  EXPECT_EQ(local.Hour(), 2);
  // Moves the wall clock one hour back, to 22:30 UTC. The Unix time must follow it.
  h.JumpWallClock(-3600);
  EXPECT_EQ(engine::Clock::UtcNow().Hour(), 22);
  EXPECT_EQ(engine::Clock::UnixMilliseconds(),
            engine::DateTime(2026, 3, 1, 22, 30, 0, 0, engine::DateTimeKind::Utc).ToUnixMilliseconds());
}

TEST(LifecycleTest, BackgroundDeliversFocusAndPauseInOrderAndStopsFrames) {
  Harness h(0.1);
  std::vector<std::string> seen;
  auto focusSub = Application::FocusChanged.Subscribe(
      [&](bool f) { seen.push_back(f ? "static focus" : "static unfocus"); });
  auto pauseSub =
      Application::Paused.Subscribe([&](bool p) { seen.push_back(p ? "static pause" : "static resume"); });
  h.player().applicationFocus.Add([&](bool f) { seen.push_back(f ? "focus" : "unfocus"); });
  h.player().applicationPause.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  int updates = 0;
  h.player().update.Add([&] { ++updates; });
  h.RunFrames(1);

  // Changes are queued and delivered in order at the start of the next frame. For each change the
  // static event fires before the player's own hook.
  h.player().QueueFocus(false);
  h.player().QueuePause(true);
  h.RunFrames(1);
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_EQ(updates, 1);  // the frame that paused ends before its update
  const int frameWhenPaused = Time::frameCount();
  h.RunFrames(5);
  // Frames requested while paused are not counted at all, so the frame number stands still.
  EXPECT_EQ(Time::frameCount(), frameWhenPaused);

  h.player().QueuePause(false);
  h.player().QueueFocus(true);
  h.player().QueueFocus(true);  // no change: not delivered
  h.RunFrames(1);
  EXPECT_EQ(updates, 2);
  const std::vector<std::string> expected{"static unfocus", "unfocus", "static pause", "pause",
                                          "static resume",  "resume",  "static focus", "focus"};
  EXPECT_EQ(seen, expected);
  // The static events outlive this test, and the handlers refer to its locals, so they have to be
  // removed here.
  Application::FocusChanged.Unsubscribe(focusSub);
  Application::Paused.Unsubscribe(pauseSub);
}

TEST(LifecycleTest, SuspensionMovesOnlyTheWallClock) {
  Harness h(0.1);
  h.RunFrames(1);
  const auto wall = engine::Clock::UtcNow();
  const double mono = Time::realtimeSinceStartupAsDouble();
  h.Background(600, /*suspended=*/true);
  // The background stretch takes two ordinary steps of 0.1 on top of the 600 s. The monotonic
  // clock sees just those 0.2 s, because a suspended device does not advance it.
  EXPECT_NEAR((engine::Clock::UtcNow() - wall).TotalSeconds(), 600.2, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - mono, 0.2, 1e-9);

  h.Background(60, /*suspended=*/false);
  // 0.2 from the first stretch, plus 60 live seconds and another 0.2 of steps.
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - mono, 60.4, 1e-9);
  // The frame after a live background stretch is long; scaled time is capped.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
}

TEST(QuitTest, QuitFinishesTheFrameThenRunsTheSequenceInOrder) {
  Harness h;
  auto& p = h.player();
  std::vector<std::string> seen;
  auto sub = Application::Quitting.Subscribe([&] { seen.push_back("quitting"); });
  p.update.Add([&] {
    // Asked for in the update stage, yet "render 2" is still expected: the frame is finished
    // before the quit sequence starts.
    if (Time::frameCount() == 2) Application::Quit();
  });
  p.render.Add([&] { seen.push_back("render " + std::to_string(Time::frameCount())); });
  p.applicationQuit.Add([&] { seen.push_back("applicationQuit"); });
  p.unloadScenes.Add([&] { seen.push_back("unloadScenes"); });
  p.disposeContainers.Add([&] { seen.push_back("disposeContainers"); });
  p.shutdown.Add([&] {
    seen.push_back("shutdown");
    EXPECT_TRUE(Application::IsQuitting());
  });
  bool resumed = false;
  p.render.Add([&] {
    if (Time::frameCount() == 2) {
      // Work posted in the last frame would run in the next one, which never comes. It is dropped,
      // and the main-thread queue has to end up empty.
      p.Post(PlayerLoopTiming::Update, [&] { resumed = true; });
      engine::MainThread::Post([&] { resumed = true; });
    }
  });
  h.RunFrames(10);
  EXPECT_TRUE(p.HasQuit());
  EXPECT_EQ(Time::frameCount(), 2);
  const std::vector<std::string> expected{"render 1",     "render 2",          "quitting", "applicationQuit",
                                          "unloadScenes", "disposeContainers", "shutdown"};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(engine::MainThread::PendingCount(), 0u);
  // After quitting, the player refuses further frames and says so by returning false.
  EXPECT_FALSE(p.RunFrame());
  Application::Quitting.Unsubscribe(sub);
}

TEST(QuitTest, RecordModeCountsRequestsAndKeepsRunning) {
  Harness h;
  h.SetQuitMode(Player::QuitMode::Record);
  int quitHooks = 0;
  h.player().applicationQuit.Add([&] { ++quitHooks; });
  h.RunFrames(1);
  Application::Quit();
  h.player().QueueQuit();
  h.RunFrames(3);
  // Both ways of asking are counted, the direct call and the queued one, but neither runs the quit
  // hooks or stops the frames: 1 + 3 = 4.
  EXPECT_EQ(h.player().QuitRequestCount(), 2);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_EQ(quitHooks, 0);
}

TEST(QuitTest, FrameLimitTakesTheQuitPath) {
  Harness h;
  int quitHooks = 0;
  h.player().applicationQuit.Add([&] { ++quitHooks; });
  // Reaching the limit counts as a normal end, with status 0 and the quit hooks run exactly once.
  EXPECT_EQ(h.player().Run(120), 0);
  EXPECT_EQ(Time::frameCount(), 120);
  EXPECT_EQ(quitHooks, 1);
}

// Boot frames run until the game is ready, or until their time is up, and Run's frame limit counts only the
// frames after them; a quit during the boot ends the run there.
TEST(QuitTest, BootFramesEndWhenReadyOrOnTimeAndTheFrameLimitCountsTheFramesAfterThem) {
  const struct {
    const char* name;
    int readyAfter;  // -1: never
    int quitAt;      // -1: never
    int frames;
  } cases[] = {
      {"ready after frame 6", 6, -1, 6 + 10},
      {"ready after the first frame", 1, -1, 1 + 10},
      {"never ready: their 2 s of 0.25 s frames are up after frame 8", -1, -1, 8 + 10},
      {"a quit during the boot", -1, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.player().update.Add([&] {
      // Each update moves the clock by 0.25 s, so the 2 s allowance is used up after 2 / 0.25 = 8
      // frames if the game never reports ready.
      h.clock().Advance(engine::TimeSpan::FromSeconds(0.25));
      if (Time::frameCount() == c.quitAt) Application::Quit();
    });
    // With readyAfter at −1 the condition is never true, so only the time limit or a quit can end
    // the boot.
    h.player().SetBootFrames([&] { return c.readyAfter > 0 && Time::frameCount() >= c.readyAfter; },
                             engine::TimeSpan::FromSeconds(2));
    EXPECT_EQ(h.player().Run(10), 0);
    EXPECT_EQ(Time::frameCount(), c.frames);
    // A run that quits during the boot never reaches the counted frames, so the limit of 10 is
    // checked only for the others.
    if (c.quitAt < 0) {
      EXPECT_EQ(h.player().CountedFrames(), 10);
    }
  }
}

TEST(QuitTest, RunAnswersTheFirstFailureStatusAQuitAskedFor) {
  Harness h;
  // The plain request carries no failure status, so the later 3 may replace it. The 4 comes too
  // late, because the first failure is kept.
  h.player().SetBootScene([] {
    Application::Quit();
    Application::Quit(3);
    Application::Quit(4);
  });
  EXPECT_EQ(h.player().Run(120), 3);
  EXPECT_LT(Time::frameCount(), 120);
}

TEST(BootTest, StartupHooksRunInTheirFixedOrderAroundTheBootScene) {
  Harness h;
  std::vector<std::string> seen;
  using engine::StartupHook;
  auto& p = h.player();
  // Registered out of order on purpose, so the expected list can only come from the fixed order of
  // the hook kinds.
  p.AddStartupHook(StartupHook::AfterSceneLoad, [&] { seen.push_back("AfterSceneLoad"); });
  p.AddStartupHook(StartupHook::BeforeSceneLoad, [&] { seen.push_back("BeforeSceneLoad"); });
  p.AddStartupHook(StartupHook::SubsystemRegistration, [&] { seen.push_back("SubsystemRegistration"); });
  p.AddStartupHook(StartupHook::BeforeSplashScreen, [&] { seen.push_back("BeforeSplashScreen"); });
  p.AddStartupHook(StartupHook::AfterAssembliesLoaded, [&] { seen.push_back("AfterAssembliesLoaded"); });
  p.SetBootScene([&] {
    seen.push_back("scene");
    // The scene is built before the first frame begins.
    EXPECT_EQ(Time::frameCount(), 0);
  });
  h.Boot();
  // A second boot must do nothing, as the expected list holds each entry once.
  h.Boot();
  const std::vector<std::string> expected{
      "SubsystemRegistration", "AfterAssembliesLoaded", "BeforeSplashScreen", "BeforeSceneLoad", "scene",
      "AfterSceneLoad"};
  EXPECT_EQ(seen, expected);
}
