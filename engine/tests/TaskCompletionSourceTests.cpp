/*
 * Checks who decides a task's outcome and where its awaiters then resume. An outcome set on the
 * main thread runs the continuations inside the set call; one set from another thread is fixed at
 * once, while the awaiters wait for the next update pass. The same rule is checked for
 * AsyncSemaphore, and AsyncLazy is checked for sharing one run among its awaiters. Small
 * coroutines write to a log that the test owns, so the order of entries shows when each one
 * resumed.
 */
#include "engine/task/TaskCompletionSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/task/AsyncLazy.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace task_completion_source_tests {

using engine::AsyncLazy;
using engine::AsyncSemaphore;
using engine::CancellationTokenSource;
using engine::OperationCanceled;
using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;
using engine::UnobservedTaskFailures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(TaskCompletionSource, TheFirstOutcomeWinsAndLaterAttemptsChangeNothing) {
  using Attempt = std::function<bool(const TaskCompletionSource<int>&)>;
  // Each attempt answers whether its set call decided the outcome.
  const Attempt result1 = [](const auto& s) { return s.TrySetResult(1); };
  const Attempt result2 = [](const auto& s) { return s.TrySetResult(2); };
  const Attempt fail = [](const auto& s) { return s.TrySetException(GameError("x")); };
  const Attempt cancel = [](const auto& s) { return s.TrySetCanceled(); };
  struct Case {
    const char* name;
    // Needs at least one entry, since the first answer is read without a check; it is the one that
    // must win.
    std::vector<Attempt> attempts;
    TaskStatus status;
  };
  const std::vector<Case> cases = {
      {"result first", {result1, result2, fail, cancel}, TaskStatus::Succeeded},
      {"failure first", {fail, result1, cancel}, TaskStatus::Failed},
      {"cancellation first", {cancel, fail, result2}, TaskStatus::Cancelled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<int> source;
    std::vector<bool> answers;
    for (const auto& attempt : c.attempts) answers.push_back(attempt(source));
    EXPECT_TRUE(answers[0]);
    for (std::size_t i = 1; i < answers.size(); ++i) EXPECT_FALSE(answers[i]) << "attempt " << i;
    const auto task = source.Task();
    // A cancelled task holds an exception too, so this is non-null for both failure and
    // cancellation.
    EXPECT_EQ(task.Exception() != nullptr, c.status != TaskStatus::Succeeded);
    EXPECT_EQ(task.Status(), c.status);
    // Result would throw for the other two outcomes. Reading 1 shows that the refused attempt to
    // set 2 left the value alone.
    if (c.status == TaskStatus::Succeeded) {
      EXPECT_EQ(task.Result(), 1);
    }
  }
}

// The task is taken by value, so the coroutine holds it while suspended. The log is a reference
// and must outlive the call.
Task<> OlderCall(Task<> pending, std::vector<std::string>& log) {
  try {
    co_await pending;
  } catch (const OperationCanceled&) {
    log.push_back("older call cleans up");
  }
}

TEST(TaskCompletionSource, OnTheMainThreadContinuationsRunInsideTheSetCall) {
  std::vector<std::string> log;
  TaskCompletionSource<> older;
  // Runs up to its await and suspends there, so the cleanup is still to come when the source is
  // cancelled.
  auto call = OlderCall(older.Task(), log);
  // A newer call refuses the older one before going on.
  older.TrySetCanceled();
  log.push_back("newer call goes on");
  // The cleanup entry comes first because the older call's catch block ran before TrySetCanceled
  // returned.
  EXPECT_THAT(log, ElementsAre("older call cleans up", "newer call goes on"));
}

// A flow that, once its answer comes, asks again through a new source held where the old one was.
Task<> AskTwice(TaskCompletionSource<bool>& answer, std::vector<bool>& answers) {
  for (int round = 0; round < 2; ++round) {
    // This local hold lasts to the end of the round, past the replacement of the source below. The
    // old state thus loses both holds while its own set call is still on the stack.
    Task<bool> asked = answer.Task();
    const bool yes = co_await asked;
    answers.push_back(yes);
    // Writes to the caller's variable, so the next set call made through that variable reaches the
    // new state. It has to follow the await, as the old source must stay reachable until it is
    // answered.
    answer = TaskCompletionSource<bool>();
  }
}

// The continuation drops the last hold on the state that is completing (the source is replaced inside the
// set call): the state outlives its own completion, and the second source answers the second round.
TEST(TaskCompletionSource, AContinuationMayReplaceTheSourceThatIsCompletingIt) {
  auto answer = TaskCompletionSource<bool>();
  std::vector<bool> answers;
  Task<> flow = AskTwice(answer, answers);
  // Inside this call the flow stores false, swaps the source and suspends on the new one. The next
  // call on the same variable therefore succeeds, where the old state would have refused a second
  // outcome.
  EXPECT_TRUE(answer.TrySetResult(false));
  EXPECT_FALSE(flow.IsCompleted());
  EXPECT_TRUE(answer.TrySetResult(true));
  EXPECT_TRUE(flow.IsCompleted());
  EXPECT_THAT(answers, ElementsAre(false, true));
}

// The log line records thread, frame number and stage at the moment of resumption, so one string
// comparison checks all three.
Task<> AwaitOnMain(Task<int> task, std::vector<std::string>& log) {
  const int value = co_await task;
  log.push_back(
      std::to_string(value) + (engine::MainThread::IsMainThread() ? " on main" : " on a worker") +
      " in frame " + std::to_string(engine::Time::frameCount()) +
      (engine::Player::CurrentStage() == engine::FrameStage::TaskUpdate ? " update pass" : " elsewhere"));
}

TEST(TaskCompletionSource, FromAnotherThreadTheOutcomeIsFixedAtOnceAndAwaitersResumeInTheNextUpdatePass) {
  Harness h;
  // Two frames have passed, so the next update pass belongs to frame 3.
  h.RunFrames(2);
  std::vector<std::string> log;
  TaskCompletionSource<int> source;
  auto awaiter = AwaitOnMain(source.Task(), log);
  // Starts as true so that the false expected later must come from the refused second set call.
  bool second = true;
  // Joining at once means both set calls are over before the checks, and makes the worker's write
  // to the local variable visible here.
  std::thread([&] {
    source.TrySetResult(5);
    second = source.TrySetResult(6);
  }).join();
  EXPECT_FALSE(second);
  EXPECT_TRUE(source.Task().IsCompleted());
  // The value can be read before the awaiter has resumed: setting the outcome and running the
  // continuations are separate steps when another thread sets it.
  EXPECT_EQ(source.Task().Result(), 5);
  EXPECT_THAT(log, IsEmpty());
  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("5 on main in frame 3 update pass"));
}

