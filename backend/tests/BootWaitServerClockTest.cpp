#include "backend/BootWaitServerClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/fs/File.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "sdk/http/Network.h"
#include "tests/support/Harness.h"

namespace boot_wait_server_clock_test {

class BootWaitServerClockTest : public ::testing::Test {
 protected:
  BootWaitServerClockTest() {
    auto settings = std::make_shared<ServerTimeSettings>();
    settings->bootSyncWaitMs = 3000;
    clock = std::make_unique<BootWaitServerClock>(settings);
    harness.RunFrames(1);
  }
  ~BootWaitServerClockTest() override { sdk::http::Network::SetOffline(false); }

  testing_support::Harness harness{0.25};
  std::unique_ptr<BootWaitServerClock> clock;
};

TEST_F(BootWaitServerClockTest, TheBootWaitCountsFromTheFirstWait) {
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

TEST_F(BootWaitServerClockTest, AnUnreachableNetworkEndsTheWaitAtOnce) {
  sdk::http::Network::SetOffline(true);
  EXPECT_EQ(clock->WaitForBootSyncAsync({}).Status(), engine::TaskStatus::Succeeded);
}

TEST_F(BootWaitServerClockTest, CancellingEndsTheWaitWithoutAnError) {
  engine::CancellationTokenSource cts;
  const auto wait = clock->WaitForBootSyncAsync(cts.Token());
  harness.RunFor(1);
  cts.Cancel();
  harness.RunFrames(1);
  EXPECT_EQ(wait.Status(), engine::TaskStatus::Succeeded);
}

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
