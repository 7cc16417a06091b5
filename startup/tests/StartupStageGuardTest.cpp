/*
 * Runs a StartupStageGuard on the harness's stepped clock and checks what it answers, reports and
 * logs when stages succeed, time out, fail, are refused or are cancelled. The fixture builds the
 * guard with a popup double and a watchdog double, and turns reports and prompt changes into plain
 * records. A typical test starts a guard call, runs frames until the task completes or a popup is
 * waiting, answers that popup, and then compares the records, the log and the counters. The black
 * box is process-wide state, so the fixture resets it both before and after a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "startup/StartupInstaller.h"
#include "startup/StartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/Harness.h"
#include "tests/support/QaTraceLines.h"
#include "engine/task/TaskCompletionSource.h"
#include "ui/IModalPopupController.h"

namespace startup_stage_guard_test {

using ::testing::ElementsAre;
using testing_support::Harness;

// "type stage attempt elapsed reason exception" per report, elapsed in whole seconds.
struct SeenReport {
  StartupReportType type;
  std::string stage;
  std::int32_t attempt;
  std::int64_t elapsedSeconds;
  // Copied unchanged from the report; the timeout test expects -1 here.
  std::int64_t sessionMs;
  // Empty when the report carries no reason.
  std::string reason;
  // The what() text of the report's exception, or empty when the report has none.
  std::string error;
};

// Reduces the captured log to the guard's popup crumbs, in log order. A line "[BlackBox]
// retry_modal_shown cloud_load t_ms=40 x" becomes "retry_modal_shown cloud_load".
std::vector<std::string> GuardCrumbs(const engine::LogCapture& log) {
  // The time and the last word must be present but are not captured, so expectations do not depend
  // on timing. regex_match needs the whole line to fit, which keeps out lines that merely quote a
  // crumb.
  static const std::regex line(R"(\[BlackBox\] (retry_modal_\S+) (\S+) t_ms=\d+ \w+)");
  std::vector<std::string> out;
  for (const auto& text : log.Lines()) {
    std::smatch m;
    if (std::regex_match(text, m, line)) out.push_back(m[1].str() + " " + m[2].str());
  }
  return out;
}

// Counts pauses and resumes, so a test can check that a pause taken for a failed attempt is given
// back exactly once.
class CountingWatchdog : public IStartupWatchdog {
 public:
  void Stop() override {}
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

// Fails inside the ShowModal call itself. It is no coroutine, so the exception leaves before a
// task exists and the guard has to catch it around the call as well as around the wait.
class ThrowingPopups : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams, EModalViewMode, EModalPopupSize) override {
    throw std::runtime_error("no popup layer");
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
};

// Popups in order, the first one on screen until the test answers it.
class RecordingPopups : public IModalPopupController {
 public:
  // What the guard asked for, together with the source that completes the task it was given.
  struct Shown {
    ModalPopupParams params;
    EModalViewMode mode;
    EModalPopupSize size;
    engine::TaskCompletionSource<bool> answer;
  };
  // The returned task stays pending until Press or ForceClose reaches this entry, which lets a
  // test hold the guard at its prompt for as long as it likes.
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    queue.push_back({std::move(data), mode, size, {}});
    return queue.back().answer.Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  // Answers the front popup with false, the same as a refusal.
  void ForceClose() override { Press(false); }
  // The pointer refers into the queue and is valid only until Press removes that entry.
  const Shown* Current() const { return queue.empty() ? nullptr : &queue.front(); }
  // Answers the front popup; with an empty queue the press is lost, so tests make sure that a
  // popup is up first.
  void Press(bool confirm) {
    if (queue.empty()) return;
    // The source is copied out and its entry removed before the answer is set. Completing the task
    // may resume the waiting code, which must then find the queue without the answered popup and
    // may add another one.
    auto answer = queue.front().answer;
    queue.pop_front();
    answer.TrySetResult(confirm);
  }
  // The front entry is the one on screen; new popups join at the back.
  std::deque<Shown> queue;
};

class StartupStageGuardTest : public ::testing::Test {
 protected:
  // Member initialisers have run before this body, so popups and watchdog exist when MakeGuard
  // uses them. The black box is reset before Boot so that crumbs of an earlier test are gone.
  StartupStageGuardTest() : h(0.1) {
    StartupBlackBox::Testing::Reset();
    h.Boot();
    MakeGuard(popups);
  }
  ~StartupStageGuardTest() override { StartupBlackBox::Testing::Reset(); }

  // Replaces the fixture's guard; tests call it again to swap in a null or a throwing controller.
  // Its report listener is subscribed first, so it hears a report before listeners that a test
  // adds later. Records already collected are kept.
  void MakeGuard(std::shared_ptr<IModalPopupController> controller) {
    guard = std::make_shared<StartupStageGuard>(std::move(controller));
    guard->Construct(engine::di::Optional<IStartupWatchdog>(watchdog));
    guard->OnSomethingWrong().Subscribe([this](const StartupStageReport& r) {
      std::string error;
      // An exception_ptr can only be read by throwing it again, hence the try block inside the
      // listener.
      if (r.Exception()) {
        try {
          std::rethrow_exception(r.Exception());
        } catch (const std::exception& e) {
          error = e.what();
        }
      }
      // Adding 500 before the division rounds to the nearest second, so a timeout noticed one
      // frame late still compares equal: 60100 ms gives 60600 / 1000 = 60.
      reports.push_back({r.Type(), r.StageName(), r.Attempt(), (r.ElapsedMs() + 500) / 1000, r.SessionElapsedMs(),
                         r.Reason().value_or(""), error});
    });
    guard->OnRetryPromptStateChanged().Subscribe(
        [this](bool visible, const std::string& stage) { prompts.push_back((visible ? "up " : "down ") + stage); });
  }

  double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

  // Declared first and therefore destroyed last, after the log, the harness and the guard.
  engine::TestDataFolder folder;
  engine::LogCapture log;
  Harness h;
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
  std::shared_ptr<CountingWatchdog> watchdog = std::make_shared<CountingWatchdog>();
  // Empty until MakeGuard has run.
  std::shared_ptr<StartupStageGuard> guard;
  // Reports in order of arrival over the whole test; a test that reuses the guard for several runs
  // clears them itself.
  std::vector<SeenReport> reports;
  // "up <stage>" when a retry prompt appears and "down <stage>" when it goes.
  std::vector<std::string> prompts;
};

// A guard starts in stage "boot". Marking without a name announces "unknown", and listeners get
// the changes in the order of the calls.
TEST_F(StartupStageGuardTest, MarkStageNamesTheCurrentStage) {
  std::vector<std::string> changes;
  guard->OnStageChanged().Subscribe([&](const std::string& stage) { changes.push_back(stage); });
  EXPECT_EQ(guard->CurrentStage(), "boot");
  guard->MarkStage("remote_configs");
  guard->MarkStage(std::nullopt);
  guard->MarkStage("");
  EXPECT_EQ(guard->CurrentStage(), "");
  EXPECT_THAT(changes, ElementsAre("remote_configs", "unknown", ""));
}

// A zero limit means the 60 s default; the stage keeps running after its timeout.
TEST_F(StartupStageGuardTest, TimedOutStageReportsOnceAndAnswersFalseOrThrows) {
  // Both modes run on the same guard, so the reports are cleared and a new LogCapture is opened
  // per pass; otherwise the counts of one would include the other's.
  for (const bool throwOnTimeout : {false, true}) {
    SCOPED_TRACE(throwOnTimeout);
    reports.clear();
    engine::LogCapture lines;
    engine::TaskCompletionSource<> stage;
    engine::Task<bool> run = guard->RunWithTimeoutAsync(stage.Task(), "configs", {}, throwOnTimeout);
    // Half a second short of the default limit: the run must still be open, which catches a limit
    // that is too short as well as one that is missing.
    h.RunFor(59.5);
    EXPECT_FALSE(run.IsCompleted());
    h.RunUntil([&] { return run.IsCompleted(); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, StartupReportType::Timeout);
    EXPECT_EQ(reports[0].stage, "configs");
    EXPECT_EQ(reports[0].elapsedSeconds, 60);
    EXPECT_EQ(reports[0].sessionMs, -1);
    // A stage run outside a retry loop has no attempt number, which shows as 0.
    EXPECT_EQ(reports[0].attempt, 0);
    EXPECT_EQ(lines.Count(engine::LogType::Error), 1u) << lines.Dump();
    EXPECT_TRUE(lines.ContainsPart("[StartupStageGuard] Stage 'configs' TIMEOUT after 60")) << lines.Dump();
    // The flag changes only how the caller learns of the timeout, by exception or by false; the
    // report and the log line are the same in both modes.
    if (throwOnTimeout) {
      try {
        run.Result();
        ADD_FAILURE() << "no timeout error";
      } catch (const engine::TimeoutError& e) {
        EXPECT_STREQ(e.what(), "Startup stage 'configs' exceeded 60s.");
      }
    } else {
      EXPECT_FALSE(run.Result());
    }
    EXPECT_FALSE(stage.Task().IsCompleted()) << "the stage is abandoned, not cancelled";
  }
}

// A failure within the limit belongs to the caller: the guard logs it and passes the exception on,
// and raises no report. A stage that completes in time answers true.
TEST_F(StartupStageGuardTest, StageThatFailsInTimeIsLoggedAndHandedOnWithoutAReport) {
  engine::TaskCompletionSource<> stage;
  engine::Task<bool> run = guard->RunWithTimeoutAsync(stage.Task(), "content", engine::TimeSpan::FromSeconds(5));
  h.RunFor(1);
  stage.TrySetException(std::runtime_error("disk full"));
  h.RunUntil([&] { return run.IsCompleted(); });
  EXPECT_THROW(run.Result(), std::runtime_error);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(log.ContainsPart("[StartupStageGuard] Stage 'content' threw after ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("disk full"));

  engine::TaskCompletionSource<> quick;
  engine::Task<bool> done = guard->RunWithTimeoutAsync(quick.Task(), "content", engine::TimeSpan::FromSeconds(5));
  quick.TrySetResult();
  h.RunUntil([&] { return done.IsCompleted(); });
  EXPECT_TRUE(done.Result());
}

TEST_F(StartupStageGuardTest, WaitUntilAnswersWhetherTheConditionHeldInTime) {
  bool ready = false;
  engine::Task<bool> held = guard->WaitUntilWithTimeoutAsync([&] { return ready; }, "server_time");
  // Checked before a frame has run, so the stage must be marked by the call itself and not by its
  // first poll.
  EXPECT_EQ(guard->CurrentStage(), "server_time");
  // Thirty seconds of a false condition stay below the default limit, so the wait goes on without
  // a report.
  h.RunFor(30);
  ready = true;
  h.RunUntil([&] { return held.IsCompleted(); });
  EXPECT_TRUE(held.Result());
  EXPECT_TRUE(reports.empty());

  int polls = 0;
  engine::Task<bool> never = guard->WaitUntilWithTimeoutAsync(
      [&] {
        ++polls;
        return false;
      },
      "server_time", engine::TimeSpan::FromSeconds(3));
  h.RunUntil([&] { return never.IsCompleted(); });
  EXPECT_FALSE(never.Result());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].type, StartupReportType::Timeout);
  EXPECT_EQ(reports[0].elapsedSeconds, 3);
  // Polls are counted at the timeout and again a second later; an equal count shows that the
  // polling loop does not outlive the answer.
  const int pollsAtTimeout = polls;
  h.RunFor(1);
  EXPECT_EQ(polls, pollsAtTimeout) << "the poll stops with its timer";

  // An exception from the condition ends the wait and reaches the caller; it is not taken as "not
  // yet true".
  engine::Task<bool> broken = guard->WaitUntilWithTimeoutAsync(
      []() -> bool { throw std::runtime_error("probe broke"); }, "server_time");
  h.RunUntil([&] { return broken.IsCompleted(); });
  EXPECT_THROW(broken.Result(), std::runtime_error);
  EXPECT_TRUE(log.ContainsPart("[StartupStageGuard] WaitUntil 'server_time' threw after")) << log.Dump();
}

// Follows one retry from start to end: the failure is reported, the watchdog is paused, the prompt
// goes up, and only the player's answer takes the prompt down, resumes the watchdog and starts
// attempt 2.
TEST_F(StartupStageGuardTest, FailedAttemptShowsTheRetryPromptAndTheNextAttemptFollowsItsConfirmation) {
  int calls = 0;
  engine::Task<> run = guard->RunWithRetryAsync(
      [&]() -> engine::Task<> {
        // The first call returns a task that has already failed and the second one that is already
        // complete, so both attempts log 0ms.
        if (++calls == 1) return engine::Task<>::FromException(std::runtime_error("offline"));
        return engine::CompletedTask();
      },
      "cloud_load");
  h.RunFrames(3);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].type, StartupReportType::Retry);
  EXPECT_EQ(reports[0].attempt, 1);
  EXPECT_EQ(reports[0].reason, "exception");
  EXPECT_EQ(reports[0].error, "offline");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[StartupStageGuard] 'cloud_load' attempt 1 exception after 0ms: offline"))
      << log.Dump();
  // The popup waits for the player; no second attempt until then.
  ASSERT_NE(popups->Current(), nullptr);
  EXPECT_EQ(popups->Current()->params.DescriptionKey, "PopupInfo/retry_popup_description");
  EXPECT_EQ(popups->Current()->params.ConfirmationKey, "PopupInfo/retry_popup_ok");
  EXPECT_EQ(popups->Current()->mode, EModalViewMode::OnlyConfirmMode);
  EXPECT_EQ(popups->Current()->size, EModalPopupSize::OnlyDescription);
  EXPECT_THAT(prompts, ElementsAre("up cloud_load"));
  EXPECT_EQ(watchdog->pauses, 1);
  EXPECT_EQ(watchdog->resumes, 0);
  // Two minutes with the popup open. Neither a back-off nor the stage's time limit may start
  // another attempt meanwhile.
  h.RunFor(120);
  EXPECT_EQ(calls, 1);

  popups->Press(true);
  h.RunUntil([&] { return run.IsCompleted(); });
  // Result rethrows a failure, so this bare call also checks that the run ended without one.
  run.Result();
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(prompts, ElementsAre("up cloud_load", "down cloud_load"));
  EXPECT_EQ(watchdog->resumes, 1);
  EXPECT_THAT(GuardCrumbs(log), ElementsAre("retry_modal_shown cloud_load", "retry_modal_confirmed cloud_load"));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[StartupStageGuard] 'cloud_load' succeeded on attempt 2 after 0ms"))
      << log.Dump();
}

// The log, the reports and the prompts stay empty when nothing went wrong; a success line is
// expected only after a retry.
TEST_F(StartupStageGuardTest, FirstAttemptThatSucceedsLeavesNoTrace) {
  engine::Task<> run = guard->RunWithRetryAsync([] { return engine::CompletedTask(); }, "sign_in");
  h.RunUntil([&] { return run.IsCompleted(); });
  run.Result();
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(prompts.empty());
  EXPECT_FALSE(log.ContainsPart("[StartupStageGuard]")) << log.Dump();
}

TEST_F(StartupStageGuardTest, RefusedResultCountsAsAFailedAttempt) {
  int calls = 0;
  // The value is the number of the call, so attempt 1 returns 1 and is refused, and attempt 2
  // returns 2 and is accepted. A refusal carries a reason but no exception.
  engine::Task<int> run = guard->RunWithRetryAsync<int>(
      [&]() { return engine::Task<int>::FromResult(++calls); }, [](const int& value) { return value >= 2; },
      "cloud_load");
  h.RunFrames(2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].reason, "rejected_result");
  EXPECT_EQ(reports[0].error, "");
  EXPECT_TRUE(log.ContainsPart("'cloud_load' attempt 1 rejected_result after 0ms: ")) << log.Dump();
  popups->Press(true);
  h.RunUntil([&] { return run.IsCompleted(); });
  EXPECT_EQ(run.Result(), 2);
}

// With the QA trace on, every failed attempt writes its stage, number, reason and error type; the trace's
// calls exist only in a build with the switch.
TEST_F(StartupStageGuardTest, WithTheTraceOnEachFailedAttemptWritesABootRetryLine) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace switch outlives the test, so it is reset here and again once the lines have been
  // read; the enabled trace must not leak into other tests.
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  int calls = 0;
  // Attempt 1 fails with an exception, attempt 2 returns 2 and is refused because 3 is the least
  // accepted value, and attempt 3 returns 3. That gives one line for each kind of failure.
  engine::Task<int> run = guard->RunWithRetryAsync<int>(
      [&]() -> engine::Task<int> {
        if (++calls == 1) return engine::Task<int>::FromException(std::runtime_error("offline"));
        return engine::Task<int>::FromResult(calls);
      },
      [](const int& value) { return value >= 3; }, "cloud_load");
  for (int answered = 0; answered < 2; ++answered) {
    // Wait for the popup before pressing, as a press on an empty queue would be lost and the run
    // would never go on.
    h.RunUntil([&] { return popups->Current() != nullptr; });
    popups->Press(true);
  }
  h.RunUntil([&] { return run.IsCompleted(); });
  EXPECT_EQ(run.Result(), 3);
  const std::vector<std::string> details = testing_support::QaDetails(log.Lines(), "boot_retry");
  QaTrace::Testing::Reset();
  EXPECT_THAT(details, ElementsAre("stage=cloud_load attempt=1 state=exception error=runtime_error provider=-",
                                   "stage=cloud_load attempt=2 state=rejected_result error=- provider=-"))
      << log.Dump();
}

// An attempt that takes a token is told to stop when its time runs out; one without a token runs on.
TEST_F(StartupStageGuardTest, TimedOutAttemptIsCancelledOnlyWhenItTakesAToken) {
  std::vector<engine::CancellationToken> tokens;
  // One source per attempt. The first is never completed, so only the time limit can end that
  // attempt; the second is completed before its task is returned.
  std::vector<engine::TaskCompletionSource<>> attempts;
  engine::Task<> run = guard->RunWithRetryAsync(
      [&](engine::CancellationToken token) -> engine::Task<> {
        tokens.push_back(token);
        attempts.emplace_back();
        if (attempts.size() == 2) attempts.back().TrySetResult();
        return attempts.back().Task();
      },
      "content", engine::TimeSpan::FromSeconds(10));
  // Just inside the 10 s limit, where the token must still be untouched.
  h.RunFor(9.5);
  EXPECT_FALSE(tokens.at(0).IsCancellationRequested());
  h.RunUntil([&] { return !reports.empty(); });
  EXPECT_EQ(reports[0].reason, "timeout");
  EXPECT_EQ(reports[0].elapsedSeconds, 10);
  EXPECT_TRUE(tokens.at(0).IsCancellationRequested());
  popups->Press(true);
  h.RunUntil([&] { return run.IsCompleted(); });
  run.Result();
  // Attempts have tokens of their own: cancelling the first one must not reach the second.
  EXPECT_FALSE(tokens.at(1).IsCancellationRequested());

  int plainCalls = 0;
  engine::TaskCompletionSource<> plain;
  // The same timeout for work that takes no token. With a single attempt allowed, the call answers
  // false after 2 s while the work's task is still open.
  engine::Task<bool> bestEffort = guard->RunBestEffortAsync(
      [&]() -> engine::Task<> {
        ++plainCalls;
        return plain.Task();
      },
      "prewarm", engine::TimeSpan::FromSeconds(2), 1);
  h.RunUntil([&] { return bestEffort.IsCompleted(); });
  EXPECT_FALSE(bestEffort.Result());
  EXPECT_EQ(plainCalls, 1);
  EXPECT_FALSE(plain.Task().IsCompleted());
  EXPECT_TRUE(plain.TrySetResult()) << "the abandoned attempt could still finish";
}

// With no popup to wait for, a fixed pause stands in for the player's answer. The watchdog is
// still paused and resumed around it, but no prompt change is announced because nothing was shown.
TEST_F(StartupStageGuardTest, WithoutPopupsEveryFailureIsFollowedByATwoSecondPause) {
  MakeGuard(nullptr);
  std::vector<double> times;
  engine::Task<> run = guard->RunWithRetryAsync(
      [&]() -> engine::Task<> {
        times.push_back(Now());
        if (times.size() < 3) return engine::Task<>::FromException(std::runtime_error("offline"));
        return engine::CompletedTask();
      },
      "sign_in");
  h.RunUntil([&] { return run.IsCompleted(); });
  run.Result();
  ASSERT_EQ(times.size(), 3u);
  // The tolerance of 0.15 s leaves room for a wait that ends one 0.1 s step late.
  EXPECT_NEAR(times[1] - times[0], 2.0, 0.15);
  EXPECT_NEAR(times[2] - times[1], 2.0, 0.15);
  EXPECT_TRUE(prompts.empty());
  EXPECT_THAT(GuardCrumbs(log), ElementsAre("retry_modal_unavailable sign_in", "retry_modal_unavailable sign_in"));
  EXPECT_EQ(watchdog->pauses, 2);
  EXPECT_EQ(watchdog->resumes, 2);
}

// The prompt counts as shown before the controller is called, so a throwing controller leaves both
// a "shown" and a "failed" crumb, and the "down" change must still follow the "up" one.
TEST_F(StartupStageGuardTest, FailingPopupIsLoggedAndTheRetryFollowsAfterTwoSeconds) {
  MakeGuard(std::make_shared<ThrowingPopups>());
  std::vector<double> times;
  engine::Task<> run = guard->RunWithRetryAsync(
      [&]() -> engine::Task<> {
        times.push_back(Now());
        if (times.size() < 2) return engine::Task<>::FromException(std::runtime_error("offline"));
        return engine::CompletedTask();
      },
      "sign_in");
  h.RunUntil([&] { return run.IsCompleted(); });
  run.Result();
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1] - times[0], 2.0, 0.15);
  EXPECT_THAT(prompts, ElementsAre("up sign_in", "down sign_in"));
  EXPECT_THAT(GuardCrumbs(log), ElementsAre("retry_modal_shown sign_in", "retry_modal_failed sign_in"));
  EXPECT_TRUE(log.ContainsPart("[StartupStageGuard] Retry confirm modal failed at stage 'sign_in': ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("no popup layer"));
}

TEST_F(StartupStageGuardTest, CancellingDuringThePromptEndsTheStageAndLeavesThePopupQueued) {
  engine::CancellationTokenSource source;
  // The work fails on every call, so without the cancellation this run would have no end.
  engine::Task<> run = guard->RunWithRetryAsync(
      [] { return engine::Task<>::FromException(std::runtime_error("offline")); }, "cloud_load", {},
      source.Token());
  h.RunFrames(2);
  ASSERT_NE(popups->Current(), nullptr);
  source.Cancel();
  h.RunUntil([&] { return run.IsCompleted(); });
  // The run ends as cancelled, not as failed, and the pause taken for the prompt is given back on
  // this path too.
  EXPECT_TRUE(run.IsCancelled());
  EXPECT_THAT(prompts, ElementsAre("up cloud_load", "down cloud_load"));
  EXPECT_EQ(watchdog->pauses, 1);
  EXPECT_EQ(watchdog->resumes, 1);
  EXPECT_NE(popups->Current(), nullptr) << "the guard does not close the popup";
}

// No popup is involved here: the default of three attempts is separated by pauses of 1 s and 2 s,
// and the caller then gets false, not an exception.
TEST_F(StartupStageGuardTest, BestEffortBacksOffBetweenAttemptsAndGivesUp) {
  std::vector<double> times;
  engine::Task<bool> run = guard->RunBestEffortAsync(
      [&]() -> engine::Task<> {
        times.push_back(Now());
        return engine::Task<>::FromException(std::runtime_error("offline"));
      },
      "backend_check");
  h.RunUntil([&] { return run.IsCompleted(); });
  EXPECT_FALSE(run.Result());
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[1] - times[0], 1.0, 0.15);
  EXPECT_NEAR(times[2] - times[1], 2.0, 0.15);
  // Three failed attempts give one Retry report each, followed by one GiveUp report that carries
  // the number of the last attempt.
  ASSERT_EQ(reports.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reports[i].type, StartupReportType::Retry);
    EXPECT_EQ(reports[i].attempt, i + 1);
  }
  EXPECT_EQ(reports[3].type, StartupReportType::GiveUp);
  EXPECT_EQ(reports[3].attempt, 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[StartupStageGuard] 'backend_check' best-effort GAVE UP after 3 attempts \u2014 "
                           "continuing in degraded mode for this non-critical stage."))
      << log.Dump();

  // The pause doubles from 1 s and is capped at 30 s: attempt 5 waits 16 s, and attempt 6 would
  // wait 32 s but gets 30. Attempt 40 checks that the cap also holds where plain doubling would
  // reach 2^39 seconds.
  const std::pair<int, double> pauses[] = {{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 30}, {40, 30}};
  for (const auto& [attempt, seconds] : pauses)
    EXPECT_EQ(StartupStageGuard::BackoffDelay(attempt).TotalSeconds(), seconds) << attempt;
}

TEST_F(StartupStageGuardTest, BestEffortWithoutAttemptsGivesUpAtOnce) {
  int calls = 0;
  engine::Task<bool> run = guard->RunBestEffortAsync(
      [&]() -> engine::Task<> {
        ++calls;
        return engine::CompletedTask();
      },
      "music", {}, 0);
  // No frame has run yet: with zero attempts the task is complete on return. The stage is marked
  // and a GiveUp report with attempt 0 is sent all the same.
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_FALSE(run.Result());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(guard->CurrentStage(), "music");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].type, StartupReportType::GiveUp);
  EXPECT_EQ(reports[0].attempt, 0);
}

TEST_F(StartupStageGuardTest, SlowBestEffortAttemptTimesOutAndTheNextFollowsTheBackOff) {
  std::vector<double> times;
  engine::TaskCompletionSource<> slow;
  engine::Task<bool> run = guard->RunBestEffortAsync(
      [&]() -> engine::Task<> {
        times.push_back(Now());
        if (times.size() == 1) return slow.Task();
        return engine::CompletedTask();
      },
      "backend_check", engine::TimeSpan::FromSeconds(5));
  h.RunUntil([&] { return run.IsCompleted(); });
  EXPECT_TRUE(run.Result());
  ASSERT_EQ(times.size(), 2u);
  // 5 s until the first attempt times out plus 1 s of back-off makes 6 s; two waits can each end
  // late, hence the wider tolerance.
  EXPECT_NEAR(times[1] - times[0], 6.0, 0.25);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].reason, "timeout");
  // The logged time is that of the successful attempt alone, so it reads 0ms although the stage
  // has taken about 6 s.
  EXPECT_TRUE(log.Contains(engine::LogType::Log,
                           "[StartupStageGuard] 'backend_check' best-effort succeeded on attempt 2 after 0ms"))
      << log.Dump();
}

TEST_F(StartupStageGuardTest, ThrowingReportListenerIsLoggedAndTheStageGoesOn) {
  // Listeners run in the order of subscription: the fixture's, this throwing one, then the late
  // one. The throw ends that round, so the late listener hears nothing.
  guard->OnSomethingWrong().Subscribe([](const StartupStageReport&) { throw std::runtime_error("listener broke"); });
  int late = 0;
  guard->OnSomethingWrong().Subscribe([&](const StartupStageReport&) { ++late; });
  // A single failing attempt produces two reports, Retry and GiveUp, so the listener throws twice
  // and two error lines are expected.
  engine::Task<bool> run = guard->RunBestEffortAsync(
      [] { return engine::Task<>::FromException(std::runtime_error("offline")); }, "backend_check", {}, 1);
  h.RunUntil([&] { return run.IsCompleted(); });
  EXPECT_FALSE(run.Result());
  EXPECT_EQ(reports.size(), 2u) << "listeners before the throwing one hear every report";
  EXPECT_EQ(late, 0);
  int listenerLines = 0;
  for (const auto& line : log.Lines(engine::LogType::Error))
    if (line.rfind("[StartupStageGuard] Report listener threw: ", 0) == 0 &&
        line.find("listener broke") != std::string::npos)
      ++listenerLines;
  EXPECT_EQ(listenerLines, 2) << log.Dump();
}

TEST_F(StartupStageGuardTest, InstallerBindsOneGuardWiredToTheWatchdog) {
  engine::di::Container container;
  StartupInstaller installer;
  container.Install(installer);
  auto bound = container.Resolve<IStartupStageGuard>();
  // Both resolves must give the same object, because the current stage is kept inside the guard
  // and its users have to see the same one.
  EXPECT_EQ(bound, container.Resolve<IStartupStageGuard>());
  EXPECT_EQ(bound->CurrentStage(), "boot");
}

}  // namespace startup_stage_guard_test
