/*
 * Checks how long the boot may wait for the server clock to synchronise. A scripted time source
 * answers, fails or stays silent while the harness advances virtual time in frames of 0.25 s, so
 * the moment at which a wait ends can be tested without real delays. StartSync has to come before
 * a wait, because a wait without a running synchronisation is over at once. A wait ends in success
 * whatever ended it: the outcome is read from the clock's state. The last test reads the length of
 * the wait from its settings file.
 */
#include "backend/BootWaitServerClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "sdk/http/Network.h"
#include "tests/support/Harness.h"

namespace boot_wait_server_clock_test {

// A time source whose one synchronisation the test answers, fails or leaves running.
class ScriptedTimeSource final : public IServerTimeSource {
 public:
  // The cancellation token is ignored, so the task stays open until the test sets the reply; that
  // is how a silent source is played.
  engine::Task<bool> SyncAsync(engine::CancellationToken) override {
    ++calls;
    return reply.Task();
  }
  engine::TaskCompletionSource<bool> reply;
  // Counts started synchronisations, so a test can see that a repeated start adds none.
  int calls = 0;
};

class BootWaitServerClockTest : public ::testing::Test {
 protected:
  // The offline flag is static and would otherwise affect tests that run later.
  ~BootWaitServerClockTest() override { sdk::http::Network::SetOffline(false); }

  // A null source stands for a build without a time source; the clock is then Disabled.
  std::unique_ptr<BootWaitServerClock> MakeClock(std::shared_ptr<IServerTimeSource> time) {
    auto settings = std::make_shared<ServerTimeSettings>();
    settings->bootSyncWaitMs = 3000;
    auto clock = std::make_unique<BootWaitServerClock>(settings, std::move(time));
    harness.RunFrames(1);
    return clock;
  }

