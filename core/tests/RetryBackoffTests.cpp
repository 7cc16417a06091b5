/*
 * Checks that RetryBackoff repeats an unsuccessful asynchronous attempt after growing waits and
 * stops when it should. UntilNotNull retries on a null answer or an exception, UntilSucceeds on a
 * failed task, and both start at one second and double up to a cap. The harness moves time forward
 * frame by frame while ScriptedAttempt notes when each call came, and ExpectGaps compares the time
 * between calls with the planned waits. Regaining focus cuts a wait short and resets the delays,
 * while cancelling or aborting ends the retry without an error.
 */
#include "core/RetryBackoff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace retry_backoff_tests {

using engine::Task;
using Result = std::shared_ptr<int>;

// Length of one harness frame in seconds. Together with the poll interval it allows a wait to run
// about 0.3 seconds over, which is still too little to confuse neighbouring delays such as 0.5 and
// 1.
constexpr double kStep = 0.05;
// A wait ends at the first poll (every 250 ms of real time) at or past its deadline, a frame late at most.
constexpr double kPollSlack = RetryBackoff::WakePollMs / 1000.0 + kStep + 1e-6;

// An attempt that answers null (or throws) until its `succeedOnCall`-th call and records when each call came.
class ScriptedAttempt {
 public:
  // Calls are numbered from 1, so the default of -1 matches no call and the attempt never
  // succeeds.
  explicit ScriptedAttempt(int succeedOnCall = -1) : succeedOnCall_(succeedOnCall) {}

  // The returned function points back to this object, so the attempt has to outlive the retry that
  // calls it.
  std::function<Task<Result>()> Fn() {
    return [this]() -> Task<Result> {
      callTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
      const int call = static_cast<int>(callTimes.size());
      // The call number doubles as the result, which lets a test see which attempt delivered it.
      if (call == succeedOnCall_) return Task<Result>::FromResult(std::make_shared<int>(call));
      // The failure is returned as a failed task; nothing is thrown out of the function itself.
      if (throwOnCall && throwOnCall(call))
        return Task<Result>::FromException(std::runtime_error("no network"));
      return Task<Result>::FromResult(nullptr);
    };
  }
  // The attempts finish at once, so the time between two calls is the wait alone. Seven calls give
  // six gaps.
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < callTimes.size(); ++i) gaps.push_back(callTimes[i] - callTimes[i - 1]);
    return gaps;
  }

  std::vector<double> callTimes;
  std::function<bool(int)> throwOnCall;

 private:
  int succeedOnCall_;
};

void ExpectGaps(const std::vector<double>& actual, const std::vector<double>& expected) {
  // The sizes must match before the loop reads both lists by the same index. A failed ASSERT
  // leaves only this helper, so the calling test still runs on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A wait may never end early, so the lower bound forgives only rounding. Being late by a poll
    // and a frame is allowed.
    EXPECT_GE(actual[i], expected[i] - 1e-6) << "wait " << i;
    EXPECT_LE(actual[i], expected[i] + kPollSlack) << "wait " << i;
  }
}

class RetryBackoffTest : public ::testing::Test {
 protected:
  testing_support::Harness harness{kStep};
};

TEST_F(RetryBackoffTest, AFirstResultComesBackWithoutAnyWait) {
  ScriptedAttempt attempt(1);
  auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), RetryBackoff::InteractiveMaxDelaySeconds);
  // No frame has run yet, so the first attempt must be made inside the UntilNotNull call itself.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(*task.Result(), 1);
  EXPECT_EQ(attempt.callTimes.size(), 1u);
}

