/*
 * Covers what sits on top of the server clock: the game time view, the console commands and the
 * container bindings. A hand-driven clock holds the state a test sets and records the calls it
 * receives. In the command tests Make binds that clock, or none, and registers the commands, and
 * Run then returns the log lines of one command. The installer test resolves the real bindings
 * over empty storages and checks that the sanitizers come in order.
 */
#include "backend/ServerGameTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/IServerTimeSanitization.h"
#include "backend/ServerTimeCheats.h"
#include "backend/ServerTimeInstaller.h"
#include "backend/TimeProviderTimestampSanitizer.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "sdk/http/FakeHttpClient.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/ServerClockStub.h"

namespace server_game_time_tests {

// Does no syncing itself: a test sets `state` and raises the inherited `synced`, and `calls` shows
// in order what was asked of it.
class Clock final : public testing_support::ServerClockStub {
 public:
  EServerClockState State() const override { return state; }
  void RequestSync() override { calls.push_back("RequestSync"); }
  void SetEnabledOverride(bool enabled) override {
    calls.push_back(enabled ? "override on" : "override off");
  }
  // Built from the current state, so finding this line in the log proves that a command printed
  // the clock's own report.
  std::string GetStatusReport() const override {
    return "[ServerClock] state=" + engine::Enum::ToString(state);
  }
  engine::Task<ServerTimeCheckResult> CheckDeviceClockAsync(engine::CancellationToken) override {
    ServerTimeCheckData data;
    data.InSync = false;
    // Has more digits than the command prints, so the expected 12.346 shows rounding to three
    // places.
    data.DriftSeconds = 12.3456;
    data.ToleranceSeconds = 60;
    data.Code = "drift";
    co_return ServerTimeCheckResult::WithData(EServerTimeCheckStatus::Drift, data, 409);
  }
  EServerClockState state = EServerClockState::Unverified;
  std::vector<std::string> calls;
};

// The view keeps no flag of its own to maintain: IsVerified follows the clock's state, while
// Verified passes on every Synced and not just the first.
TEST(ServerGameTimeTest, VerifiedFollowsTheSyncedStateAndEachSyncUntilDisposed) {
  testing_support::Harness h;
  auto clock = std::make_shared<Clock>();
  ServerGameTime time(clock);
  int verified = 0;
  time.Verified().Subscribe([&] { ++verified; });

  EXPECT_FALSE(time.IsVerified());
  // Before a sync the view already gives a usable time, the one TimeManager has.
  EXPECT_EQ(time.UtcNow(), TimeManager::UtcNow());
  clock->state = EServerClockState::Synced;
  clock->synced.Raise();
  clock->synced.Raise();
  EXPECT_TRUE(time.IsVerified());
  EXPECT_EQ(verified, 2);

  // Releases both sides: the clock, which lives on, no longer calls into the view, and the view
  // lets go of its own listeners.
  time.Dispose();
  EXPECT_FALSE(clock->synced.HasSubscribers());
  EXPECT_FALSE(time.Verified().HasSubscribers());
}

class ServerTimeCheatsTest : public ::testing::Test {
 protected:
  // A console with the commands, and the locator over a container that has `clock` when given.
  void Make(std::shared_ptr<IServerClock> withClock) {
    // With null nothing is bound at all, so the commands meet a failed lookup and not a null
    // clock.
    if (withClock) container.Bind<IServerClock>().FromInstance(withClock);
    // Kept in a member, since the commands look the clock up when they run, after Make has
    // returned.
    locator = std::make_unique<ServiceLocator>(container);
    // A local that is gone when Make returns; the commands stay in the console and have to work
    // without it.
    ServerTimeCheats cheats(console);
  }
  // Starts a fresh capture each time, so the result holds the lines of this command alone. The two
  // frames let the asynchronous check finish and log.
  std::vector<std::string> Run(const std::string& command) {
    log = std::make_unique<engine::LogCapture>();
    console->Execute(command);
    h.RunFrames(2);
    return log->Lines();
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<engine::LogCapture> log;
};

// Each row gives the exact log lines and the exact calls. Status and check leave the clock as it
// is; on, off and sync make one call and then print the report.
TEST_F(ServerTimeCheatsTest, EachCommandActsOnTheClockAndLogsItsLine) {
  auto clock = std::make_shared<Clock>();
  Make(clock);
  struct Case {
    const char* command;
    std::vector<std::string> lines;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"server_time_status", {"[ServerClock] state=Unverified"}, {}},
      {"server_time_off", {"[ServerClock] state=Unverified"}, {"override off"}},
      {"server_time_on", {"[ServerClock] state=Unverified"}, {"override on"}},
      {"server_time_sync", {"[ServerClock] state=Unverified"}, {"RequestSync"}},
      {"server_time_check",
       {"[ServerClock] check: status=Drift http=409 inSync=False drift=12.346s (плюс — часы устройства "
        "спешат) "
        "tolerance=60 code=drift error="},
       {}},
  };
  for (const Case& c : cases) {
    // The rows share one clock, so calls of the row before must not count for this one.
    clock->calls.clear();
    EXPECT_EQ(Run(c.command), c.lines) << c.command;
    EXPECT_EQ(clock->calls, c.calls) << c.command;
  }
  for (const char* name :
       {"server_time_status", "server_time_sync", "server_time_check", "server_time_on", "server_time_off"}) {
    const auto& commands = console->Commands();
    // A command must be listed under its name and have a help text.
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [&](const engine::console::Command& c) {
      return c.name == name && !c.help.empty();
    })) << name;
  }
}

