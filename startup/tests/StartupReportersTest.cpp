/*
 * Follows start-up reports from the stage guard to their two listeners: one writes marked stages
 * to the black box, the other formats reports and sends them to the analytics dispatcher. The line
 * format is checked alone first, then the listeners are run through a real container from build to
 * disposal. A recording dispatcher shows what was sent and can be told to throw, to prove that a
 * failing channel does not disturb the guard.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/StartupAnalyticsReporter.h"
#include "startup/StartupCrashlyticsReporter.h"
#include "startup/StartupInstaller.h"
#include "startup/StartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace startup_reporters_test {

using ::testing::ElementsAre;

class RecordingDispatcher : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
  void LogCrashEvent(const std::string& message) override {
    // Throws before the line is stored, so a failed send leaves no trace in lines.
    if (fail) throw std::runtime_error("channel closed");
    lines.push_back(message);
  }
  std::vector<std::string> lines;
  bool fail = false;
};

class StartupReportersTest : public ::testing::Test {
 protected:
  StartupReportersTest() { StartupBlackBox::Testing::Reset(); }
  ~StartupReportersTest() override { StartupBlackBox::Testing::Reset(); }

  engine::TestDataFolder folder;
  engine::LogCapture log;
};

TEST_F(StartupReportersTest, ReportLinesNameEveryField) {
  // Each type prints its own set of fields. A retry without an exception still prints
  // exception_type=none, while a give-up prints the attempt count and leaves out the elapsed time.
  struct Case {
    StartupStageReport report;
    std::string line;
  } cases[] = {
      {StartupStageReport(StartupReportType::Timeout, "auth_signin", 60012, -1),
       "startup_stage_timeout stage=auth_signin elapsed_ms=60012 session_ms=-1"},
      {StartupStageReport(StartupReportType::Retry, "cloud_load", 2500, -1, 2, "timeout"),
       "startup_stage_retry stage=cloud_load attempt=2 elapsed_ms=2500 reason=timeout exception_type=none "
       "session_ms=-1"},
      {StartupStageReport(StartupReportType::Retry, "cloud_load", 7, -1, 1, "exception",
                          std::make_exception_ptr(engine::TimeoutError())),
       "startup_stage_retry stage=cloud_load attempt=1 elapsed_ms=7 reason=exception "
       "exception_type=TimeoutException session_ms=-1"},
      {StartupStageReport(StartupReportType::GiveUp, "backend_check", 0, -1, 3),
       "startup_stage_giveup stage=backend_check attempts=3 session_ms=-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(StartupCrashlyticsReporter::Format(c.report), c.line);
}

// Bound as the app binds them: created with the container, subscribed, and unsubscribed at its disposal.
TEST_F(StartupReportersTest, ReportersListenToTheGuardFromTheContainersStartToItsEnd) {
  auto dispatcher = std::make_shared<RecordingDispatcher>();
  auto container = std::make_unique<engine::di::Container>();
  {
    // The installer lives only for this block, so nothing in the container may depend on it after
    // Build.
    StartupInstaller installer;
    container->Bind<IAnalyticsEventDispatcher>().FromInstance(dispatcher);
    container->Build({&installer});
  }
  // Held by the test as well, so the guard can still be used after the container is disposed.
  auto guard = container->Resolve<IStartupStageGuard>();
  guard->MarkStage("preload_content");
  guard->MarkStage("");
  // The work itself would complete at once. The final 0 leaves the run without an attempt, so it
  // returns false and gives up with attempts=0, a quick way to produce one report.
  engine::Task<bool> run = guard->RunBestEffortAsync([] { return engine::CompletedTask(); }, "music", {}, 0);
  EXPECT_FALSE(run.Result());
  EXPECT_TRUE(log.ContainsPart("[BlackBox] preload_content t_ms=")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] unknown t_ms="));
  EXPECT_THAT(dispatcher->lines, ElementsAre("startup_stage_giveup stage=music attempts=0 session_ms=-1"));

  dispatcher->fail = true;
  engine::Task<bool> failing = guard->RunBestEffortAsync([] { return engine::CompletedTask(); }, "music", {}, 0);
  EXPECT_FALSE(failing.Result());
  EXPECT_TRUE(log.ContainsPart("[StartupCrashlyticsReporter] Failed to forward report: ")) << log.Dump();
  // The exception must be caught and logged in the reporter; had it reached the guard, the guard's
  // own message would be in the log.
  EXPECT_FALSE(log.ContainsPart("Report listener threw")) << "the reporter shields the guard";

  container->Dispose();
  // Sending works again, so if no new line arrives, it is because the reporter has unsubscribed
  // and not because of the failure above.
  dispatcher->fail = false;
  guard->MarkStage("after_teardown");
  engine::Task<bool> late = guard->RunBestEffortAsync([] { return engine::CompletedTask(); }, "music", {}, 0);
  EXPECT_FALSE(late.Result());
  EXPECT_FALSE(log.ContainsPart("[BlackBox] after_teardown"));
  // Only the first run's line is there: the second send threw and the third report had no
  // listener.
  EXPECT_EQ(dispatcher->lines.size(), 1u);
}

TEST_F(StartupReportersTest, WithoutADispatcherNothingIsSent) {
  auto guard = std::make_shared<StartupStageGuard>(nullptr);
  // Resolves to an empty Optional, as when no dispatcher is bound. The reporter must then skip the
  // report quietly, not run into its failure branch, which would write to the log.
  engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> none(
      [] { return engine::di::Optional<IAnalyticsEventDispatcher>(); });
  StartupCrashlyticsReporter reporter(guard, none);
  reporter.Initialize();
  engine::Task<bool> run = guard->RunBestEffortAsync([] { return engine::CompletedTask(); }, "music", {}, 0);
  EXPECT_FALSE(run.Result());
  EXPECT_FALSE(log.ContainsPart("[StartupCrashlyticsReporter]")) << log.Dump();
}

}  // namespace startup_reporters_test
