/*
 * Checks how several tasks are joined into one: waiting for all of them, racing them, and racing
 * one against a clock. Tests finish the inputs by hand through TaskCompletionSource, so a combined
 * task that must end inline is checked with no frame in between. Where time matters, a Harness is
 * created first and RunFrames moves its clock, since delays and timeouts progress with the frames.
 * The fixture gathers unobserved failures in a list, which shows whether a combinator took charge
 * of the failures of its inputs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Timeout.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/task/WhenAny.h"
#include "tests/support/Harness.h"

namespace task_combinator_tests {

using engine::CancellationTokenSource;
using engine::OperationCanceled;
using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;
using engine::Time;
using engine::TimeKind;
using engine::TimeoutError;
using engine::UnobservedTaskFailures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

// The class name, without its namespace, is part of the expected report text "GameError: once", so
// a rename changes that expectation too.
struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TaskCombinators : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler is shared by the whole process and this one captures the fixture, so it must be
    // gone before the fixture is. SetHandler hands back the earlier handler, which TearDown
    // installs again.
    previous_ = UnobservedTaskFailures::SetHandler(
        [this](std::exception_ptr error) { reported.push_back(engine::ExceptionFullText(error)); });
  }
  void TearDown() override { UnobservedTaskFailures::SetHandler(previous_); }

  // Full texts of the failures nobody observed, in the order they were reported.
  std::vector<std::string> reported;

 private:
  UnobservedTaskFailures::Handler previous_;
};

// The message of the error a completed task holds.
std::string ErrorMessage(const Task<>& task) {
  try {
    task.Result();
  } catch (const std::exception& e) {
    return e.what();
  }
  // Reached when the task succeeded. A success and an error with an empty message look alike here,
  // so callers check the status as well.
  return "";
}

TEST_F(TaskCombinators, WhenAllEndsInlineWithTheLastInputAndKeepsInputOrder) {
  TaskCompletionSource<int> a, b, c;
  auto all = engine::WhenAll(std::vector{a.Task(), b.Task(), c.Task()});
  // The inputs end in the order c, a, b, while the result must read 1, 2, 3. That holds only if
  // values are stored by input position and not by time of arrival.
  c.TrySetResult(3);
  a.TrySetResult(1);
  EXPECT_EQ(all.Status(), TaskStatus::Running);
  b.TrySetResult(2);
  // No frame has run, so the combined task must have ended inside the last set call.
  ASSERT_TRUE(all.IsSucceeded());
  EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));

  // With no inputs there is no completion to wait for, so the combined task has to be finished on
  // return.
  EXPECT_TRUE(engine::WhenAll(std::vector<Task<>>{}).IsSucceeded());
  EXPECT_THAT(engine::WhenAll(std::vector<Task<int>>{}).Result(), IsEmpty());
}

TEST_F(TaskCombinators, WhenAllWaitsForEveryInputThenPicksTheFirstFailureInInputOrder) {
  enum class Outcome { Ok, Fail, Cancel };
  struct Step {
    std::size_t input;
    Outcome outcome;
    const char* message;
  };
  struct Case {
    const char* name;
    // Must name every input once: the combined task ends with the last of them, and the loop
    // expects it to be running before each step.
    std::vector<Step> completionOrder;  // over three inputs
    TaskStatus status;
    const char* message;
  };
  // In the second case input 2 fails first with "B" and input 1 fails last with "A". The answer is
  // "A", because index 1 comes before index 2. Cancellation counts only if no input failed,
  // wherever it stands in the order.
  const std::vector<Case> cases = {
      {"a failure beats an earlier cancellation",
       {{2, Outcome::Cancel, ""}, {1, Outcome::Fail, "A"}, {0, Outcome::Ok, ""}},
       TaskStatus::Failed,
       "A"},
      {"input order, not time order",
       {{2, Outcome::Fail, "B"}, {0, Outcome::Ok, ""}, {1, Outcome::Fail, "A"}},
       TaskStatus::Failed,
       "A"},
      {"cancellation when nothing failed",
       {{0, Outcome::Ok, ""}, {2, Outcome::Cancel, ""}, {1, Outcome::Ok, ""}},
       TaskStatus::Cancelled,
       "The operation was canceled."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TaskCompletionSource<>> inputs(3);
    auto all = engine::WhenAll(std::vector{inputs[0].Task(), inputs[1].Task(), inputs[2].Task()});
    for (const auto& step : c.completionOrder) {
      // Also runs after a step that failed or cancelled, which shows that WhenAll does not end
      // early on the first bad outcome.
      EXPECT_EQ(all.Status(), TaskStatus::Running);
      const auto& source = inputs[step.input];
      switch (step.outcome) {
        case Outcome::Ok:
          source.TrySetResult();
          break;
        case Outcome::Fail:
          source.TrySetException(GameError(step.message));
          break;
        case Outcome::Cancel:
          source.TrySetCanceled();
          break;
      }
    }
    EXPECT_EQ(all.Status(), c.status);
    EXPECT_EQ(ErrorMessage(all), c.message);
  }
  // ErrorMessage read the combined failures, which observes them. The failure "B" that lost to "A"
  // must not surface as a report either.
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TaskCombinators, WhenAllOfMixedTasksAnswersATuple) {
  TaskCompletionSource<int> number;
  TaskCompletionSource<> signal;
  // The third input is already complete, so the combined task waits for the other two. The task
  // without a value still fills its place in the tuple, as std::monostate, which keeps tuple
  // positions equal to argument positions.
  auto all = engine::WhenAll(number.Task(), signal.Task(), Task<std::string>::FromResult("text"));
  signal.TrySetResult();
  number.TrySetResult(4);
  EXPECT_EQ(all.Result(), std::make_tuple(4, std::monostate{}, std::string("text")));

  // When no input has a value the answer is a plain Task<> and not a tuple of monostates.
  Task<> voids = engine::WhenAll(engine::CompletedTask(), signal.Task());
  EXPECT_TRUE(voids.IsSucceeded());
}

TEST_F(TaskCombinators, CombinatorsObserveTheirInputsSoOnlyTheCombinedFailureIsReported) {
  TaskCompletionSource<> failing;
  {
    // The combined task is dropped unread at the end of this scope, which is when its failure gets
    // reported. The check after the scope relies on that.
    auto all = engine::WhenAll(std::vector{failing.Task(), engine::CompletedTask()});
    failing.TrySetException(GameError("once"));
  }
  EXPECT_THAT(reported, ElementsAre("GameError: once"));
}

// Both references are written after suspensions, so the caller's variables must outlive the
// coroutine. The three waits of 100 ms add up to 300 ms.
Task<> Loser(int& steps, bool& finished) {
  for (int i = 0; i < 3; ++i) {
    co_await engine::Delay(100);
    ++steps;
  }
  finished = true;
  // Throws after the race is long decided, to show that a loser's late failure counts as observed.
  throw GameError("the loser fails late");
}

TEST_F(TaskCombinators, WhenAnyEndsInlineWithTheWinnerWhileTheLoserKeepsRunning) {
  Harness h(0.1);
  int steps = 0;
  bool finished = false;
  TaskCompletionSource<> winner;
  auto any = engine::WhenAny(Loser(steps, finished), winner.Task());
  // Two frames of 0.1 s are not enough for the loser's 300 ms, so the race is still open when the
  // winner is set.
  h.RunFrames(2);
  winner.TrySetResult();
  ASSERT_TRUE(any.IsSucceeded());
  // Inputs without values leave just the winner's index as the answer; the winner was the second
  // argument.
  EXPECT_EQ(any.Result(), 1u);

  // Five more frames cover what remains of the three delays. The loser counts all its steps, since
  // winning a race does not cancel the others.
  h.RunFrames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(finished);
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TaskCombinators, WhenAnyAnswersTheWinnersValueAndRethrowsAFailedWinner) {
  TaskCompletionSource<int> slow, fast;
  auto value = engine::WhenAny(std::vector{slow.Task(), fast.Task()});
  fast.TrySetResult(5);
  // Inputs of one value type answer a pair of winner index and value: here index 1 with 5.
  EXPECT_EQ(value.Result(), std::make_pair(std::size_t{1}, 5));
  // A later input must not overwrite an answer already given.
  slow.TrySetResult(6);
  EXPECT_EQ(value.Result(), std::make_pair(std::size_t{1}, 5));

  // One source is left unfinished and serves as the loser in two races, so each race is decided by
  // its other input alone.
  TaskCompletionSource<> failing, cancelled, other;
  auto failed = engine::WhenAny(failing.Task(), other.Task());
  auto stopped = engine::WhenAny(other.Task(), cancelled.Task());
  failing.TrySetException(TimeoutError("first"));
  cancelled.TrySetCanceled();
  // The winner's own error type comes through, not a wrapper around it.
  EXPECT_THROW(failed.Result(), TimeoutError);
  EXPECT_EQ(stopped.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskCombinators, WhenAnyOfEndedInputsPicksTheLowestIndexAtOnce) {
  TaskCompletionSource<int> running;
  // Input 0 is still running, input 1 has failed and input 2 has succeeded. Index 1 wins as the
  // lowest that has ended: a failure is not skipped in favour of a success further on.
  auto any = engine::WhenAny(std::vector{running.Task(), Task<int>::FromException(GameError("ended first")),
                                         Task<int>::FromResult(2)});
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_THROW(any.Result(), GameError);

  auto ok = engine::WhenAny(std::vector{running.Task(), Task<int>::FromResult(7), Task<int>::FromResult(8)});
  EXPECT_EQ(ok.Result(), std::make_pair(std::size_t{1}, 7));

  // An empty race could have no winner, so it ends in an error instead of running forever.
  EXPECT_THROW(engine::WhenAny(std::vector<Task<>>{}).Result(), engine::ArgumentError);
  // This input lost both races above and fails only now. Having been raced is enough to count it
  // as observed.
  running.TrySetException(GameError("observed, not reported"));
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(TaskCombinators, WhenAnyRacesWaitsAndTasksOfDifferentTypes) {
  Harness h(0.1);
  h.RunFrames(1);
  TaskCompletionSource<std::string> never;
  // A wait can be raced directly beside tasks. The value types differ, so the answer is the index
  // alone. The source of the last input is gone at once, yet its task just stays running and does
  // not end the race.
  auto any = engine::WhenAny(never.Task(), engine::Delay(300), Task<int>(TaskCompletionSource<int>().Task()));
  // Two frames give 200 ms of the 300 ms; the third one completes the delay.
  h.RunFrames(2);
  EXPECT_EQ(any.Status(), TaskStatus::Running);
  h.RunFrames(1);
  EXPECT_EQ(any.Result(), 1u);
}

TEST_F(TaskCombinators, TimeoutFailsWhenTimeWinsAndLeavesTheTaskRunning) {
  Harness h(0.1);
  TaskCompletionSource<int> source;
  auto guarded = engine::Timeout(source.Task(), 500, TimeKind::Unscaled, "The load took too long.");
  // Four frames of 0.1 s make 400 ms, below the limit of 500 ms; the fifth reaches it.
  h.RunFrames(4);
  EXPECT_EQ(guarded.Status(), TaskStatus::Running);
  h.RunFrames(1);
  // Stops the test if the timeout did not fire, as the block below expects Result to throw.
  ASSERT_EQ(guarded.Status(), TaskStatus::Failed);
  try {
    guarded.Result();
  } catch (const TimeoutError& e) {
    EXPECT_EQ(e.FullText(), "TimeoutException: The load took too long.");
  }
  // Timing out ends the guard and not the guarded task, which may still finish or fail on its own.
  EXPECT_EQ(source.Task().Status(), TaskStatus::Running);
  source.TrySetException(GameError("late and observed"));
  EXPECT_THAT(reported, IsEmpty());

  // A limit of 0 ends by the next frame. With no message given, the error carries the default
  // text.
  auto defaultMessage = engine::Timeout(TaskCompletionSource<>().Task(), 0);
  h.RunFrames(1);
  EXPECT_EQ(ErrorMessage(defaultMessage), "The operation has timed out.");
}

TEST_F(TaskCombinators, TimeoutPassesTheTaskOutcomeAndStopsItsTimer) {
  Harness h(0.1);
  TaskCompletionSource<int> source;
  auto guarded = engine::Timeout(source.Task(), 1000);
  h.RunFrames(2);
  source.TrySetResult(8);
  EXPECT_EQ(guarded.Result(), 8);
  // The outcome arrived after 200 ms of 1000 ms. One frame later nothing may be pending in Update,
  // otherwise the timer would have lived on to its full length.
  h.RunFrames(1);
  EXPECT_EQ(h.player().PendingCount(engine::PlayerLoopTiming::Update), 0u);

  TaskCompletionSource<> failing;
  auto failed = engine::Timeout(failing.Task(), 1000);
  failing.TrySetException(GameError("own failure"));
  EXPECT_THROW(failed.Result(), GameError);
  h.RunFrames(1);
}

TEST_F(TaskCombinators, TimeoutCountsItsTimeKind) {
  struct Case {
    const char* name;
    TimeKind kind;
    float scale;
    bool timesOut;
  };
  const std::vector<Case> cases = {
      {"scaled stands still at scale 0", TimeKind::Scaled, 0, false},
      {"unscaled runs at scale 0", TimeKind::Unscaled, 0, true},
      {"realtime runs at scale 0", TimeKind::Realtime, 0, true},
      {"scaled runs at scale 1", TimeKind::Scaled, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(0.1);
    Time::SetTimeScale(c.scale);
    TaskCompletionSource<> source;
    // The limit is a double and so counts in seconds, while the integer limits in the other tests
    // count in milliseconds.
    auto guarded = engine::Timeout(source.Task(), 1.0, c.kind);
    // Twenty frames of 0.1 s are 2 s, twice the limit. A guard still running after that means its
    // clock stood still, not that the wait was too short.
    h.RunFrames(20);
    EXPECT_EQ(guarded.IsFailed(), c.timesOut);
    source.TrySetResult();
    h.RunFrames(1);
  }
}

TEST_F(TaskCombinators, ANinetySecondRealtimeTimeoutRunsInAnInstant) {
  Harness h;  // about 60 frames a second
  // Real time reads the harness's virtual clock, so the 90 s pass in frames and not on the wall.
  const double started = engine::Player::ClockSeconds(TimeKind::Realtime);
  auto guarded = engine::Timeout(TaskCompletionSource<>().Task(), 90.0, TimeKind::Realtime);
  // Frame k begins (k - 1) steps after the call; the first that begins at 90 s or later ends it.
  const auto step = engine::WaitDuration(h.Step()).Ticks();
  // Integer division rounded up. With a step of 0.7 s, 90 / 0.7 gives 129: frame 129 begins after
  // 128 steps, at 89.6 s, and frame 130 at 90.3 s. So the guard must still run after this many
  // frames and end in the next.
  const auto steps = static_cast<int>((90 * engine::TicksPerSecond + step - 1) / step);
  h.RunFrames(steps);
  EXPECT_EQ(guarded.Status(), TaskStatus::Running);
  EXPECT_LT(engine::Player::ClockSeconds(TimeKind::Realtime) - started, 90.0);
  h.RunFrames(1);
  EXPECT_EQ(guarded.Status(), TaskStatus::Failed);
  const double waited = engine::Player::ClockSeconds(TimeKind::Realtime) - started;
  EXPECT_GE(waited, 90.0);
  // The timeout may overshoot by less than one frame, since it is noticed when a frame begins.
  EXPECT_LT(waited, 90.0 + h.Step());
}

}  // namespace task_combinator_tests
