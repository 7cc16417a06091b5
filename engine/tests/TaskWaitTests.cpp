/*
 * Pins down in which frame and which task pass each engine wait resumes its coroutine, and how
 * waits fail, get cancelled and are freed. Most tests advance a harness a known number of frames,
 * start small coroutines that record where they resumed, run further frames and compare the
 * records. Frame numbers in the expectations therefore depend on how many frames ran before the
 * wait was made. The time scale is global state, so tests that change it set it back to 1.
 */
#include "engine/task/Waits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace task_wait_tests {

using engine::CancellationTokenSource;
using engine::FrameStage;
using engine::OperationCanceled;
using engine::Player;
using engine::PlayerLoopTiming;
using engine::Task;
using engine::TaskStatus;
using engine::Time;
using engine::TimeKind;
using engine::Wait;
using ::testing::ElementsAre;
using testing_support::Harness;

// A type of its own, so a test can tell the predicate's exception from those the engine throws.
struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "<frame><pass>", e.g. "4U" for the update task pass of frame 4.
std::string Now() {
  std::string pass;
  switch (Player::CurrentStage()) {
    case FrameStage::TaskUpdate:
      pass = "U";
      break;
    case FrameStage::TaskPostLateUpdate:
      pass = "P";
      break;
    case FrameStage::TaskEndOfFrame:
      pass = "E";
      break;
    default:
      // Outside the three task passes the stage's name is written out, so a wait that resumes in
      // the wrong place gives a readable mismatch.
      pass = std::string(" ") + engine::FrameStageName(Player::CurrentStage());
  }
  return std::to_string(Time::frameCount()) + pass;
}

// Leaves the mark untouched if the wait throws or never ends, so an empty string means "did not
// resume". The mark is held by reference and has to stay in place while the task is pending.
Task<> MarkAfter(Wait wait, std::string& mark) {
  co_await std::move(wait);
  mark = Now();
}

enum class Caller { BetweenFrames, Update, PassU, PassP, PassE };

// Runs `fn` once at the caller's point of frame 4 (or now, between frames 3 and 4).
void AtFrame4(Harness& h, Caller caller, std::function<void()> fn) {
  // The flag lives inside the closure, so each copy handed to the player carries its own. Only one
  // copy is used per call, which makes `fn` run at most once.
  auto once = [fn = std::move(fn), done = false]() mutable {
    if (done) return;
    done = true;
    fn();
  };
  switch (caller) {
    case Caller::BetweenFrames:
      once();
      break;
    case Caller::Update:
      h.player().update.Add([once]() mutable {
        // This handler is called in every frame's update, hence the test for frame 4. The posted
        // variants need none: three frames have run, so the next pass of their timing belongs to
        // frame 4.
        if (Time::frameCount() == 4) once();
      });
      break;
    case Caller::PassU:
      h.player().Post(PlayerLoopTiming::Update, once);
      break;
    case Caller::PassP:
      h.player().Post(PlayerLoopTiming::PostLateUpdate, once);
      break;
    case Caller::PassE:
      h.player().Post(PlayerLoopTiming::EndOfFrame, once);
      break;
  }
}

