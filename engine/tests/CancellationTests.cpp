/*
 * Checks how a cancellation travels from a source through its tokens to callbacks, linked sources,
 * timers and waiting coroutines. Cancel runs the registered callbacks before it returns, on the
 * thread that called it, so many tests need no frame loop and just compare a log of strings with
 * the expected order. Tests with timers, waits or a callback blocked on another thread create a
 * Harness and step frames by hand, because those effects arrive during a frame.
 */
#include "engine/task/Cancellation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "tests/support/Harness.h"

namespace cancellation_tests {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::OperationCanceled;
using engine::Task;
using engine::TaskStatus;
using engine::Time;
using engine::TimeKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(CancellationTokens, CancelRunsCallbacksHereInReverseOrderOnce) {
  CancellationTokenSource cts;
  const auto token = cts.Token();
  std::vector<std::string> log;
  // The callback reads the flag through the token, so "a sees flag" shows that the source is
  // marked cancelled before its callbacks start.
  auto a = token.Register(
      [&] { log.push_back("a " + std::string(token.IsCancellationRequested() ? "sees flag" : "")); });
  auto b = token.Register([&] { log.push_back("b"); });
  auto c = token.Register([&] { log.push_back("c"); });
  // Disposing b before the cancel takes out that callback alone; c and a still run, newest first.
  b.Dispose();
  EXPECT_FALSE(token.IsCancellationRequested());

  cts.Cancel();
  log.push_back("cancel returned");
  // The source is already cancelled, so this call adds nothing and "cancel returned" stays the
  // last entry.
  cts.Cancel();
  EXPECT_THAT(log, ElementsAre("c", "a sees flag", "cancel returned"));
  EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(CancellationTokens, EveryCallbackRunsAndTheFirstFailureIsRethrown) {
  CancellationTokenSource cts;
  std::vector<std::string> log;
  auto first = cts.Token().Register([&] {
    log.push_back("first");
    throw engine::InvalidOperation("registered first, runs last");
  });
  auto second = cts.Token().Register([&] {
    log.push_back("second");
    throw GameError("runs first");
  });
  // The newest callback runs first, so its GameError is the one that reaches the caller. The
  // InvalidOperation thrown after it is not what Cancel rethrows, but its log entry shows that one
  // failing callback does not stop the others.
  EXPECT_THROW(cts.Cancel(), GameError);
  EXPECT_THAT(log, ElementsAre("second", "first"));
}

TEST(CancellationTokens, RegisteringOnACancelledTokenRunsAtOnceAndTheNoneTokenNever) {
  CancellationTokenSource cts;
  cts.Cancel();
  int runs = 0;
  // The token is already cancelled, so Register runs the callback before it returns; runs is 1
  // without another Cancel.
  auto late = cts.Token().Register([&] { ++runs; });
  EXPECT_EQ(runs, 1);

  const CancellationToken none = CancellationToken::None;
  EXPECT_FALSE(none.CanBeCanceled());
  auto never = none.Register([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());

  try {
    cts.Token().ThrowIfCancellationRequested();
    ADD_FAILURE() << "not thrown";
  } catch (const OperationCanceled& e) {
    EXPECT_EQ(e.Token(), cts.Token());
    EXPECT_EQ(e.FullText(), "OperationCanceledException: The operation was canceled.");
  }
}

TEST(CancellationTokens, ARegistrationDisposedByAnEarlierCallbackDoesNotRun) {
  CancellationTokenSource cts;
  std::vector<std::string> log;
  // Declared on its own so that the second callback can capture it. Being registered earlier it
  // would run later, so it is still waiting when second disposes it in the middle of Cancel.
  engine::CancellationTokenRegistration first;
  first = cts.Token().Register([&] { log.push_back("first"); });
  auto second = cts.Token().Register([&] {
    log.push_back("second");
    first.Dispose();
  });
  cts.Cancel();
  EXPECT_THAT(log, ElementsAre("second"));
}

// A callback that holds its own registration (to dispose it from another way out) must not keep itself
// alive once it can no longer run: after it ran, after Dispose, and when its source goes away.
TEST(CancellationTokens, ACallbackHoldingItsOwnRegistrationIsFreedOnceItCanNoLongerRun) {
  // Each case ends the registration in a different way. The callback owns a shared pointer to the
  // registration that refers back to it, so a callback kept after its end would hold itself alive
  // through that cycle.
  const std::vector<std::pair<const char*, std::function<void(CancellationTokenSource&,
                                                                 engine::CancellationTokenRegistration&)>>>
      cases{
          {"cancelled", [](CancellationTokenSource& cts, auto&) { cts.Cancel(); }},
          {"disposed", [](auto&, engine::CancellationTokenRegistration& registration) { registration.Dispose(); }},
          {"source dropped", [](CancellationTokenSource& cts, auto&) { cts = CancellationTokenSource(); }},
      };
  for (const auto& [name, end] : cases) {
    SCOPED_TRACE(name);
    std::weak_ptr<int> watch;
    {
      auto cts = std::make_unique<CancellationTokenSource>();
      auto registration = std::make_shared<engine::CancellationTokenRegistration>();
      auto held = std::make_shared<int>(0);
      // The callback owns a copy of held, so the weak pointer expires only when the callback
      // itself has been destroyed.
      watch = held;
      *registration = cts->Token().Register([registration, held] { ++*held; });
      end(*cts, *registration);
      // Both local owners must go before the check; otherwise they would keep the integer alive
      // whatever happened to the callback.
      registration.reset();
      held.reset();
      EXPECT_TRUE(watch.expired()) << "while the source still lives";
    }
  }
}

TEST(CancellationTokens, DisposeAsyncCompletesOnceTheCallbackIsNotRunning) {
  CancellationTokenSource idle;
  auto unused = idle.Token().Register([] {});
  EXPECT_TRUE(unused.DisposeAsync().IsSucceeded());

  // Disposed from inside its own callback: done when the callback returns.
  CancellationTokenSource cts;
  std::vector<std::string> log;
  engine::CancellationTokenRegistration self;
  // Lives outside the callback so that the task can be looked at twice: pending while the callback
  // runs, succeeded once Cancel has returned.
  Task<> disposal;
  self = cts.Token().Register([&] {
    disposal = self.DisposeAsync();
    log.push_back(disposal.IsCompleted() ? "done inside" : "pending inside");
  });
  cts.Cancel();
  EXPECT_THAT(log, ElementsAre("pending inside"));
  EXPECT_TRUE(disposal.IsSucceeded());
}

TEST(CancellationTokens, DisposeAsyncWaitsForACallbackRunningOnAnotherThread) {
  Harness h;
  CancellationTokenSource cts;
  // The entered latch proves that the callback is running before DisposeAsync is called, and
  // release holds it there. Without the pair, the callback might finish first and the pending
  // check would depend on thread timing.
  std::latch entered(1), release(1);
  auto registration = cts.Token().Register([&] {
    entered.count_down();
    release.wait();
  });
  std::thread canceller([&] { cts.Cancel(); });
  entered.wait();
  auto disposal = registration.DisposeAsync();
  EXPECT_FALSE(disposal.IsCompleted());
  release.count_down();
  canceller.join();
  // Completed from the cancelling thread: fixed at once, delivered in the next update pass.
  h.RunUntil([&] { return disposal.IsCompleted(); }, 5);
  h.RunFrames(1);
  EXPECT_TRUE(disposal.IsSucceeded());
}

TEST(CancellationTokens, ALinkedSourceFollowsItsParentsOnly) {
  CancellationTokenSource parentA, parentB;
  auto linked = CancellationTokenSource::CreateLinked(parentA.Token(), parentB.Token());
  std::vector<std::string> log;
  auto onChild = linked.Token().Register([&] { log.push_back("child callback"); });

  // Cancelling the child runs its own callback but leaves the parents alone. Parent B is cancelled
  // later, and "child callback" still appears once in the log.
  linked.Cancel();
  EXPECT_FALSE(parentA.IsCancellationRequested());

  // A fresh child is needed, as the first is already cancelled. Its callback is logged before
  // "parent cancel returned", so the parent's Cancel carries through to the child synchronously.
  auto second = CancellationTokenSource::CreateLinked(parentA.Token(), parentB.Token());
  auto onSecond = second.Token().Register([&] { log.push_back("second callback"); });
  parentB.Cancel();
  log.push_back("parent cancel returned");
  EXPECT_TRUE(second.IsCancellationRequested());
  EXPECT_THAT(log, ElementsAre("child callback", "second callback", "parent cancel returned"));

  // Linking to a parent that is already cancelled gives a source that starts out cancelled.
  auto late = CancellationTokenSource::CreateLinked(std::vector{parentA.Token(), parentB.Token()});
  EXPECT_TRUE(late.IsCancellationRequested());
}

TEST(CancellationTokens, ADisposedOrDroppedLinkedSourceNoLongerFollows) {
  CancellationTokenSource parent;
  auto linked = CancellationTokenSource::CreateLinked(parent.Token());
  const auto token = linked.Token();
  linked.Dispose();
  // After Dispose, neither the source's own Cancel nor the parent's later one sets the flag that
  // the token reads.
  linked.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());

  // Declared outside the block because the callback writes to it by reference and the parent is
  // cancelled after the block has ended.
  int childRuns = 0;
  {
    auto dropped = CancellationTokenSource::CreateLinked(parent.Token());
    auto registration = dropped.Token().Register([&] { ++childRuns; });
  }
  parent.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_EQ(childRuns, 0);
}

// Frames are 0.1 s long and the timer starts after frame 3. One second takes ten frames, so it
// fires in frame 13; at double speed scaled time gains 0.2 s a frame and needs five, so frame 8.
// At scale 0 scaled time never advances, while unscaled time still reaches frame 13.
TEST(CancellationTokens, CancelAfterFiresInTheUpdatePassCountedInItsTimeKind) {
  struct Case {
    const char* name;
    TimeKind kind;
    float scale;
    int frame;  // 0 = does not fire within the run
  };
  const std::vector<Case> cases = {
      {"realtime", TimeKind::Realtime, 1, 13},
      {"unscaled", TimeKind::Unscaled, 0, 13},
      {"scaled stands still at scale 0", TimeKind::Scaled, 0, 0},
      {"scaled at double speed", TimeKind::Scaled, 2, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(0.1);
    h.RunFrames(3);
    Time::SetTimeScale(c.scale);
    CancellationTokenSource cts;
    // Zero can stand for "did not fire" because three frames have already run before the timer is
    // armed.
    int frame = 0;
    bool inUpdatePass = false;
    auto registration = cts.Token().Register([&] {
      frame = Time::frameCount();
      inUpdatePass = engine::Player::CurrentStage() == engine::FrameStage::TaskUpdate;
    });
    cts.CancelAfter(1.0, c.kind);
    h.RunFrames(20);
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(inUpdatePass, c.frame != 0);
  }
}

TEST(CancellationTokens, ReArmingReplacesTheTimerAndDisposeStopsIt) {
  Harness h(0.1);
  CancellationTokenSource rearmed;
  rearmed.CancelAfter(200);
  // Integer delays are milliseconds. Five frames make 500 ms, past the replaced 200 but short of
  // 800, so a surviving first timer would show up as an early cancel.
  rearmed.CancelAfter(800);
  h.RunFrames(5);
  EXPECT_FALSE(rearmed.IsCancellationRequested());
  h.RunFrames(5);
  EXPECT_TRUE(rearmed.IsCancellationRequested());

  CancellationTokenSource disposed;
  disposed.CancelAfter(100);
  disposed.Dispose();
  h.RunFrames(5);
  EXPECT_FALSE(disposed.IsCancellationRequested());
  // Nothing may be left waiting in the update loop: neither the replaced timer, nor the one that
  // fired, nor the disposed one.
  EXPECT_EQ(h.player().PendingCount(engine::PlayerLoopTiming::Update), 0u);
}

bool Never() {
  return false;
}

// The token is taken by value, so the coroutine keeps its own copy across the suspension. The log
// is a reference and must outlive the task. Catching OperationCanceled here lets the task end
// normally after noting the thread and frame in which it resumed.
Task<> WaitForever(CancellationToken token, std::vector<std::string>& log) {
  try {
    co_await engine::WaitUntil(Never, token);
  } catch (const OperationCanceled&) {
    log.push_back(std::string("cancelled on ") + (engine::MainThread::IsMainThread() ? "main" : "a worker") +
                  " in frame " + std::to_string(Time::frameCount()));
  }
}

TEST(CancellationTokens, CancelFromAnotherThreadRunsCallbacksThereAndEndsWaitsOnTheMainThread) {
  Harness h;
  h.RunFrames(2);
  CancellationTokenSource cts;
  std::vector<std::string> log;
  auto wait = WaitForever(cts.Token(), log);
  std::atomic<bool> callbackOnWorker{false};
  auto registration = cts.Token().Register([&] { callbackOnWorker = !engine::MainThread::IsMainThread(); });
  // The copied source shares its state with cts, so cancelling the copy reaches the registrations
  // made through the original. Joining first means that the callback has finished before its flag
  // is read, while the wait is still pending until the next frame, number 3.
  std::thread([cts]() mutable { cts.Cancel(); }).join();
  EXPECT_TRUE(callbackOnWorker);
  EXPECT_THAT(log, IsEmpty());
  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("cancelled on main in frame 3"));
}

}  // namespace cancellation_tests
