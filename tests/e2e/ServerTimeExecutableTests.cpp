#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace server_time_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The headless game with `input` piped in, capped at a minute.
std::string PipeInto(const std::string& dataDir, const std::string& input, int& exitCode) {
  std::string output;
  const std::string command = "printf '" + input + "' | timeout 60 " + DROMAK_EXECUTABLE +
                              " --headless --data-dir " + dataDir + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = ::pclose(pipe);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// The five server time commands typed into the booted game, which has no meta
// server to reach.
TEST(ServerTimeExecutable, TheServerTimeCommandsReportSwitchAndCheckTheClock) {
  const std::string folder =
      (fs::temp_directory_path() / ("dromak_e2e_server_time_" + std::to_string(::getpid()))).string();
  fs::remove_all(folder);
  fs::create_directories(folder);
  int exitCode = -1;
  const std::string output = PipeInto(folder,
                                      "server_time_status\\nserver_time_off\\nserver_time_on\\nserver_"
                                      "time_check\\nserver_time_sync\\n",
                                      exitCode);
  fs::remove_all(folder);
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_THAT(output, HasSubstr("[ServerClock] state=Unverified enabled=True "
                                "(settings=True, override=-)"));
  EXPECT_THAT(output, HasSubstr("[ServerClock] stopped"));
  EXPECT_THAT(output, HasSubstr("enabled=False (settings=True, override=False)"));
  EXPECT_THAT(output, HasSubstr("enabled=True (settings=True, override=True)"));
  EXPECT_THAT(output, HasSubstr("[ServerClock] check: status=Failed http=0 "));
}

}  // namespace server_time_executable_tests