TEST(TaskCompletionSource, AFailureWhoseTaskNobodyTookIsReportedWhenTheSourceGoes) {
  std::vector<std::string> reported;
  // The handler refers to locals of this test, so the previous one must be back before they go out
  // of scope.
  auto previous = UnobservedTaskFailures::SetHandler(
      [&](std::exception_ptr error) { reported.push_back(engine::ExceptionFullText(error)); });
  {
    TaskCompletionSource<> source;
    source.TrySetException(GameError("nobody listened"));
    // While the source lives its task could still be taken and observed, so it is too early for a
    // report.
    EXPECT_THAT(reported, IsEmpty());
  }
  { TaskCompletionSource<>().TrySetCanceled(); }
  // The cancelled source was dropped with the recording handler still installed, so the single
  // entry expected below also shows that a cancellation goes unreported.
  UnobservedTaskFailures::SetHandler(previous);
  EXPECT_THAT(reported, ElementsAre("GameError: nobody listened"));
}

// Wraps the await in a task, so a test can begin it without blocking and inspect value or error
// later. The lazy object is held by reference and must outlive the call.
Task<int> AwaitLazy(AsyncLazy<int>& lazy) {
  co_return co_await lazy;
}

TEST(TaskAsyncLazy, StartsOnTheFirstAwaitAndSharesOneRunUntilReset) {
  int runs = 0;
  std::vector<TaskCompletionSource<int>> gates(3);
  // Run n waits on gate n - 1, which lets the test finish runs in an order of its choosing. There
  // are three gates, so a fourth run would index past the end.
  AsyncLazy<int> lazy([&] { return gates[runs++].Task(); });
  EXPECT_EQ(runs, 0);

  auto a = AwaitLazy(lazy);
  auto b = AwaitLazy(lazy);
  // The second await joined the run that the first one started.
  EXPECT_EQ(runs, 1);
  gates[0].TrySetException(GameError("first run fails"));
  EXPECT_THROW(a.Result(), GameError);
  EXPECT_THROW(b.Result(), GameError);
  // The failed outcome is kept: a later await gets the same failure and starts no new run until a
  // reset.
  EXPECT_THROW(AwaitLazy(lazy).Result(), GameError);
  EXPECT_EQ(runs, 1);

  // Cleared and retried; a reset during a run leaves that run to its awaiters.
  lazy.Reset();
  auto c = AwaitLazy(lazy);
  EXPECT_EQ(runs, 2);
  // Detaches the second run from the lazy object while c still awaits it. The next await starts
  // the third run.
  lazy.Reset();
  auto d = AwaitLazy(lazy);
  EXPECT_EQ(runs, 3);
  // The newer run ends first, yet c must receive 20 from its own run and d 30, so the two cannot
  // share a result slot.
  gates[2].TrySetResult(30);
  gates[1].TrySetResult(20);
  EXPECT_EQ(c.Result(), 20);
  EXPECT_EQ(d.Result(), 30);
}

