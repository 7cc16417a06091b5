/*
 * Checks the basic contract of Task: a coroutine runs at once up to its first suspension, keeps
 * its outcome, and resumes its awaiters inline in the order they began. Most tests hold a
 * coroutine at a gate, a TaskCompletionSource they open when ready, so no frame loop is needed.
 * Errors must reach each reader as the same object with the same type. A failure that nobody reads
 * goes to the UnobservedTaskFailures handler, which the fixture replaces with one that fills a
 * list; the timing of such reports is checked case by case.
 */
#include "engine/task/Task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskCompletionSource.h"

namespace task_core_tests {

using engine::CancellationTokenSource;
using engine::OperationCanceled;
using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;
using engine::TimeoutError;
using engine::UnobservedTaskFailures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An error type from outside the engine: its type must survive the trip through tasks too.
struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TaskCore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps the earlier handler for TearDown: this one captures the fixture and would dangle after
    // the test.
    previous_ = UnobservedTaskFailures::SetHandler(
        [this](std::exception_ptr error) { reported.push_back(engine::ExceptionFullText(error)); });
  }
  void TearDown() override { UnobservedTaskFailures::SetHandler(previous_); }

  std::vector<std::string> reported;

 private:
  UnobservedTaskFailures::Handler previous_;
};

// Logs on both sides of the suspension, so the order of the entries tells which part ran inside
// the call and which after the gate opened.
Task<int> StepThenWait(std::vector<std::string>& log, Task<> gate) {
  log.push_back("first step");
  co_await gate;
  log.push_back("after gate");
  co_return 7;
}

Task<> ThrowBeforeSuspending() {
  throw TimeoutError("early");
  // Cannot be reached, but it is what makes this function a coroutine. Without it the exception
  // would leave the call directly instead of being stored in the task.
  co_return;
}

TEST_F(TaskCore, RunsSynchronouslyUpToItsFirstSuspension) {
  std::vector<std::string> log;
  TaskCompletionSource<> gate;
  auto task = StepThenWait(log, gate.Task());
  log.push_back("returned");
  // The first step ran inside the call itself, before control came back to the test.
  EXPECT_THAT(log, ElementsAre("first step", "returned"));
  EXPECT_EQ(task.Status(), TaskStatus::Running);
  // Asking a running task for its result is an error; it does not block until the value arrives.
  EXPECT_THROW(task.Result(), engine::InvalidOperation);

  gate.TrySetResult();
  EXPECT_THAT(log, ElementsAre("first step", "returned", "after gate"));
  EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskCore, ExceptionBeforeTheFirstSuspensionIsStoredNotThrown) {
  Task<> task;
  // Covers the call itself. The error must show up only when the result is read, as checked below.
  EXPECT_NO_THROW(task = ThrowBeforeSuspending());
  EXPECT_EQ(task.Status(), TaskStatus::Failed);
  EXPECT_THROW(task.Result(), TimeoutError);
}

Task<> AwaitAndLog(Task<int> task, std::vector<std::string>& log, std::string name) {
  const int value = co_await task;
  log.push_back(name + "=" + std::to_string(value));
}

TEST_F(TaskCore, AwaitersContinueInlineInTheOrderTheyBeganAwaiting) {
  std::vector<std::string> log;
  TaskCompletionSource<int> source;
  // The names are out of alphabetical order on purpose of the check: b, a, c can come out only if
  // the order of awaiting is kept.
  auto b = AwaitAndLog(source.Task(), log, "b");
  auto a = AwaitAndLog(source.Task(), log, "a");
  auto c = AwaitAndLog(source.Task(), log, "c");
  EXPECT_THAT(log, IsEmpty());

  source.TrySetResult(3);
  log.push_back("set returned");
  // The last entry shows that all three awaiters had run before the set call returned.
  EXPECT_THAT(log, ElementsAre("b=3", "a=3", "c=3", "set returned"));

  // Awaiting a finished task continues without suspending.
  auto late = AwaitAndLog(source.Task(), log, "late");
  EXPECT_TRUE(late.IsCompleted());
  EXPECT_EQ(log.back(), "late=3");
}