// Every wait is started from five points around frame 4, and its resume mark is compared with a
// table. The rule behind the table is that a pass which has not yet run in the current frame can
// still serve the wait, while one that is running or over cannot. NextFrame and Delay(0) are
// stricter and skip the current frame even when its update pass is still ahead.
TEST(TaskWaits, EachWaitResumesInItsPassCountedFromWhereItWasCalled) {
  const std::vector<std::pair<const char*, std::function<Wait()>>> waits = {
      {"NextFrame", [] { return engine::NextFrame(); }},
      {"Yield", [] { return engine::Yield(); }},
      {"PostLateUpdate", [] { return engine::PostLateUpdate(); }},
      {"EndOfFrame", [] { return engine::EndOfFrame(); }},
      {"DelayFrame(0)", [] { return engine::DelayFrame(0); }},
      {"DelayFrame(2)", [] { return engine::DelayFrame(2); }},
      {"Delay(0)", [] { return engine::Delay(0); }},
  };
  struct Row {
    const char* name;
    Caller caller;
    std::vector<std::string> expected;  // in the order of `waits`
  };
  // From a component update, frame 4's update pass is still to come: Yield and DelayFrame(0) end
  // in it (4U), and DelayFrame(2) counts it as the first of two passes and ends at 5U. Called
  // within that pass, the count starts with frame 5, which gives 5U for DelayFrame(0) and 6U for
  // DelayFrame(2).
  const std::vector<Row> rows = {
      {"between frames", Caller::BetweenFrames, {"4U", "4U", "4P", "4E", "4U", "5U", "4U"}},
      {"component update", Caller::Update, {"5U", "4U", "4P", "4E", "4U", "5U", "5U"}},
      {"update task pass", Caller::PassU, {"5U", "5U", "4P", "4E", "5U", "6U", "5U"}},
      {"post-late-update pass", Caller::PassP, {"5U", "5U", "5P", "4E", "5U", "6U", "5U"}},
      {"end-of-frame pass", Caller::PassE, {"5U", "5U", "5P", "5E", "5U", "6U", "5U"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Harness h;
    h.RunFrames(3);
    // Sized up front, because each coroutine keeps a reference to its element and a later
    // reallocation would leave it dangling.
    std::vector<std::string> marks(waits.size());
    std::vector<Task<>> tasks;
    AtFrame4(h, row.caller, [&] {
      for (std::size_t i = 0; i < waits.size(); ++i) tasks.push_back(MarkAfter(waits[i].second(), marks[i]));
    });
    // Runs frames 4 to 7, one more than the latest expected mark, 6U.
    h.RunFrames(4);
    EXPECT_EQ(marks, row.expected);
  }
}

Task<> Record(Wait wait, std::vector<std::string>& log, std::string name) {
  co_await std::move(wait);
  log.push_back(std::move(name));
}

// The main-thread post is made last and still runs first. The player post shares one queue with
// the waits, so it lands between b and c exactly where it was scheduled.
TEST(TaskWaits, APassRunsMainThreadPostsFirstThenItsItemsInSchedulingOrder) {
  Harness h;
  h.RunFrames(1);
  std::vector<std::string> log;
  auto a = Record(engine::NextFrame(), log, "a");
  auto b = Record(engine::Yield(), log, "b");
  h.player().Post(PlayerLoopTiming::Update, [&] { log.push_back("player post"); });
  auto c = Record(engine::DelayFrame(1), log, "c");
  engine::MainThread::Post([&] { log.push_back("main-thread post"); });
  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("main-thread post", "a", "b", "player post", "c"));
}

// Waits by time sit apart from the pass items, ordered by due time per clock; those due in the same pass
// still resume in the order they were awaited, among the other items, and those not due are left alone.
TEST(TaskWaits, TimedWaitsDueInOnePassResumeInCallOrderAmongTheOtherItems) {
  Harness h(0.1);
  h.RunFrames(1);
  // With steps of 0.1 s, scaled time now advances 0.2 s per frame while unscaled and real time
  // keep to 0.1 s.
  Time::SetTimeScale(2);
  h.RunFrames(1);
  std::vector<std::string> log;
  std::vector<Task<>> tasks;
  // Two frames have run, so frame 3 is the first that counts. The 100 ms wait ends there. In frame
  // 5 five waits fall due together: 300 ms unscaled and real (3 x 0.1 s), 600 ms scaled (3 x 0.2
  // s), three frames, and the predicate. The 10 s wait would need 50 frames.
  tasks.push_back(Record(engine::Delay(300, TimeKind::Unscaled), log, "unscaled 300 ms"));
  tasks.push_back(Record(engine::Delay(10'000, TimeKind::Scaled), log, "scaled 10 s"));
  tasks.push_back(Record(engine::DelayFrame(3), log, "three frames"));
  tasks.push_back(Record(engine::Delay(600, TimeKind::Scaled), log, "scaled 600 ms"));
  tasks.push_back(Record(engine::Delay(100, TimeKind::Unscaled), log, "unscaled 100 ms"));
  tasks.push_back(Record(engine::Delay(300, TimeKind::Realtime), log, "real 300 ms"));
  tasks.push_back(Record(engine::WaitUntil([] { return Time::frameCount() == 5; }), log, "until frame 5"));
  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("unscaled 100 ms"));
  h.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("unscaled 100 ms", "unscaled 300 ms", "three frames", "scaled 600 ms",
                               "real 300 ms", "until frame 5"));
  EXPECT_EQ(h.player().PendingCount(PlayerLoopTiming::Update), 1u) << "the 10 s wait";
  Time::SetTimeScale(1);
}

TEST(TaskWaits, DelaysCountTheirTimeKindFromTheFrameAfterTheCall) {
  struct Case {
    const char* name;
    TimeKind kind;
    float scale;
    // The argument's type picks the unit: an integer counts milliseconds and a floating-point
    // value counts seconds, so 1000 and 1.0 last equally long.
    engine::WaitDuration duration;
    int frame;  // frame whose update pass ends it; 0 = not within the run
  };
  // Three frames run before the call, so a delay of n steps ends in frame 3 + n. One second at 0.1
  // s per step gives 13, at double speed 3 + 5 = 8, and 250 ms rounds up to three steps, giving 6.
  // Adding 0.1 ten times in binary floating point falls just short of 1.0, yet frame 13 is still
  // expected.
  const std::vector<Case> cases = {
      {"ten steps of 0.1 s reach 1 s", TimeKind::Scaled, 1, 1.0, 13},
      {"milliseconds", TimeKind::Scaled, 1, 1000, 13},
      {"unscaled", TimeKind::Unscaled, 1, 1.0, 13},
      {"realtime", TimeKind::Realtime, 1, 1.0, 13},
      {"scaled stands still at scale 0", TimeKind::Scaled, 0, 1.0, 0},
      {"unscaled ignores scale 0", TimeKind::Unscaled, 0, 1.0, 13},
      {"realtime ignores scale 0", TimeKind::Realtime, 0, 1.0, 13},
      {"scaled at double speed", TimeKind::Scaled, 2, 1.0, 8},
      {"250 ms waits for whole frames", TimeKind::Unscaled, 1, 250, 6},
      {"float 0.1 s is one step", TimeKind::Scaled, 1, 0.1f, 4},
      {"time span", TimeKind::Unscaled, 1, engine::TimeSpan::FromSeconds(0.5), 8},
      {"zero ends in the next frame", TimeKind::Scaled, 1, 0, 4},
      {"negative ends in the next frame", TimeKind::Realtime, 1, -5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(0.1);
    h.RunFrames(3);
    Time::SetTimeScale(c.scale);
    std::string mark;
    auto task = MarkAfter(engine::Delay(c.duration, c.kind), mark);
    h.RunFrames(30);
    EXPECT_EQ(mark, c.frame ? std::to_string(c.frame) + "U" : "");
    Time::SetTimeScale(1);
    // Lets the wait that stood still at scale 0 finish now that time moves again, while the string
    // it writes to still exists.
    h.RunUntil([&] { return task.IsCompleted(); }, 30);
  }
}

// Separates the two clocks within one slow frame. Real time is read again in the update pass, so
// the second that passed during the component update already ends the realtime wait in frame 4.
// Unscaled time picks that second up with the next frame and ends its wait in frame 5, well before
// five ordinary steps would have.
TEST(TaskWaits, RealtimeDelayCountsRealTimeThatPassesWithinAFrame) {
  Harness h(0.1);
  h.RunFrames(3);
  std::string realtime, unscaled;
  std::vector<Task<>> tasks;
  // The update handler runs each frame, but the waits and the jump in real time must happen once.
  bool started = false;
  h.player().update.Add([&] {
    if (started) return;
    started = true;
    tasks.push_back(MarkAfter(engine::Delay(500, TimeKind::Realtime), realtime));
    tasks.push_back(MarkAfter(engine::Delay(500, TimeKind::Unscaled), unscaled));
    h.AdvanceRealTime(1.0);  // a slow update
  });
  h.RunFrames(2);
  EXPECT_EQ(realtime, "4U");
  EXPECT_EQ(unscaled, "5U");
}

TEST(TaskWaits, PredicatesAreNeverTestedAtTheCallThenOncePerPass) {
  Harness h;
  h.RunFrames(3);
  int tests = 0;
  std::string mark;
  auto task = MarkAfter(engine::WaitUntil([&] {
                          ++tests;
                          return tests >= 3;
                        }),
                        mark);
  // Creating and awaiting the wait must not call the predicate; the first call comes in the next
  // pass.
  EXPECT_EQ(tests, 0);
  h.RunFrames(1);
  EXPECT_EQ(tests, 1);
  h.RunFrames(5);
  // Frames 4, 5 and 6 make one call each, and the third returns true. The count stays at 3 over
  // the remaining frames, so an ended wait does not test its predicate again.
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(mark, "6U");
}

TEST(TaskWaits, PredicateWaitsEndInThePassOfTheirTimingWhereTheConditionHolds) {
  struct Case {
    const char* name;
    std::function<Wait(std::function<bool()>)> make;
    bool negate;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"until, update", [](auto p) { return engine::WaitUntil(p); }, false, "6U"},
      {"until, post-late-update",
       [](auto p) { return engine::WaitUntil(p, PlayerLoopTiming::PostLateUpdate); }, false, "6P"},
      {"until, end of frame", [](auto p) { return engine::WaitUntil(p, PlayerLoopTiming::EndOfFrame); },
       false, "6E"},
      {"while, update", [](auto p) { return engine::WaitWhile(p); }, true, "6U"},
      {"while, end of frame", [](auto p) { return engine::WaitWhile(p, PlayerLoopTiming::EndOfFrame); }, true,
       "6E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.RunFrames(3);
    bool ready = false;
    // Component updates come before all three task passes, so the condition already holds when
    // frame 6 reaches any of them. That is why every case expects frame 6 and differs only in the
    // pass letter.
    h.player().update.Add([&] {
      if (Time::frameCount() == 6) ready = true;
    });
    std::string mark;
    const bool negate = c.negate;
    // One expression serves both kinds of wait: with negate false it equals `ready`, which
    // WaitUntil waits to see true, and with negate true it equals `!ready`, which WaitWhile waits
    // to see false.
    auto task = MarkAfter(c.make([&ready, negate] { return ready != negate; }), mark);
    h.RunFrames(5);
    EXPECT_EQ(mark, c.expected);
  }
}

TEST(TaskWaits, AThrowingPredicateFailsTheWaitWithItsException) {
  Harness h;
  std::string mark;
  // The return type is spelled out because a body that only throws would be deduced as returning
  // void, which does not fit a bool predicate.
  auto task = MarkAfter(engine::WaitUntil([]() -> bool { throw GameError("no root"); }), mark);
  h.RunFrames(1);
  EXPECT_EQ(task.Status(), TaskStatus::Failed);
  EXPECT_THROW(task.Result(), GameError);
  EXPECT_EQ(mark, "");
}

// Counts the end of the wait whether it finished or was cancelled, so a wait that ended twice
// would show as a count of 2. Other exceptions are not caught and stay in the task.
Task<> CountEnds(Wait wait, int& ends, std::vector<std::string>& log) {
  try {
    co_await std::move(wait);
    log.push_back("ended");
  } catch (const OperationCanceled&) {
    log.push_back("cancelled");
  }
  ++ends;
}

// Each entry builds a fresh wait around the given token. The list is a function-local static, so
// it is built once and the returned reference stays valid for the loops that bind to its elements.
const std::vector<std::pair<const char*, std::function<Wait(engine::CancellationToken)>>>&
CancellableWaits() {
  static const std::vector<std::pair<const char*, std::function<Wait(engine::CancellationToken)>>> waits = {
      {"NextFrame", [](auto t) { return engine::NextFrame(t); }},
      {"EndOfFrame", [](auto t) { return engine::EndOfFrame(t); }},
      {"DelayFrame", [](auto t) { return engine::DelayFrame(5, t); }},
      {"Delay", [](auto t) { return engine::Delay(10.0, TimeKind::Unscaled, t); }},
      {"WaitUntil", [](auto t) { return engine::WaitUntil([] { return false; }, t); }},
      {"WaitWhile",
       [](auto t) { return engine::WaitWhile([] { return true; }, PlayerLoopTiming::PostLateUpdate, t); }},
  };
  return waits;
}

TEST(TaskWaits, ATokenCancelledBeforehandEndsTheWaitSynchronously) {
  for (const auto& [name, make] : CancellableWaits()) {
    SCOPED_TRACE(name);
    Harness h;
    CancellationTokenSource cts;
    cts.Cancel();
    auto task = make(cts.Token()).AsTask();
    // No frame has run, so the cancelled status must come from creating the wait itself. The
    // exception carries the token that caused it, which lets a caller tell its own cancellation
    // from another one.
    ASSERT_EQ(task.Status(), TaskStatus::Cancelled);
    try {
      task.Result();
    } catch (const OperationCanceled& e) {
      EXPECT_EQ(e.Token(), cts.Token());
    }
  }
}

// The log order shows that the awaiting code runs inside Cancel, before it returns. Ten further
// frames then give the leftover pass item a chance to end the wait a second time; for
// DelayFrame(5) that is past its normal end.
TEST(TaskWaits, ATokenCancelledLaterEndsTheWaitInsideCancelAndOnlyOnce) {
  for (const auto& [name, make] : CancellableWaits()) {
    SCOPED_TRACE(name);
    Harness h;
    h.RunFrames(1);
    CancellationTokenSource cts;
    std::vector<std::string> log;
    int ends = 0;
    auto task = CountEnds(make(cts.Token()), ends, log);
    cts.Cancel();
    log.push_back("cancel returned");
    EXPECT_THAT(log, ElementsAre("cancelled", "cancel returned"));
    h.RunFrames(10);
    EXPECT_EQ(ends, 1);
    // The pass item left behind by the ended wait is gone too.
    for (auto timing :
         {PlayerLoopTiming::Update, PlayerLoopTiming::PostLateUpdate, PlayerLoopTiming::EndOfFrame})
      EXPECT_EQ(h.player().PendingCount(timing), 0u);
  }
}

TEST(TaskWaits, WaitsTurnIntoTasksForCombiningAndSuppressing) {
  Harness h(0.1);
  h.RunFrames(1);
  // The wait converts to a task on assignment. At 0.1 s per frame, 300 ms needs three frames: it
  // is still running after two and has succeeded after the third.
  Task<> delay = engine::Delay(300);
  EXPECT_EQ(delay.Status(), TaskStatus::Running);
  h.RunFrames(2);
  EXPECT_EQ(delay.Status(), TaskStatus::Running);
  h.RunFrames(1);
  EXPECT_TRUE(delay.IsSucceeded());

  CancellationTokenSource cts;
  auto quiet = engine::NextFrame(cts.Token()).SuppressCancellation();
  cts.Cancel();
  // With cancellation suppressed the task succeeds, and its value says whether the wait was
  // cancelled. It is ready right after Cancel, with no frame in between.
  EXPECT_TRUE(quiet.Result());
  h.RunFrames(1);
}

engine::Routine WaitOn(std::function<bool()> predicate) {
  co_await engine::WaitUntil(std::move(predicate));
}

TEST(TaskWaits, EndedWaitsDoNotOutliveTheirPlayer) {
  // A wait that ended (cancelled, or its routine stopped) leaves its pass item to the next pass. When the
  // player drops its items first, the wait must still be freed: its predicate's captures show it.
  struct Case {
    const char* name;
    bool quit;  // else the player is destroyed
    bool routine;
  };
  const std::vector<Case> cases = {
      {"cancelled task, player destroyed", false, false},
      {"stopped routine, player destroyed", false, true},
      {"task cancelled in the quit sequence", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::weak_ptr<int> capture;
    {
      Harness h;
      h.RunFrames(1);
      auto marker = std::make_shared<int>(0);
      capture = marker;
      CancellationTokenSource cts;
      engine::RoutineHost host;
      Task<> task;
      if (c.routine) {
        host.StartRoutine(WaitOn([marker] { return false; }));
        host.StopAllRoutines();
      } else {
        task = engine::WaitUntil([marker] { return false; }, cts.Token()).AsTask();
        if (!c.quit) cts.Cancel();
      }
      // From here on only the predicate's capture keeps the value alive, so the weak pointer tells
      // whether the wait's state still exists.
      marker.reset();
      EXPECT_FALSE(capture.expired());
      if (c.quit) {
        // Cancels from within the quit sequence, so no later task pass is there to clear the ended
        // wait's item. The capture must be released by the end of that frame, while the player
        // object still exists.
        h.player().applicationQuit.Add([&] { cts.Cancel(); });
        h.player().RequestQuit();
        h.RunFrames(1);
        EXPECT_TRUE(task.IsCancelled());
        EXPECT_TRUE(capture.expired());
      }
    }
    // Leaving the block destroys the harness last, because it was declared first. The routine host
    // and the token source are already gone when the player drops its items.
    EXPECT_TRUE(capture.expired());
  }
}

// No harness exists here, so there is no player to schedule on. The error is delivered through the
// task rather than thrown by the call that makes the wait.
TEST(TaskWaits, AWaitWithoutAPlayerFails) {
  auto task = engine::NextFrame().AsTask();
  EXPECT_THROW(task.Result(), engine::InvalidOperation);
}

Task<int> CountFrames(int frames) {
  int counted = 0;
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame();
    ++counted;
  }
  co_return counted;
}

// Each coroutine schedules its next wait while the update pass is still working through the
// others. Those new waits must fall to the following frame: three awaits take exactly three
// frames, so every task is still running after the second and done after the third.
TEST(TaskWaits, ManyTasksWaitingOnTheSameFrameAllResumeInIt) {
  Harness h;
  std::vector<Task<int>> tasks;
  for (int i = 0; i < 1000; ++i) tasks.push_back(CountFrames(3));
  h.RunFrames(2);
  EXPECT_EQ(tasks.front().Status(), TaskStatus::Running);
  h.RunFrames(1);
  for (const auto& t : tasks) ASSERT_EQ(t.Result(), 3);
}

}  // namespace task_wait_tests
