#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "startup/PlatformController.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"

namespace platform_controller_test {

using ::testing::ElementsAre;

std::vector<std::string> UserDataCrumbs(const engine::LogCapture& log) {
  std::vector<std::string> crumbs;
  for (const std::string& line : log.Lines())
    for (const char* stage : {"initialization_", "user_data_ready"})
      if (line.rfind(std::string("[BlackBox] ") + stage, 0) == 0) crumbs.push_back(line.substr(11, line.find(" t_ms=") - 11));
  return crumbs;
}

// The user data is handed over once per process: the first reason wins, as a fast first launch does when
// it marks the data ready while the initialisation is still under way.
TEST(PlatformControllerTest, UserDataIsMarkedReadyOnceAndTheFirstReasonWins) {
  TestDataFolder data;
  testing_support::Harness h;
  h.Boot();
  struct Case {
    bool fast;
    std::vector<std::string> crumbs;
  } cases[] = {
      {false, {"initialization_entry", "user_data_ready classic"}},
      {true, {"initialization_entry", "user_data_ready fast_first_launch"}},
  };
  for (const auto& c : cases) {
    PlatformController platform;
    engine::LogCapture log;
    engine::Task<> initialization = platform.Initialization();
    if (c.fast) platform.MarkUserDataReady("fast_first_launch");
    h.RunUntil([&] { return initialization.IsCompleted(); }, 10);
    EXPECT_TRUE(platform.UserDataIsReady());
    EXPECT_EQ(UserDataCrumbs(log), c.crumbs);
    engine::Task<> again = platform.Initialization();
    h.RunUntil([&] { return again.IsCompleted(); }, 10);
    EXPECT_EQ(UserDataCrumbs(log).back(), "initialization_already_ready");
  }
}

}  // namespace platform_controller_test