// Takes a slot and keeps it; giving slots back is left to the test. The name is taken by value
// because it is used after a suspension, when the caller's temporary is gone.
Task<> HoldSlot(AsyncSemaphore& gate, std::string name, std::vector<std::string>& log,
                engine::CancellationToken token = {}) {
  try {
    co_await gate.WaitAsync(token);
    log.push_back(name + " in");
  } catch (const OperationCanceled&) {
    log.push_back(name + " cancelled");
  }
}

TEST(TaskAsyncSemaphore, WaitersEnterFirstComeFirstServed) {
  AsyncSemaphore gate(1);
  std::vector<std::string> log;
  auto a = HoldSlot(gate, "a", log);
  auto b = HoldSlot(gate, "b", log);
  auto c = HoldSlot(gate, "c", log);
  auto d = HoldSlot(gate, "d", log);
  // The first caller got the single slot without suspending; the other three are queued.
  EXPECT_THAT(log, ElementsAre("a in"));
  EXPECT_EQ(gate.CurrentCount(), 0);
  EXPECT_EQ(gate.WaitingCount(), 3u);

  gate.Release();
  EXPECT_THAT(log, ElementsAre("a in", "b in"));
  // Passes two slots to the two waiters left, in queue order and before the call returns.
  gate.Release(2);
  EXPECT_THAT(log, ElementsAre("a in", "b in", "c in", "d in"));
  gate.Release();
  // With the queue empty, a release raises the count: 1 initial slot plus 4 released minus 4 taken
  // leaves 1.
  EXPECT_EQ(gate.CurrentCount(), 1);
}

TEST(TaskAsyncSemaphore, ACancelledWaiterLeavesTheQueueWithoutTakingASlot) {
  // With no slot to begin with, every caller has to wait.
  AsyncSemaphore gate(0);
  std::vector<std::string> log;
  CancellationTokenSource cts;
  auto a = HoldSlot(gate, "a", log, cts.Token());
  auto b = HoldSlot(gate, "b", log);
  cts.Cancel();
  EXPECT_THAT(log, ElementsAre("a cancelled"));
  // The slot goes to b. Had the cancelled waiter stayed in the queue, this release would have been
  // spent on it. The count stays 0 because the slot passed straight to a waiter.
  gate.Release();
  EXPECT_THAT(log, ElementsAre("a cancelled", "b in"));
  EXPECT_EQ(gate.CurrentCount(), 0);

  // A release that reached a waiter stands even if its token cancels afterwards.
  CancellationTokenSource late;
  auto c = HoldSlot(gate, "c", log, late.Token());
  gate.Release();
  // Comes after the slot was handed over, so the wait is already finished and the cancellation
  // changes neither log nor count.
  late.Cancel();
  EXPECT_EQ(log.back(), "c in");
  EXPECT_EQ(gate.CurrentCount(), 0);
}

TEST(TaskAsyncSemaphore, AReleaseFromAnotherThreadResumesTheWaiterInTheNextUpdatePass) {
  Harness h;
  AsyncSemaphore gate(0);
  std::vector<std::string> log;
  auto a = HoldSlot(gate, "a", log);
  std::thread([&] { gate.Release(); }).join();
  // The release is complete, but the waiter must not run on the releasing thread; it resumes with
  // the next frame.
  EXPECT_THAT(log, IsEmpty());
  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("a in"));
}

}  // namespace task_completion_source_tests
