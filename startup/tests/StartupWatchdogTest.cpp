/*
 * Checks the services around the start-up sequence: the choice between the fast and the classic
 * flow, the loading heartbeat, the pausing of the watchdog, and the container bindings. Small
 * storage doubles feed the flow's decision, while the heartbeat runs on the harness's clock.
 * Results are mostly read back from black-box lines in the log, with the time stamp cut off.
 * Heartbeat and black box keep static state, so the fixture resets both around a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "platform/IGeneralFlagsStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "startup/StartupFlow.h"
#include "startup/StartupInstaller.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/foundation/StartupWatchdog.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupHeartbeat.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"

namespace startup_watchdog_test {

using ::testing::ElementsAre;
using testing_support::Harness;

// Only the first-entrance flag holds a value; the other getters give fixed answers and their
// setters drop what they are given.
class Flags : public IGeneralFlagsStorage {
 public:
  explicit Flags(bool first) : first(first) {}
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::optional<std::string> ClientVersion() const override { return {}; }
  void SetClientVersion(std::optional<std::string>) override {}
  std::int32_t BundleCode() const override { return 0; }
  void SetBundleCode(std::int32_t) override {}
  bool HasLeftReview() const override { return false; }
  void SetHasLeftReview(bool) override {}
  bool IsFirstEntrance() const override { return first; }
  void SetIsFirstEntrance(bool value) override { first = value; }
  bool AnsweredCloudSaveDialog() const override { return false; }
  void SetAnsweredCloudSaveDialog(bool) override {}
  bool QuvixAuthDeclined() const override { return false; }
  void SetQuvixAuthDeclined(bool) override {}
  std::optional<std::string> BattleBalanceVersion() const override { return {}; }
  void SetBattleBalanceVersion(std::optional<std::string>) override {}
  // Public so that a test can flip it after the flow has been built.
  bool first;
  engine::Event<> updated;
};

// Answers the enter count from a field and zero for other int stats. An int stat that is written
// lands in that same field, whichever stat is named.
class Stats : public testing_support::PlayerStatsStorageStub {
 public:
  explicit Stats(int enters) : enters(enters) {}
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    return stat == EPlayerStatInt::GameEntersCount ? enters : 0;
  }
  void SetStat(EPlayerStatInt, std::int32_t value) override { enters = value; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
  int enters;
};

class StartupWatchTest : public ::testing::Test {
 protected:
  StartupWatchTest() {
    StartupBlackBox::Testing::Reset();
    StartupHeartbeat::Testing::Reset();
    h.Boot();
  }
  ~StartupWatchTest() override {
    StartupHeartbeat::Testing::Reset();
    StartupBlackBox::Testing::Reset();
  }
  // Returns the log lines that contain the fragment, cut before " t_ms=" so that they compare
  // without their time. A line without that mark is kept whole, since find then gives npos.
  std::vector<std::string> Lines(const std::string& fragment) const {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
      if (line.find(fragment) != std::string::npos) out.push_back(line.substr(0, line.find(" t_ms=")));
    return out;
  }

  engine::TestDataFolder folder;
  engine::LogCapture log;
  Harness h{0.5};
};

TEST_F(StartupWatchTest, FlowIsResolvedOnceFromTheFirstEntranceFlagAndTheEnterCount) {
  struct Case {
    bool firstEntrance;
    int enters;
    bool fast;
    const char* crumb;
  };
  // Only a first entrance with no recorded game entry counts as a clean install. Flag true with
  // count 1, or flag false with count 0, leads to the classic flow.
  for (const Case c :
       {Case{true, 0, true, "[BlackBox] flow_fast_first_launch"},
        Case{true, 1, false, "[BlackBox] flow_classic"}, Case{false, 0, false, "[BlackBox] flow_classic"}}) {
    SCOPED_TRACE(c.crumb);
    // Cleared per case, so the check below sees the crumbs of this flow alone. Exactly one is
    // expected although the flow is asked twice.
    log.Clear();
    auto flags = std::make_shared<Flags>(c.firstEntrance);
    auto stats = std::make_shared<Stats>(c.enters);
    StartupFlow flow(flags, stats);
    EXPECT_EQ(flow.IsCleanInstall(), c.fast);
    flags->first = !flags->first;  // later changes of the save do not re-decide this launch
    stats->enters = 7;
    EXPECT_EQ(flow.IsFast(), c.fast);
    EXPECT_THAT(Lines("flow_"), ElementsAre(c.crumb));
  }

  StartupFlow unknown(nullptr, nullptr);
  EXPECT_FALSE(unknown.IsFast()) << "without the storages a clean install cannot be told";
}

TEST_F(StartupWatchTest, HeartbeatReportsTheWatchedPhaseEveryFiveSecondsUntilItEnds) {
  // Captured by reference: the heartbeat reads the value at each beat, not when the phase begins.
  float progress = 0.125f;
  StartupHeartbeat::Begin("config_storage", [&] { return progress; });
  h.RunFor(4.0);
  EXPECT_TRUE(Lines("loading_heartbeat").empty());
  // Now at 5.5 s, past the beat at 5 s, which read 0.125. The new value set next is read by the
  // beat at 10 s.
  h.RunFor(1.5);
  progress = 0.375f;
  h.RunFor(5.0);
  // A second Begin keeps the one loop and reports the new phase.
  StartupHeartbeat::Begin("bundle", [] { return 1.7f; });
  // Now at 15.5 s. The beat at 15 s names the new phase, and its progress of 1.7 is shown as 100%.
  h.RunFor(5.0);
  StartupHeartbeat::End("config_storage");  // not the watched phase: goes on
  h.RunFor(5.0);
  StartupHeartbeat::End("bundle");
  EXPECT_TRUE(StartupHeartbeat::IsRunning()) << "the loop leaves at its next check";
  // Passes the check due at 25 s, where the loop finds no watched phase and leaves without writing
  // a line.
  h.RunFor(6.0);
  EXPECT_FALSE(StartupHeartbeat::IsRunning());
  EXPECT_THAT(Lines("loading_heartbeat"), ElementsAre("[BlackBox] loading_heartbeat config_storage 12%",
                                                      "[BlackBox] loading_heartbeat config_storage 38%",
                                                      "[BlackBox] loading_heartbeat bundle 100%",
                                                      "[BlackBox] loading_heartbeat bundle 100%"));
}

TEST_F(StartupWatchTest, PercentText) {
  struct Case {
    std::function<float()> progress;
    const char* text;
  };
  // Progress that cannot be known (no function, a negative value, NaN or an exception) gives "?",
  // and values above 1 stop at 100%. Halves go to the even number: 12.5 becomes 12 and 37.5
  // becomes 38.
  const Case cases[] = {
      {nullptr, "?"},
      {[] { return -0.01f; }, "?"},
      {[] { return std::numeric_limits<float>::quiet_NaN(); }, "?"},
      {[]() -> float { throw std::runtime_error("gone"); }, "?"},
      {[] { return 0.0f; }, "0%"},
      {[] { return 0.5f; }, "50%"},
      {[] { return 0.125f; }, "12%"},
      {[] { return 0.375f; }, "38%"},
      {[] { return 1.7f; }, "100%"},
  };
  for (const auto& c : cases) EXPECT_EQ(StartupHeartbeat::PercentText(c.progress), c.text);
}

// The scope is disposed twice and then goes out of scope, yet the watchdog may be resumed just
// once; a second resume could undo a pause held by someone else.
TEST_F(StartupWatchTest, PauseScopeResumesAtMostOnce) {
  class Counting : public IStartupWatchdog {
   public:
    void Stop() override {}
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    int pauses = 0, resumes = 0;
  };
  auto watchdog = std::make_shared<Counting>();
  {
    auto scope = StartupWatchdogExtensions::PauseScope(watchdog);
    EXPECT_EQ(watchdog->pauses, 1);
    scope->Dispose();
    scope->Dispose();
  }
  EXPECT_EQ(watchdog->resumes, 1);
  auto none = StartupWatchdogExtensions::PauseScope(nullptr);
  none->Dispose();  // no watchdog: nothing to resume, no failure
}

TEST_F(StartupWatchTest, InstallerBindsOneOfEachStartupService) {
  engine::di::Container container;
  StartupInstaller installer;
  installer.InstallBindings(container);
  // The interface and the concrete class must lead to one object, or a pause through one would not
  // reach the other.
  EXPECT_EQ(container.Resolve<IStartupWatchdog>(), container.Resolve<StartupWatchdog>());
  EXPECT_EQ(container.Resolve<StartupProcesses>(), container.Resolve<StartupProcesses>());
  // This container has no storages bound, so the flow must still resolve and fall back to the
  // classic one.
  EXPECT_FALSE(container.Resolve<StartupFlow>()->IsFast());
}

}  // namespace startup_watchdog_test