TEST_F(RetryBackoffTest, WaitsDoubleFromOneSecondUpToTheCap) {
  struct Case {
    float cap;
    std::vector<double> waits;
  };
  // The cap cuts the doubled value: 8 would become 16 but stays 8, and 32 would become 64 but
  // stops at 60. With a cap of 0.5 the first wait is still 1, and only the later ones shrink.
  const std::vector<Case> cases = {
      {RetryBackoff::InteractiveMaxDelaySeconds, {1, 2, 4, 8, 8, 8}},
      {RetryBackoff::BackgroundMaxDelaySeconds, {1, 2, 4, 8, 16, 32, 60, 60}},
      // A cap below the first wait still waits 1 second first.
      {0.5f, {1, 0.5, 0.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    // There is one wait between two calls, so six waits need success on the seventh call.
    ScriptedAttempt attempt(static_cast<int>(c.waits.size()) + 1);
    auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), c.cap);
    ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 100'000));
    EXPECT_EQ(*task.Result(), static_cast<int>(c.waits.size()) + 1);
    ExpectGaps(attempt.Gaps(), c.waits);
  }
}

TEST_F(RetryBackoffTest, RegainingFocusEndsALongWaitAndRestartsTheDelaysAtOneSecond) {
  ScriptedAttempt attempt;
  auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), RetryBackoff::BackgroundMaxDelaySeconds);
  // Calls after waits of 1, 2, 4, 8 and 16 seconds; the sixth call starts a wait of 32.
  ASSERT_TRUE(harness.RunUntil([&] { return attempt.callTimes.size() == 6; }, 100'000));
  // Five seconds here and one without focus leave about 26 seconds of the 32-second wait, so a
  // prompt seventh call can only come from the regained focus.
  harness.RunFor(5.0);

  harness.SetFocus(false);
  harness.RunFor(1.0);
  EXPECT_EQ(attempt.callTimes.size(), 6u) << "losing focus does not end the wait";

  harness.SetFocus(true);
  const double regainedAt = engine::Time::realtimeSinceStartupAsDouble();
  ASSERT_TRUE(harness.RunUntil([&] { return attempt.callTimes.size() == 7; }));
  EXPECT_LE(attempt.callTimes[6] - regainedAt, kPollSlack);

  // The next two waits show the reset: they last 1 and 2 seconds, where an unbroken series would
  // have gone on with 60.
  ASSERT_TRUE(harness.RunUntil([&] { return attempt.callTimes.size() == 9; }, 100'000));
  ExpectGaps({attempt.callTimes[7] - attempt.callTimes[6], attempt.callTimes[8] - attempt.callTimes[7]},
             {1, 2});
  EXPECT_FALSE(task.IsCompleted());
}

TEST_F(RetryBackoffTest, AFailingAttemptIsLoggedAndRetriedAfterTheCurrentDelay) {
  engine::LogCapture log;
  ScriptedAttempt attempt(3);
  // Calls 1 and 2 fail and call 3 succeeds, which gives two logged exceptions and waits of 1 and 2
  // seconds.
  attempt.throwOnCall = [](int call) { return call < 3; };
  auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), RetryBackoff::InteractiveMaxDelaySeconds);
  ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }));

  EXPECT_EQ(*task.Result(), 3);
  ExpectGaps(attempt.Gaps(), {1, 2});
  const auto errors = log.Lines(engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 2u) << log.Dump();
  EXPECT_THAT(errors[0], ::testing::HasSubstr("no network"));
}

