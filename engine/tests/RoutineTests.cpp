/*
 * Checks when routines on a RoutineHost start, resume and end, by stepping frames through the
 * Harness. The coroutines and the tests write to one string log, so a single ordered list shows
 * both what ran and whether it ran before or after a call returned. Guard entries mark the
 * destruction of a coroutine frame, and unobserved failures land in reported through a handler
 * that the fixture installs. SetUp has already run frame 1, so the first frame a test runs is
 * frame 2.
 */
#include "engine/task/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "tests/support/Harness.h"

namespace routine_tests {

using engine::CancellationTokenSource;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineHost;
using engine::Task;
using engine::TaskCompletionSource;
using engine::Time;
using engine::TimeKind;
using engine::UnobservedTaskFailures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Logs from its destructor, which makes the end of a coroutine frame visible whether the routine
// finished, threw or was stopped. The log is held by reference and must outlive the routine.
struct Guard {
  std::vector<std::string>& log;
  std::string text;
  ~Guard() { log.push_back(text); }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = UnobservedTaskFailures::SetHandler(
        [this](std::exception_ptr error) { reported.push_back(engine::ExceptionFullText(error)); });
    h.RunFrames(1);
  }
  // The installed handler captures this, so the previous one has to be back before the fixture is
  // destroyed. GoogleTest calls TearDown ahead of the destructor.
  void TearDown() override { UnobservedTaskFailures::SetHandler(previous_); }
  // Stopped waits leave their pass items to the next pass; let it run before the player goes.
  ~Routines() override {
    // Members are destroyed in reverse order, so log goes before host. Stopping the routines here
    // lets their Guards write while log still exists.
    host.StopAllRoutines();
    h.RunFrames(1);
  }

  // Declared first and so destroyed last, after host. With 0.1 per frame, a delay of 0.2 takes two
  // frames and a delay of 10 takes about a hundred.
  Harness h{0.1};
  RoutineHost host{"board"};
  std::vector<std::string> log;
  std::vector<std::string> reported;

 private:
  UnobservedTaskFailures::Handler previous_;
};

std::string Frame() {
  return std::to_string(Time::frameCount());
}

Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await engine::NextFrame();
  log.push_back("next frame " + Frame());
  co_await engine::Delay(0.2f, TimeKind::Unscaled);
  log.push_back("delay " + Frame());
  co_await engine::EndOfFrame();
  log.push_back("end of frame " + Frame());
}

TEST_F(Routines, StartRunsSynchronouslyToTheFirstWaitThenFollowsItsWaits) {
  auto handle = host.StartRoutine(Steps(log));
  log.push_back("start returned");
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(host.RunningCount(), 1u);

  h.RunFrames(5);
  // "start" precedes "start returned" because StartRoutine runs the body up to its first wait.
  // NextFrame resumes in frame 2, the 0.2 delay ends two frames later in frame 4, and EndOfFrame
  // resumes within that same frame.
  EXPECT_THAT(log, ElementsAre("start", "start returned", "next frame 2", "delay 4", "end of frame 4"));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(host.RunningCount(), 0u);
}

// The name is taken by value, so the coroutine frame keeps its own copy. Callers pass a literal,
// and a reference to the temporary string would dangle after the first suspension.
Routine GuardedWait(std::vector<std::string>& log, std::string name) {
  Guard guard{log, name + " cleaned up"};
  co_await engine::Delay(10.0);
  log.push_back(name + " resumed");
}

Task<> AwaitEnd(RoutineHandle handle, std::vector<std::string>& log) {
  co_await handle;
  log.push_back("awaiter sees the end");
}

TEST_F(Routines, StopEndsTheRoutineAtOnceAndSilently) {
  auto handle = host.StartRoutine(GuardedWait(log, "routine"));
  auto awaiter = AwaitEnd(handle, log);
  h.RunFrames(2);

  host.StopRoutine(handle);
  log.push_back("stop returned");
  // All of this happens inside StopRoutine: the coroutine frame is destroyed first, then whoever
  // awaits the handle resumes, and only then does the call return. The awaiter sees a normal end,
  // not an exception.
  EXPECT_THAT(log, ElementsAre("routine cleaned up", "awaiter sees the end", "stop returned"));
  EXPECT_FALSE(handle.IsRunning());

  // At 0.1 per frame this covers 12 seconds, past the 10 second delay, so a wait that had survived
  // the stop would log "resumed" here.
  h.RunFrames(120);
  EXPECT_EQ(log.back(), "stop returned");
  EXPECT_THAT(reported, IsEmpty());
  // The stopped delay has also left nothing queued in the Update pass.
  EXPECT_EQ(h.player().PendingCount(engine::PlayerLoopTiming::Update), 0u);
}

TEST_F(Routines, StoppingAllOrDestroyingTheHostEndsEveryRoutineAndCancelsItsToken) {
  {
    RoutineHost scene("scene");
    scene.StartRoutine(GuardedWait(log, "a"));
    scene.StartRoutine(GuardedWait(log, "b"));
    const auto token = scene.RoutineToken();
    auto registration = token.Register([&] { log.push_back("token cancelled"); });

    scene.StopAllRoutines();
    // Routines are torn down in the order they were started, and the token is cancelled after
    // them.
    EXPECT_THAT(log, ElementsAre("a cleaned up", "b cleaned up", "token cancelled"));
    EXPECT_EQ(scene.RunningCount(), 0u);
    // The host stays usable: after the stop it hands out a token that is not cancelled, while the
    // one taken earlier stays cancelled.
    EXPECT_FALSE(scene.RoutineToken().IsCancellationRequested());

    log.clear();
    scene.StartRoutine(GuardedWait(log, "c"));
  }
  // Leaving the block destroyed the host with "c" still waiting. The callback registered above
  // belongs to the earlier token, so it adds no second line.
  EXPECT_THAT(log, ElementsAre("c cleaned up"));
}