  // The length of a frame in seconds, so RunFor(0.5) takes two frames. The times in these tests
  // are multiples of it.
  testing_support::Harness harness{0.25};
  std::shared_ptr<ScriptedTimeSource> source = std::make_shared<ScriptedTimeSource>();
};

TEST_F(BootWaitServerClockTest, TheBootWaitLastsOnlyWhileATimeSourceSyncs) {
  enum class Source { None, Answers, Fails, Silent };
  struct Case {
    const char* name;
    Source source;
    // Zero also selects the branch below in which the wait must be over before a frame has run.
    double waitedSeconds;  // how long the wait lasts on the virtual clock
    EServerClockState after;
  };
  const Case cases[] = {
      {"no source configured", Source::None, 0, EServerClockState::Disabled},
      {"the source answers after 0.5 s", Source::Answers, 0.5, EServerClockState::Synced},
      {"the source fails after 0.5 s", Source::Fails, 0.5, EServerClockState::Unverified},
      {"the source never answers", Source::Silent, 3.0, EServerClockState::Unverified},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new source for every case, since a reply can be completed only once; the fixture's own
    // source is not used here.
    auto time = std::make_shared<ScriptedTimeSource>();
    auto clock = MakeClock(c.source == Source::None ? nullptr : time);
    clock->StartSync();
    // The second start must change nothing, which the call count after it checks.
    clock->StartSync();
    EXPECT_EQ(time->calls, c.source == Source::None ? 0 : 1) << "one synchronisation per run";

    const auto wait = clock->WaitForBootSyncAsync({});
    if (c.waitedSeconds == 0) {
      EXPECT_EQ(wait.Status(), engine::TaskStatus::Succeeded) << "nothing syncs: no wait at all";
    } else {
      harness.RunFor(0.5);
      if (c.source == Source::Answers) time->reply.TrySetResult(true);
      if (c.source == Source::Fails) time->reply.TrySetException(std::runtime_error("no route to the server"));
      // Gives the code that awaits the reply a frame in which to run on.
      harness.RunFrames(1);
      EXPECT_EQ(wait.IsCompleted(), c.source != Source::Silent) << "an answer or a failure ends the wait";
      if (c.source == Source::Silent) {
        // One frame (0.25 s) short of the boot wait: 0.5 s and one frame have passed already.
        harness.RunFor(c.waitedSeconds - 0.5 - 0.25 - 0.25);
        EXPECT_FALSE(wait.IsCompleted()) << "a silent source is waited for up to the boot wait";
        // Goes from 2.75 s to 3.25 s, past the limit of 3 s.
        harness.RunFor(0.5);
      }
      EXPECT_EQ(wait.Status(), engine::TaskStatus::Succeeded);
    }
    // A failure and a silence both end as Unverified; only an answer gives Synced.
    EXPECT_EQ(clock->State(), c.after);
    EXPECT_TRUE(clock->WaitForBootSyncAsync({}).IsCompleted()) << "a later wait has nothing left to wait for";
  }
}

// The waits share one limit. The second starts at 1 s; with 3 s of its own it would last until 4
// s, but both are still open at 2.75 s and done at 3.25 s.
TEST_F(BootWaitServerClockTest, TheBootWaitCountsFromTheFirstWait) {
  auto clock = MakeClock(source);
  clock->StartSync();
  const auto first = clock->WaitForBootSyncAsync({});
  harness.RunFor(1);
  const auto second = clock->WaitForBootSyncAsync({});
  harness.RunFor(1.75);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  harness.RunFor(0.5);
  EXPECT_EQ(first.Status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(second.Status(), engine::TaskStatus::Succeeded) << "the second wait ends with the first";

  EXPECT_TRUE(clock->WaitForBootSyncAsync({}).IsCompleted()) << "the boot wait has run out";
}

// In both halves the source has not answered, so the wait could only end through the condition
// under test.
TEST_F(BootWaitServerClockTest, NothingIsWaitedForBeforeTheSyncStartsOrWithoutANetwork) {
  auto clock = MakeClock(source);
  EXPECT_EQ(clock->WaitForBootSyncAsync({}).Status(), engine::TaskStatus::Succeeded) << "not started";
  clock->StartSync();
  sdk::http::Network::SetOffline(true);
  EXPECT_EQ(clock->WaitForBootSyncAsync({}).Status(), engine::TaskStatus::Succeeded) << "unreachable";
}

// The task ends as Succeeded and not as Cancelled, so code that awaits it during the boot needs no
// handler for a cancellation.
TEST_F(BootWaitServerClockTest, CancellingEndsTheWaitWithoutAnError) {
  auto clock = MakeClock(source);
  clock->StartSync();
  engine::CancellationTokenSource cts;
  const auto wait = clock->WaitForBootSyncAsync(cts.Token());
  harness.RunFor(1);
  EXPECT_FALSE(wait.IsCompleted());
  cts.Cancel();
  harness.RunFrames(1);
  EXPECT_EQ(wait.Status(), engine::TaskStatus::Succeeded);
}

// A missing file and a missing member both give the default of 3000 ms, while a value that is
// present but unusable is refused with an exception. Unknown members such as "_about" are ignored.
TEST(ServerTimeSettingsTest, TheBootWaitComesFromTheSettingsFile) {
  engine::TestDataFolder folder;
  const std::string path = folder.Path() + "/server_time.json";
  struct Case {
    const char* text;
    int bootSyncWaitMs;  // -1: refused
  };
  const Case cases[] = {
      {R"({"_about": "notes", "bootSyncWaitMs": 1500})", 1500}, {R"({})", 3000},
      {R"({"bootSyncWaitMs": -1})", -1},     {R"([1500])", -1},
      {R"({"bootSyncWaitMs": "soon"})", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same file is overwritten for each case, so every load reads it anew.
    engine::fs::WriteAllText(path, c.text);
    if (c.bootSyncWaitMs < 0) {
      EXPECT_THROW(ServerTimeSettings::LoadFrom(path), engine::InvalidOperation);
    } else {
      EXPECT_EQ(ServerTimeSettings::LoadFrom(path).bootSyncWaitMs, c.bootSyncWaitMs);
    }
  }
  EXPECT_EQ(ServerTimeSettings::LoadFrom(folder.Path() + "/missing.json").bootSyncWaitMs, 3000);
}

}  // namespace boot_wait_server_clock_test