Task<> CatchGameError(Task<> task, std::vector<const void*>& seen) {
  try {
    co_await task;
  } catch (const GameError& e) {
    // Catching by reference matters: the address recorded is that of the exception object itself,
    // not of a copy.
    seen.push_back(&e);
  }
}

TEST_F(TaskCore, EveryAwaiterGetsTheSameExceptionObject) {
  TaskCompletionSource<> source;
  std::vector<const void*> seen;
  auto first = CatchGameError(source.Task(), seen);
  auto second = CatchGameError(source.Task(), seen);
  source.TrySetException(GameError("boom"));

  const void* fromResult = nullptr;
  // A third way to reach the error, beside the two awaits. It must lead to the same object.
  try {
    source.Task().Result();
  } catch (const GameError& e) {
    fromResult = &e;
  }
  // Guards the indexing below: an awaiter that did not catch the error would leave the list short.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], fromResult);
  // An awaiter that handles the error ends well itself; the failure does not spread past the
  // catch.
  EXPECT_TRUE(first.IsSucceeded());
  EXPECT_TRUE(second.IsSucceeded());
}

Task<int> Inner(Task<> gate, std::exception_ptr error) {
  co_await gate;
  // Rethrows the stored object, so the identity check in the test compares with the very error the
  // case made.
  std::rethrow_exception(error);
}

// A second level of awaiting with no handler, so the error has to pass through two tasks. The
// addition is not reached when the inner task throws.
Task<int> Outer(Task<> gate, std::exception_ptr error) {
  const int value = co_await Inner(std::move(gate), std::move(error));
  co_return value + 1;
}