// Calls endMe from inside its own body. The frame cannot be destroyed while it is executing, so
// the line after the call still runs and the teardown waits for the second NextFrame.
Routine EndsItself(const std::function<void()>& endMe, std::vector<std::string>& log) {
  Guard guard{log, "cleaned up"};
  co_await engine::NextFrame();
  endMe();
  log.push_back("runs on to its next wait");
  co_await engine::NextFrame();
  log.push_back("never");
}

TEST_F(Routines, ARoutineStoppedWhileItRunsEndsAtItsNextSuspension) {
  struct Case {
    const char* name;
    std::function<void(std::unique_ptr<RoutineHost>&, const RoutineHandle&)> end;
  };
  const std::vector<Case> cases = {
      {"stops itself", [](auto& owner, const auto& self) { owner->StopRoutine(self); }},
      {"stops every routine", [](auto& owner, const auto&) { owner->StopAllRoutines(); }},
      {"destroys its host", [](auto& owner, const auto&) { owner.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto owner = std::make_unique<RoutineHost>("popup");
    RoutineHandle self;
    // A named std::function is needed because the routine keeps only a reference to it across a
    // suspension. It reads self when called, one frame after StartRoutine has returned and filled
    // it in.
    const std::function<void()> endMe = [&] { c.end(owner, self); };
    self = owner->StartRoutine(EndsItself(endMe, log));
    h.RunFrames(1);
    EXPECT_THAT(log, ElementsAre("runs on to its next wait", "cleaned up"));
    EXPECT_FALSE(self.IsRunning());
    // Further frames prove that the second wait does not resume the routine: "never" would be a
    // third entry.
    h.RunFrames(2);
    EXPECT_EQ(log.size(), 2u);
  }
}

Routine Fails(std::vector<std::string>& log) {
  Guard guard{log, "failed routine cleaned up"};
  co_await engine::NextFrame();
  throw GameError("routine broke");
}

Routine CancelledWait(engine::CancellationToken token) {
  co_await engine::Delay(10.0, token);
}

TEST_F(Routines, FailuresAreReportedAndCancellationsEndQuietly) {
  auto failing = host.StartRoutine(Fails(log));
  CancellationTokenSource cts;
  auto cancelled = host.StartRoutine(CancelledWait(cts.Token()));
  h.RunFrames(1);
  // No frame runs between this and the checks, so the cancelled wait ends its routine within
  // Cancel. Nothing is added to reported for it.
  cts.Cancel();
  // The text is the exception's type name without its namespace, then its message.
  EXPECT_THAT(reported, ElementsAre("GameError: routine broke"));
  EXPECT_THAT(log, ElementsAre("failed routine cleaned up"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_FALSE(cancelled.IsRunning());
}

class InactiveHost : public RoutineHost {
 public:
  InactiveHost() : RoutineHost("panel") {}

 protected:
  // StartRoutine consults this hook before running anything of the body.
  bool CanStartRoutines() const override { return false; }
};

TEST_F(Routines, AnInactiveHostRunsNothingAndWarns) {
  engine::LogCapture capture;
  InactiveHost inactive;
  auto handle = inactive.StartRoutine(Steps(log));
  // Steps logs "start" ahead of its first wait, so an empty log shows the body was not entered
  // even though the Routine object had been created.
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "[Routine] Can't start a routine on 'panel': it is inactive."));
}

Routine Child(std::vector<std::string>& log) {
  co_await engine::DelayFrame(2);
  log.push_back("child done " + Frame());
}

Routine Parent(RoutineHost& host, Task<int> value, std::vector<std::string>& log) {
  const int v = co_await value;
  log.push_back("value " + std::to_string(v));
  co_await host.StartRoutine(Child(log));
  log.push_back("parent after child " + Frame());
}

TEST_F(Routines, RoutinesAwaitTasksAndOtherRoutines) {
  TaskCompletionSource<int> value;
  auto parent = host.StartRoutine(Parent(host, value.Task(), log));
  h.RunFrames(1);
  value.TrySetResult(3);
  // TrySetResult resumed Parent on the spot, and Parent went on to start Child, so both are
  // running before the next frame.
  EXPECT_EQ(host.RunningCount(), 2u);
  h.RunFrames(2);
  // Child begins its two-frame delay after frame 2 and ends in frame 4. Parent resumes in that
  // same frame, not one later.
  EXPECT_THAT(log, ElementsAre("value 3", "child done 4", "parent after child 4"));
  EXPECT_FALSE(parent.IsRunning());
}

Routine Fade(std::vector<std::string>& log) {
  co_await engine::Delay(0.2f, TimeKind::Unscaled);
  log.push_back("fade done");
}

// Fade runs on the App host and so is not tied to the scene host. This routine itself is still at
// NextFrame when the scene goes, which is why "scene routine resumed" must stay out of the log.
Routine HandsOffToTheApp(std::vector<std::string>& log) {
  RoutineHost::App().StartRoutine(Fade(log));
  co_await engine::NextFrame();
  log.push_back("scene routine resumed");
}

TEST_F(Routines, TheAppHostOutlivesTheHostThatStartedItsRoutine) {
  {
    RoutineHost scene("scene");
    scene.StartRoutine(HandsOffToTheApp(log));
  }
  EXPECT_EQ(&RoutineHost::App(), &RoutineHost::App());
  // Fade needs two of these frames. It has to finish inside the test, since it holds a reference
  // to the fixture's log.
  h.RunFrames(3);
  EXPECT_THAT(log, ElementsAre("fade done"));
  EXPECT_EQ(RoutineHost::App().RunningCount(), 0u);
}

}  // namespace routine_tests
