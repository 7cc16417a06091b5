#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace calendar_bonus_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Run {
  int exitCode = -1;
  std::string output;
};

// The headless game with `input` piped in at once; capped at a minute so a run that never ends fails.
Run PipeInto(const std::string& dataDir, const std::string& input) {
  Run run;
  const std::string command = "printf '" + input + "' | timeout 60 " + DROMAK_EXECUTABLE +
                              " --headless --data-dir " + dataDir + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

#ifdef DROMAK_DEVELOPER_INSTALLERS
// Ten days at once stop at the week's seventh, the open command opens the screen, and the next launch
// reads the same week back.
TEST(CalendarBonusExecutable, AddingTenDaysStopsAtSevenAndTheWeekIsKeptForTheNextLaunch) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string folder =
      (fs::temp_directory_path() / (std::string("dromak_e2e_calendar_") + info->name() + "_" + std::to_string(::getpid())))
          .string();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto first = PipeInto(folder, "calendar_bonus_add_days 10\\ncalendar_bonus_open\\n");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("day 7 of 7")) << first.output;
  EXPECT_THAT(first.output, HasSubstr("[CalendarBonusCheats] Opening the calendar bonus")) << first.output;
  const auto second = PipeInto(folder, "calendar_bonus_add_days 0\\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("day 7 of 7")) << second.output;
  fs::remove_all(folder);
}
#endif

}  // namespace calendar_bonus_executable_tests