TEST_F(RetryBackoffTest, CancellationAndAbortEndTheRetryWithNullAndNeverRaise) {
  engine::LogCapture log;
  {
    SCOPED_TRACE("an attempt that is cancelled ends the retry");
    int calls = 0;
    auto task = RetryBackoff::UntilNotNull<Result>(
        [&]() {
          // A cancelled attempt is not treated as a failure to retry, so this counter must stop at
          // 1.
          ++calls;
          return Task<Result>::FromCanceled();
        },
        8.0f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(calls, 1);
  }
  {
    SCOPED_TRACE("aborted before the first attempt");
    ScriptedAttempt attempt(1);
    // The attempt would succeed on its first call, so a null result proves that the abort check
    // comes before it.
    auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), 8.0f, [] { return true; });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_TRUE(attempt.callTimes.empty());
  }
  {
    SCOPED_TRACE("aborted during the retries: checked again before the wait");
    ScriptedAttempt attempt;
    bool stop = false;
    auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), 8.0f, [&] { return stop; });
    // The calls come at 0 and shortly after 1 second, so at 1.5 the two-second wait is running.
    // Raising the flag now must end the task without a third call.
    harness.RunFor(1.5);
    stop = true;
    ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(attempt.callTimes.size(), 2u);
  }
  {
    SCOPED_TRACE("the token cancelled during a wait");
    engine::CancellationTokenSource cts;
    ScriptedAttempt attempt;
    auto task = RetryBackoff::UntilNotNull<Result>(attempt.Fn(), 8.0f, {}, cts.Token());
    harness.RunFor(0.5);
    cts.Cancel();
    // No frame runs after Cancel, so the wait has to end within that call and not at its next
    // poll.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(attempt.callTimes.size(), 1u);
  }
  // None of the four endings above may leave an exception or error in the log, because being
  // stopped is not a failure.
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(RetryBackoffTest, UntilSucceedsRetriesFailuresAndCompletesQuietlyOnCancellation) {
  int calls = 0;
  auto failTwice = [&]() -> Task<> {
    ++calls;
    if (calls < 3) return Task<>::FromException(std::runtime_error("not yet"));
    return engine::CompletedTask();
  };
  engine::LogCapture log;
  auto task = RetryBackoff::UntilSucceeds(failTwice, 8.0f);
  // The second call comes after 1 second and the third no earlier than 3, so 2.9 seconds falls
  // just short of success.
  harness.RunFor(2.9);
  EXPECT_FALSE(task.IsCompleted()) << "second failure waits 2 seconds";
  ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsSucceeded());
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 2u);

  engine::CancellationTokenSource cts;
  auto neverSucceeds = []() -> Task<> { return Task<>::FromException(std::runtime_error("down")); };
  auto cancelled = RetryBackoff::UntilSucceeds(neverSucceeds, 8.0f, {}, cts.Token());
  harness.RunFor(3.0);
  cts.Cancel();
  ASSERT_TRUE(cancelled.IsCompleted());
  // Cancellation completes the task as succeeded. A caller that must tell it from real success has
  // to look at its token.
  EXPECT_TRUE(cancelled.IsSucceeded());
}

// The result is false when the time ran out and true when focus came back. Cancellation shows in
// the task's state instead, unlike in UntilNotNull, which turns it into a null result.
TEST_F(RetryBackoffTest, FocusAwareWaitReportsWhyItEnded) {
  {
    SCOPED_TRACE("time ran out");
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    auto wait = RetryBackoff::WaitWithFocusWakeAsync(2.0f);
    ASSERT_TRUE(harness.RunUntil([&] { return wait.IsCompleted(); }));
    EXPECT_FALSE(wait.Result());
    ExpectGaps({engine::Time::realtimeSinceStartupAsDouble() - start}, {2.0});
  }
  {
    SCOPED_TRACE("focus regained");
    // Focus is already lost when the wait begins, so what ends it is the return of focus and not
    // its loss.
    harness.SetFocus(false);
    auto wait = RetryBackoff::WaitWithFocusWakeAsync(30.0f);
    harness.RunFor(3.0);
    harness.SetFocus(true);
    harness.RunFor(RetryBackoff::WakePollMs / 1000.0);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result());
  }
  {
    SCOPED_TRACE("cancelled");
    engine::CancellationTokenSource cts;
    auto wait = RetryBackoff::WaitWithFocusWakeAsync(10.0f, cts.Token());
    // Three frames are 0.15 seconds, less than one poll interval, so the cancelled wait cannot
    // have relied on a poll to finish.
    harness.RunFrames(3);
    cts.Cancel();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCancelled());
  }
}

}  // namespace retry_backoff_tests