TEST_F(TaskCore, FailuresCrossNestedAwaitsWithTheirTypeAndObject) {
  struct Case {
    const char* name;
    std::exception_ptr error;
    // Depends on the type of the error: OperationCanceled makes the task Cancelled, and the other
    // types make it Failed.
    TaskStatus status;
    // Engine errors answer a name that differs from their C++ class, such as "TimeoutException"
    // for TimeoutError. A foreign type answers its plain class name.
    const char* typeName;
  };
  CancellationTokenSource cts;
  const std::vector<Case> cases = {
      {"timeout", std::make_exception_ptr(TimeoutError("slow")), TaskStatus::Failed, "TimeoutException"},
      {"invalid", std::make_exception_ptr(engine::InvalidOperation("bad")), TaskStatus::Failed,
       "InvalidOperationException"},
      {"foreign", std::make_exception_ptr(GameError("lost")), TaskStatus::Failed, "GameError"},
      {"cancelled", std::make_exception_ptr(OperationCanceled(cts.Token())), TaskStatus::Cancelled,
       "OperationCanceledException"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<> gate;
    auto outer = Outer(gate.Task(), c.error);
    // The inner coroutine resumes here, throws, and its failure runs up through the outer one
    // before the call returns.
    gate.TrySetResult();
    EXPECT_EQ(outer.Status(), c.status);
    const void* original = nullptr;
    const void* received = nullptr;
    std::string typeName;
    // Rethrowing the case's own error gives the address to compare with the one that comes out of
    // the task.
    try {
      std::rethrow_exception(c.error);
    } catch (const std::exception& e) {
      original = &e;
    }
    try {
      outer.Result();
    } catch (const std::exception& e) {
      received = &e;
      typeName = engine::ExceptionTypeName(e);
    }
    EXPECT_EQ(received, original);
    EXPECT_EQ(typeName, c.typeName);
  }
  // The inner failures were observed by the outer await and the outer ones by Result, so nothing
  // is left to report.
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TaskCore, FactoriesMakeCompletedTasksInEachState) {
  CancellationTokenSource cts;
  auto ok = Task<int>::FromResult(5);
  auto failed = Task<int>::FromException(TimeoutError("late"));
  auto cancelled = Task<int>::FromCanceled(cts.Token());
  auto done = engine::CompletedTask();

  EXPECT_EQ(ok.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(ok.Result(), 5);
  EXPECT_EQ(failed.Status(), TaskStatus::Failed);
  EXPECT_THROW(failed.Result(), TimeoutError);
  EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
  try {
    cancelled.Result();
    // Marks the test as failed if Result returns normally; otherwise a missing exception would go
    // unnoticed.
    ADD_FAILURE() << "no cancellation";
  } catch (const OperationCanceled& e) {
    // The error tells which token caused the cancellation, so a catcher can compare it with its
    // own.
    EXPECT_EQ(e.Token(), cts.Token());
  }
  EXPECT_TRUE(done.IsSucceeded());
  EXPECT_NO_THROW(done.Result());
}

// Counts how often the coroutine frame holding it is destroyed. The counter is a reference and
// must outlive the coroutine.
struct Guard {
  int& destroyed;
  ~Guard() { ++destroyed; }
};

Task<> RunsDetached(Task<> gate, int& destroyed, bool& finished) {
  // Lives in the coroutine frame across the suspension, so its destructor runs when the body ends
  // or the frame is torn down.
  Guard guard{destroyed};
  co_await gate;
  finished = true;
}

TEST_F(TaskCore, DroppingEveryHandleLeavesTheCoroutineRunningToItsEnd) {
  TaskCompletionSource<> gate;
  int destroyed = 0;
  bool finished = false;
  { auto task = RunsDetached(gate.Task(), destroyed, finished); }
  EXPECT_FALSE(finished);
  // The only handle is gone, yet the frame still exists, suspended at the gate. Dropping a handle
  // neither cancels nor destroys the coroutine.
  EXPECT_EQ(destroyed, 0);

  gate.TrySetResult();
  EXPECT_TRUE(finished);
  // Exactly 1: the locals were released when the body ended, and not a second time afterwards.
  EXPECT_EQ(destroyed, 1);
}

// Fails at a moment the test picks, which lets a scenario forget, copy or drop its handles before
// or after the failure.
Task<> FailsWhenReleased(Task<> gate, std::exception_ptr error) {
  co_await gate;
  std::rethrow_exception(error);
}

// Swallows the error. Having awaited the task is what counts as observing it, whatever the awaiter
// then does.
Task<> AwaitQuietly(Task<> task) {
  try {
    co_await task;
  } catch (...) {
  }
}

TEST_F(TaskCore, UnobservedFailuresAreReportedOnceAtTheRightMoment) {
  // Each scenario answers the number of reports at its checkpoints.
  using Scenario = std::function<std::vector<std::size_t>(TaskCompletionSource<>&, Task<>,
                                                          const std::vector<std::string>&)>;
  struct Case {
    const char* name;
    // Gets the gate, the task by value, and the live list of reports. As the task is handed over,
    // the scenario decides when the last handle goes.
    Scenario run;
    std::vector<std::size_t> expected;
  };
  const auto lost = std::make_exception_ptr(GameError("lost"));
  const std::vector<Case> cases = {
      {"forgotten, reported when it fails",
       [](auto& gate, Task<> task, const auto& r) {
         // Forget on a running task reports nothing yet. The failure is reported as soon as it
         // happens: 0 before the gate opens, 1 after.
         task.Forget();
         const auto before = r.size();
         gate.TrySetResult();
         return std::vector{before, r.size()};
       },
       {0, 1}},
      {"forgotten while a copy is held, reported when it fails",
       [](auto& gate, Task<> task, const auto& r) {
         // The extra copy does not delay the report once the task is forgotten, and dropping that
         // copy later does not repeat it.
         auto copy = task;
         task.Forget();
         gate.TrySetResult();
         const auto atFailure = r.size();
         copy = {};
         return std::vector{atFailure, r.size()};
       },
       {1, 1}},
      {"failed then forgotten, reported at Forget",
       [](auto& gate, Task<> task, const auto& r) {
         gate.TrySetResult();
         const auto before = r.size();
         // The failure is already stored at this point, so Forget itself has to report it.
         task.Forget();
         return std::vector{before, r.size()};
       },
       {0, 1}},
      {"handle held while failing, reported when it goes",
       [](auto& gate, Task<> task, const auto& r) {
         // While a handle is held the failure could still be read, so the report waits until the
         // handle is cleared.
         gate.TrySetResult();
         const auto before = r.size();
         task = {};
         return std::vector{before, r.size()};
       },
       {0, 1}},
      {"dropped while running, reported when it fails",
       [](auto& gate, Task<> task, const auto& r) {
         // Nobody can read the outcome any more, but the coroutine runs on, so the report comes
         // when it fails.
         task = {};
         const auto before = r.size();
         gate.TrySetResult();
         return std::vector{before, r.size()};
       },
       {0, 1}},
      {"copies, reported once when the last goes",
       [](auto& gate, Task<> task, const auto& r) {
         auto copy = task;
         gate.TrySetResult();
         // One of two handles goes and the other could still observe the failure: the count stays
         // 0 here and becomes 1 when the copy goes too.
         task = {};
         const auto afterFirst = r.size();
         copy = {};
         return std::vector{afterFirst, r.size()};
       },
       {0, 1}},
      {"awaited, never reported",
       [](auto& gate, Task<> task, const auto& r) {
         // The awaiter keeps the task in its own frame, so clearing the scenario's handle does not
         // leave the failure without a reader.
         auto awaiter = AwaitQuietly(task);
         task = {};
         gate.TrySetResult();
         return std::vector{r.size()};
       },
       {0}},
      {"result read, never reported",
       [](auto& gate, Task<> task, const auto& r) {
         gate.TrySetResult();
         // Reading the result observes the failure even though the exception is caught straight
         // away.
         EXPECT_THROW(task.Result(), GameError);
         task = {};
         return std::vector{r.size()};
       },
       {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected counts start from zero, so reports from the previous case must not carry over.
    reported.clear();
    TaskCompletionSource<> gate;
    EXPECT_EQ(c.run(gate, FailsWhenReleased(gate.Task(), lost), reported), c.expected);
    // Two of the cases expect no report at all, so there may be no first entry to look at.
    if (!reported.empty()) {
      EXPECT_EQ(reported[0], "GameError: lost");
    }
  }
}

TEST_F(TaskCore, CancellationIsNeverReported) {
  CancellationTokenSource cts;
  TaskCompletionSource<> gate;
  // The first of three ways to let go of a cancelled task: forgotten, dropped while running, and
  // dropped after it had ended.
  FailsWhenReleased(gate.Task(), std::make_exception_ptr(OperationCanceled(cts.Token()))).Forget();
  { auto dropped = FailsWhenReleased(gate.Task(), std::make_exception_ptr(OperationCanceled())); }
  // Both suspended coroutines end here by throwing OperationCanceled, one with a token and one
  // without.
  gate.TrySetResult();
  { auto heldThenDropped = Task<>::FromCanceled(cts.Token()); }
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TaskCore, DefaultHandlerLogsOneErrorLineWithTheFullText) {
  // An empty handler brings back the default one, which writes to the log. TearDown still
  // reinstates the handler that was there before the test.
  UnobservedTaskFailures::SetHandler({});
  engine::LogCapture capture;
  TaskCompletionSource<> gate;
  // The capture above already exists, so it sees the line logged when the gate opens.
  FailsWhenReleased(gate.Task(), std::make_exception_ptr(TimeoutError("late"))).Forget();
  gate.TrySetResult();
  EXPECT_THAT(capture.Lines(engine::LogType::Error),
              ElementsAre("[Task] Unobserved task failure: TimeoutException: late"));
}

// Answers true if the task was cancelled and false if it succeeded; any other error is thrown on.
Task<bool> SuppressOutcome(Task<> task) {
  co_return co_await task.SuppressCancellation();
}

TEST_F(TaskCore, SuppressCancellationAnswersInsteadOfThrowing) {
  CancellationTokenSource cts;
  auto cancelled = SuppressOutcome(Task<>::FromCanceled(cts.Token()));
  auto succeeded = SuppressOutcome(engine::CompletedTask());
  auto failed = SuppressOutcome(Task<>::FromException(GameError("still thrown")));
  EXPECT_TRUE(cancelled.Result());
  EXPECT_FALSE(succeeded.Result());
  EXPECT_THROW(failed.Result(), GameError);

  // For a task with a value the answer is a pair, first whether it was cancelled and then the
  // value.
  auto value = Task<int>::FromResult(4).SuppressCancellation();
  EXPECT_EQ(value.Result(), std::make_pair(false, 4));
  auto none = Task<int>::FromCanceled().SuppressCancellation();
  // A cancelled task has no value to give, so the second half is the default, 0 for int.
  EXPECT_EQ(none.Result(), std::make_pair(true, 0));
}

Task<> AwaitAttached(Task<int> task, engine::CancellationToken token, std::vector<std::string>& log) {
  try {
    const int value = co_await task.AttachExternalCancellation(token);
    log.push_back("value " + std::to_string(value));
  } catch (const OperationCanceled& e) {
    // Comparing tokens shows that the cancellation came from the attached token and not from the
    // awaited task itself.
    log.push_back(e.Token() == token ? "cancelled by the token" : "cancelled by another token");
  }
}

TEST_F(TaskCore, ExternalCancellationEndsTheAwaitWhileTheTaskRunsOn) {
  std::vector<std::string> log;
  TaskCompletionSource<int> source;
  CancellationTokenSource cts;
  auto awaiter = AwaitAttached(source.Task(), cts.Token(), log);

  cts.Cancel();
  log.push_back("cancel returned");
  // The awaiter resumed inside Cancel, before the test wrote its own entry.
  EXPECT_THAT(log, ElementsAre("cancelled by the token", "cancel returned"));
  // Only the wait was cut short; the task behind it is unaffected.
  EXPECT_EQ(source.Task().Status(), TaskStatus::Running);

  // The task's own later failure is observed through the attachment, not reported.
  source.TrySetException(GameError("after the awaiter left"));
  // The awaiter has already finished, so the late failure must not resume it again or add an
  // entry.
  EXPECT_THAT(log, ElementsAre("cancelled by the token", "cancel returned"));
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TaskCore, ExternalCancellationPassesTheOutcomeWhenTheTaskEndsFirst) {
  std::vector<std::string> log;
  TaskCompletionSource<int> source;
  CancellationTokenSource cts;
  auto awaiter = AwaitAttached(source.Task(), cts.Token(), log);
  source.TrySetResult(9);
  // Comes after the task has ended, so it has nothing left to interrupt and the log keeps its
  // single entry.
  cts.Cancel();
  EXPECT_THAT(log, ElementsAre("value 9"));

  CancellationTokenSource already;
  already.Cancel();
  // The token is cancelled before the await begins and the task itself does not end, so the await
  // must finish on the token alone, without suspending for good.
  auto late = AwaitAttached(TaskCompletionSource<int>().Task(), already.Token(), log);
  EXPECT_EQ(log.back(), "cancelled by the token");
}

Task<std::unique_ptr<int>> MakeBox(Task<> gate) {
  co_await gate;
  co_return std::make_unique<int>(42);
}

Task<int> OpenBox(Task<> gate) {
  // The awaited task is a temporary, so the await can move the pointer out of it. A unique_ptr
  // cannot be copied, so a result shared between several awaiters would not work here.
  std::unique_ptr<int> box = co_await MakeBox(std::move(gate));
  co_return *box;
}

TEST_F(TaskCore, MoveOnlyResultsMoveOutThroughAnRvalueAwait) {
  TaskCompletionSource<> gate;
  auto opened = OpenBox(gate.Task());
  gate.TrySetResult();
  EXPECT_EQ(opened.Result(), 42);
}

TEST_F(TaskCore, EmptyTasks) {
  // A default-made task has no coroutine behind it and counts as completed.
  Task<> none;
  EXPECT_TRUE(none.IsCompleted());
  Task<int> noValue;
  // Completed does not mean it has a value: with none to return, Result throws instead of
  // answering a default int.
  EXPECT_THROW(noValue.Result(), engine::InvalidOperation);
  EXPECT_THAT(reported, IsEmpty());
}

}  // namespace task_core_tests