// The comparison is with a single line, so a command that reported the missing clock and then went
// on to log more would fail.
TEST_F(ServerTimeCheatsTest, WithoutAClockEveryCommandSaysSoAndDoesNothingMore) {
  Make(nullptr);
  for (const char* name :
       {"server_time_status", "server_time_sync", "server_time_check", "server_time_on", "server_time_off"}) {
    EXPECT_EQ(Run(name), std::vector<std::string>{"[ServerClock] IServerClock не найден"}) << name;
  }
}

// Has no keys, so its sanitizer finds nothing to correct and the test can call it freely.
class NoTimedEvents final : public ITimeProviderStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::vector<std::string> AllKeys() const override { return {}; }
  bool TryGet(const std::string&, EventModel&) const override { return false; }
  void Add(const std::string&, const EventModel&) override {}
  void Set(const std::string&, const EventModel&) override {}
  void Remove(const std::string&) override {}
  bool ReplaceInPlace(const std::string&, const EventModel&) override { return false; }
  engine::Event<> updated;
};

// Every date is MinValue, which counts as unset and is never ahead.
class NoStats final : public testing_support::PlayerStatsStorageStub {
 public:
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
};

// The container gets the HTTP client, the timed events and the player statistics from the test,
// and everything resolved below from the installer.
TEST(ServerTimeInstallerTest, TheBindingsResolveWithTheSanitizersInTheirOrder) {
  testing_support::Harness h;
  engine::di::Container container;
  container.Bind<sdk::http::IHttpClient>().FromInstance(
      std::static_pointer_cast<sdk::http::IHttpClient>(std::make_shared<sdk::http::FakeHttpClient>()));
  container.Bind<ITimeProviderStorage>().FromInstance(
      std::static_pointer_cast<ITimeProviderStorage>(std::make_shared<NoTimedEvents>()));
  container.Bind<IPlayerStatsStorage>().FromInstance(
      std::static_pointer_cast<IPlayerStatsStorage>(std::make_shared<NoStats>()));
  container.Install<ServerTimeInstaller>(ServerTimeSettings{}, EBuildEnvironment::Dev);

  const auto time = container.Resolve<IGameTime>();
  const auto clock = container.Resolve<IServerClock>();
  ASSERT_TRUE(time && clock);
  // Installing does not mark the data ready; that takes a separate call once the saves are loaded.
  EXPECT_FALSE(container.Resolve<IServerTimeSanitization>()->IsDataReady());
  const auto sanitizers = container.ResolveAll<IFutureTimestampSanitizer>();
  // The daily tasks' reset times are bound by the dailies' own installer, after these.
  ASSERT_EQ(sanitizers.size(), 2u);
  // The sanitizers are told apart by the source in their report. With both stores empty even a
  // zero tolerance changes nothing.
  EXPECT_EQ(sanitizers[0]->Sanitize(TimeManager::UtcNow(), engine::TimeSpan::Zero()).Source, "time_provider");
  EXPECT_EQ(sanitizers[1]->Sanitize(TimeManager::UtcNow(), engine::TimeSpan::Zero()).Source, "player_stats");
}

}  // namespace server_game_time_tests
