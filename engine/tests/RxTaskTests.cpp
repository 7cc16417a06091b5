/*
 * Checks how the first value of a stream becomes the result of a task, and what happens if the
 * stream completes empty or a token is cancelled first. The fixture's Await turns a task's outcome
 * into one log line, so entries written right after OnNext or Cancel show whether the awaiter
 * resumed inside that call. The harness supplies the player loop that timers and cancellation from
 * another thread depend on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Sources.h"
#include "engine/rx/Subject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace rx_task_tests {

using engine::CancellationTokenSource;
using engine::Task;
using engine::TaskStatus;
using engine::rx::Subject;
using ::testing::ElementsAre;

class RxTask : public ::testing::Test {
 protected:
  // Awaits `task` and logs what the awaiter got.
  Task<> Await(Task<int> task) {
    // Runs up to the co_await when called, so the wait is in place before a test emits anything.
    // Cancellation and failure are caught and logged here, so the returned task itself succeeds in
    // those cases.
    try {
      const int value = co_await std::move(task);
      log.push_back("got " + std::to_string(value));
    } catch (const engine::OperationCanceled&) {
      log.push_back("cancelled");
    } catch (const engine::InvalidOperation& e) {
      log.push_back(std::string("failed: ") + e.what());
    }
  }

  testing_support::Harness harness;
  std::vector<std::string> log;
};

TEST_F(RxTask, FirstAsyncResumesTheAwaiterInsideOnNextWithTheFirstValue) {
  Subject<int> subject;
  auto awaiting = Await(subject.FirstAsync());
  EXPECT_TRUE(subject.HasObservers());

  subject.OnNext(7);
  log.push_back("after OnNext");
  // The first value ended the subscription, so this one finds no observer.
  subject.OnNext(8);

  EXPECT_THAT(log, ElementsAre("got 7", "after OnNext"));
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_TRUE(awaiting.IsSucceeded());
}

TEST_F(RxTask, ToTaskAlsoTakesTheFirstValue) {
  Subject<int> subject;
  // The filter drops 1, which makes 2 the first value the task sees; 3 comes too late.
  auto task = subject.Where([](int v) { return v > 1; }).ToTask();
  subject.OnNext(1);
  subject.OnNext(2);
  subject.OnNext(3);
  EXPECT_EQ(task.Result(), 2);
}

TEST_F(RxTask, CurrentValueOfAPropertyCompletesAtOnce) {
  engine::rx::ReactiveProperty<int> property(4);
  // A property hands its current value to a new subscriber at once, so the task is finished when
  // the call returns and no observer stays behind.
  auto task = property.FirstAsync();
  EXPECT_EQ(task.Result(), 4);
  EXPECT_FALSE(property.HasObservers());
}

TEST_F(RxTask, StreamCompletingEmptyFailsTheTask) {
  Subject<int> subject;
  auto awaiting = Await(subject.FirstAsync());
  // Without a value there is no result to give, so the task fails instead of waiting forever.
  subject.OnCompleted();
  EXPECT_THAT(log, ElementsAre("failed: Sequence contains no elements."));
}

TEST_F(RxTask, TokenCancelledBeforehandCancelsWithoutSubscribing) {
  Subject<int> subject;
  CancellationTokenSource source;
  source.Cancel();
  auto task = subject.FirstAsync(source.Token());
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxTask, TokenCancelledLaterEndsTheWaitInsideCancel) {
  Subject<int> subject;
  CancellationTokenSource source;
  auto awaiting = Await(subject.FirstAsync(source.Token()));

  source.Cancel();
  log.push_back("after Cancel");
  // The wait has already ended, so this value must add no log entry.
  subject.OnNext(1);

  EXPECT_THAT(log, ElementsAre("cancelled", "after Cancel"));
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxTask, TokenCancelledOnAnotherThreadEndsTheWaitInTheNextUpdatePass) {
  Subject<int> subject;
  CancellationTokenSource source;
  auto awaiting = Await(subject.FirstAsync(source.Token()));

  // The thread cancels through its own copy of the source, which shares its state with this one.
  // The join makes sure the request has been made before the checks below, yet the awaiter must
  // not resume on that thread: the log and the subject belong to the main thread. The wait
  // therefore ends in the next update pass.
  std::thread([source]() mutable { source.Cancel(); }).join();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(subject.HasObservers());

  harness.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("cancelled"));
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxTask, ValueAfterTheTaskEndedChangesNothing) {
  // A value and a later cancellation: the first outcome stays.
  Subject<int> subject;
  CancellationTokenSource source;
  auto task = subject.FirstAsync(source.Token());
  subject.OnNext(3);
  source.Cancel();
  EXPECT_EQ(task.Result(), 3);
}

TEST_F(RxTask, TimerValueArrivesOnItsFrame) {
  // Subscribed before the step is set, which does no harm because time is counted only as frames
  // run: 0.5 s is two steps of 0.25 s. The result is the tick number 0, not a duration.
  auto task = engine::rx::Timer(engine::TimeSpan::FromSeconds(0.5)).FirstAsync();
  harness.SetStep(0.25);
  harness.RunFrames(1);
  EXPECT_FALSE(task.IsCompleted());
  harness.RunFrames(1);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 0);
  EXPECT_EQ(engine::Time::frameCount(), 2);
}

}  // namespace rx_task_tests
