/*
 * Runs StartupProcess jobs on a simulated clock and checks when attempts start, how they end and
 * what they leave in the log. A job moves from an optional precondition to an attempt, and then to
 * success or to a pause and the next attempt. An attempt fails by an exception, a rejected result
 * or a timeout. Tests steer this through task sources and flags they own, run frames to let time
 * pass, and compare the recorded crumbs with the expected sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/task/TaskCompletionSource.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/Harness.h"

namespace startup_process_test {

using ::testing::ElementsAre;
using testing_support::Harness;

// The crumbs recorded as log lines: "stage detail" per crumb, in order.
std::vector<std::string> Crumbs(const engine::LogCapture& log, const std::string& prefix) {
  // The whole line must match. Group 1 is the stage and group 2 the optional detail, so
  // "[BlackBox] bg_job_ok attempt:9 t_ms=120 x" gives "bg_job_ok attempt:9", and a line without
  // detail gives the stage alone.
  static const std::regex line(R"(\[BlackBox\] (\S+)(?: (.*))? t_ms=\d+ \w+)");
  std::vector<std::string> out;
  for (const auto& text : log.Lines()) {
    std::smatch m;
    // The prefix is compared with the start of the stage, so "bg_check" takes all crumbs of that
    // job and "bg_check_no" only a narrower group.
    if (std::regex_match(text, m, line) && m[1].str().rfind(prefix, 0) == 0)
      out.push_back(m[2].matched ? m[1].str() + " " + m[2].str() : m[1].str());
  }
  return out;
}

class StartupProcessTest : public ::testing::Test {
 protected:
  StartupProcessTest() : h(0.1) {
    // Done before Boot, so that whatever the boot records lands in a fresh black box.
    StartupBlackBox::Testing::Reset();
    h.Boot();
  }
  ~StartupProcessTest() override { StartupBlackBox::Testing::Reset(); }

  // Real time since start, which the time scale does not affect; the back-off test relies on this
  // when it sets the scale to zero.
  double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

  engine::TestDataFolder folder;
  engine::LogCapture log;
  Harness h;
};

TEST_F(StartupProcessTest, FailedAttemptsPauseWithBackOffOnTheRealClock) {
  std::vector<double> attemptTimes;
  int calls = 0;
  auto process = StartupProcess<bool>::Launch(
      "job",
      [&]() -> engine::Task<bool> {
        // Noted as each attempt starts. As these attempts end at once, the gap between two entries
        // is the pause.
        attemptTimes.push_back(Now());
        // Calls 1 to 8 fail and call 9 succeeds, which gives eight pauses to measure.
        if (++calls < 9) return engine::Task<bool>::FromException(std::runtime_error("offline"));
        return engine::Task<bool>::FromResult(true);
      },
      {}, engine::TimeSpan::Zero());
  EXPECT_EQ(process->Attempt(), 1) << "the first attempt runs inside Launch";

  engine::Time::SetTimeScale(0.0f);  // a paused game does not stop start-up retries
  ASSERT_TRUE(h.RunUntil([&] { return process->State() == EStartupProcessState::Succeeded; }, 5000));
  engine::Time::SetTimeScale(1.0f);

  ASSERT_EQ(attemptTimes.size(), 9u);
  // Attempts start on frames, not at exact instants, so the gaps are rounded to whole seconds
  // before they are compared.
  std::vector<long> pauses;
  for (std::size_t i = 1; i < attemptTimes.size(); ++i)
    pauses.push_back(std::lround(attemptTimes[i] - attemptTimes[i - 1]));
  // The pause doubles from 1 up to 32; the next doubling would be 64 and is held at 60, where it
  // stays.
  EXPECT_THAT(pauses, ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
  EXPECT_TRUE(process->Result());
  EXPECT_EQ(process->Attempt(), 9);

  auto crumbs = Crumbs(log, "bg_job");
  // Only the first two crumbs and the last are checked, so the list must be long enough to index;
  // the number in between is left open.
  ASSERT_GE(crumbs.size(), 3u);
  EXPECT_EQ(crumbs[0], "bg_job_attempt 1");
  EXPECT_EQ(crumbs[1], "bg_job_error attempt:1 runtime_error");
  EXPECT_EQ(crumbs.back(), "bg_job_ok attempt:9");
  // One warning when the failures begin, debug lines for the ones after, one line when it recovers.
  for (int attempt = 1; attempt <= 8; ++attempt) {
    SCOPED_TRACE(attempt);
    const auto text =
        "[StartupProcess:job] attempt " + std::to_string(attempt) + " failed: runtime_error: offline";
    EXPECT_TRUE(log.Contains(attempt == 1 ? engine::LogType::Warning : engine::LogType::Debug, text));
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[StartupProcess:job] attempt 9 succeeded after 8 failed"));
}

TEST_F(StartupProcessTest, NextPauseTable) {
  // Attempt n is started, then its pause is asked: the pause after attempts 1..8.
  std::vector<long> seconds;
  // Owned here, not by the job: a job that owned the only source its process waits on would keep the
  // process, and the flows waiting on it, alive for good.
  engine::TaskCompletionSource<bool> never;
  // The source is never answered, so the short timeout is what ends each attempt. A zero timeout
  // would leave the job in attempt 1 for good.
  auto process = StartupProcess<bool>::Launch(
      "table", [&never] { return never.Task(); }, {},
      engine::TimeSpan::FromTicks(engine::TicksPerSecond / 10));
  for (int attempt = 1; attempt <= 8; ++attempt) {
    // The pause must be asked while the given attempt is current, since its value depends on the
    // attempt number.
    ASSERT_TRUE(h.RunUntil([&] { return process->Attempt() == attempt; }, 2000));
    seconds.push_back(std::lround(process->NextPause().TotalSeconds()));
  }
  EXPECT_THAT(seconds, ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
}

TEST_F(StartupProcessTest, PreconditionIsWaitedForOnlyWhenItDoesNotHold) {
  bool ready = false;
  int calls = 0;
  auto waiting = StartupProcess<bool>::Launch(
      "gated",
      [&] {
        ++calls;
        return engine::Task<bool>::FromResult(true);
      },
      {}, engine::TimeSpan::Zero(), [&] { return ready; });
  // While the precondition is false no attempt is counted and the work is not called, however many
  // frames pass.
  h.RunFrames(20);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(waiting->Attempt(), 0);
  ready = true;
  h.RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(waiting->State(), EStartupProcessState::Succeeded);

  auto open = StartupProcess<bool>::Launch(
      "open", [] { return engine::Task<bool>::FromResult(true); }, {}, engine::TimeSpan::Zero(),
      [] { return true; });
  // No frame has run since Launch, so a precondition that already holds costs no wait; the crumbs
  // below accordingly have no "waiting" entry.
  EXPECT_EQ(open->State(), EStartupProcessState::Succeeded) << "ran inside Launch";
  EXPECT_THAT(Crumbs(log, "bg_gated"),
              ElementsAre("bg_gated_waiting", "bg_gated_attempt 1", "bg_gated_ok attempt:1"));
  EXPECT_THAT(Crumbs(log, "bg_open"), ElementsAre("bg_open_attempt 1", "bg_open_ok attempt:1"));
}

TEST_F(StartupProcessTest, RejectedResultsAndTimeoutsKeepTheProcessRunning) {
  // Attempt 1 never answers, attempt 2 answers something unacceptable, attempt 3 answers late but in time.
  std::vector<engine::TaskCompletionSource<int>> answers(3);
  int next = 0;
  // Each attempt takes the next source, so the test can answer any attempt separately, even one
  // already given up. There are three sources, so the job must succeed by attempt 3.
  auto process = StartupProcess<int>::Launch(
      "check", [&] { return answers[static_cast<std::size_t>(next++)].Task(); },
      [](const int& v) { return v > 0; }, engine::TimeSpan::FromTicks(2 * engine::TicksPerMinute));
  bool completed = false;
  // Kept in a named variable because the coroutine goes on using the lambda's captures after the
  // call returns; a temporary lambda would be gone by then.
  auto waiter = [&]() -> engine::Task<> {
    co_await process->Completion();
    completed = true;
  };
  waiter().Forget();

  // The limit is 120 s: at 119 s attempt 1 is still waiting, and the next 2 s carry it past the
  // limit.
  h.RunFor(119.0);
  EXPECT_EQ(process->Attempt(), 1);
  h.RunFor(2.0);  // the attempt timeout ran out; the pause of 1 s follows
  EXPECT_THAT(Crumbs(log, "bg_check_no"), ElementsAre("bg_check_no_answer attempt:1"));
  ASSERT_TRUE(h.RunUntil([&] { return process->Attempt() == 2; }, 100));
  // The value 5 would pass the check, so if attempt 1 were still listened to, the job would
  // succeed here with the wrong result.
  answers[0].TrySetResult(5);  // the abandoned attempt's answer is ignored
  answers[1].TrySetResult(-1);
  h.RunFrames(1);
  EXPECT_EQ(process->State(), EStartupProcessState::Running);
  // The rejected -1 is not stored; until a success, Result gives the default value.
  EXPECT_EQ(process->Result(), 0);
  EXPECT_FALSE(completed);

  ASSERT_TRUE(h.RunUntil([&] { return process->Attempt() == 3; }, 100));
  // Attempt 3 has its own 120 s limit, counted from its own start, so an answer after 60 s is in
  // time.
  h.RunFor(60.0);
  answers[2].TrySetResult(7);
  h.RunFrames(1);
  EXPECT_EQ(process->State(), EStartupProcessState::Succeeded);
  EXPECT_EQ(process->Result(), 7);
  EXPECT_TRUE(completed);
  EXPECT_THAT(Crumbs(log, "bg_check"),
              ElementsAre("bg_check_attempt 1", "bg_check_no_answer attempt:1", "bg_check_attempt 2",
                          "bg_check_rejected attempt:2", "bg_check_attempt 3", "bg_check_ok attempt:3"));
}

TEST_F(StartupProcessTest, AttemptsWaitWhileWhatTheyAskIsOutOfReach) {
  // The first attempt runs whatever reachability says; after it fails, none runs while out of reach, and
  // once reachable again the back-off goes on from where it stood.
  bool reachable = false;
  std::vector<double> attemptTimes;
  auto process = StartupProcess<bool>::Launch(
      "fetch",
      [&]() -> engine::Task<bool> {
        // The entry is added before the size is tested, so attempts 1 and 2 fail and attempt 3
        // succeeds.
        attemptTimes.push_back(Now());
        if (attemptTimes.size() < 3) return engine::Task<bool>::FromException(std::runtime_error("offline"));
        return engine::Task<bool>::FromResult(true);
      },
      {}, engine::TimeSpan::Zero(), {}, [&] { return reachable; });
  EXPECT_EQ(process->Attempt(), 1);
  // Far longer than the longest pause of 60 s, so only the reachability check can be holding
  // attempt 2 back.
  h.RunFor(600.0);
  EXPECT_EQ(process->Attempt(), 1) << "out of reach, no attempt runs";
  EXPECT_THAT(Crumbs(log, "bg_fetch"), ElementsAre("bg_fetch_attempt 1", "bg_fetch_error attempt:1 runtime_error",
                                                    "bg_fetch_out_of_reach attempt:1"));
  EXPECT_TRUE(log.Contains(engine::LogType::Debug, "[StartupProcess:fetch] what attempt 1 asks is out of reach: "
                                                   "the next attempt waits until it is not"));

  reachable = true;
  const double back = Now();
  ASSERT_TRUE(h.RunUntil([&] { return process->State() == EStartupProcessState::Succeeded; }, 100));
  ASSERT_EQ(attemptTimes.size(), 3u);
  // The pause is served after reachability returns, not counted as used up during the 600 s wait.
  // The wait does not raise it either: it is still the 1 s that belongs to attempt 1.
  EXPECT_EQ(std::lround(attemptTimes[1] - back), 1) << "the pause after attempt 1";
  EXPECT_EQ(std::lround(attemptTimes[2] - attemptTimes[1]), 2) << "reachable, attempt 2 fails and pauses as usual";
  // The long wait leaves one crumb when it begins and one when it ends, not one per frame or
  // check.
  EXPECT_THAT(Crumbs(log, "bg_fetch"),
              ElementsAre("bg_fetch_attempt 1", "bg_fetch_error attempt:1 runtime_error",
                          "bg_fetch_out_of_reach attempt:1", "bg_fetch_reachable attempt:1", "bg_fetch_attempt 2",
                          "bg_fetch_error attempt:2 runtime_error", "bg_fetch_attempt 3", "bg_fetch_ok attempt:3"));
}

TEST_F(StartupProcessTest, ZeroTimeoutWaitsForTheAttemptWithoutLimit) {
  engine::TaskCompletionSource<bool> answer;
  auto process = StartupProcess<bool>::Launch(
      "sign_in", [&] { return answer.Task(); }, {}, engine::TimeSpan::Zero());
  // Zero means no limit here, not an immediate timeout: after 600 s the first attempt is still the
  // current one and no "no_answer" crumb exists.
  h.RunFor(600.0);
  EXPECT_EQ(process->Attempt(), 1);
  EXPECT_TRUE(Crumbs(log, "bg_sign_in_no").empty());
  answer.TrySetResult(true);
  // No frame is run after the answer, so the process must finish within TrySetResult itself.
  EXPECT_EQ(process->State(), EStartupProcessState::Succeeded);
}

}  // namespace startup_process_test
