/*
 * Boots the game once in a scratch folder, pipes in the clock commands together and searches the
 * whole output for their replies. The searches ignore position, so they do not prove the order of
 * the lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ExecutableRuns.h"

namespace server_time_executable_tests {

using ::testing::HasSubstr;


// The five server time commands typed into the booted game, which has no meta
// server to reach.
class ServerTimeExecutable : public executable_runs::ScratchFolderTest {
 protected:
  ServerTimeExecutable() : ScratchFolderTest("dromak_e2e_server_time_") {}
};

TEST_F(ServerTimeExecutable, TheServerTimeCommandsReportSwitchAndCheckTheClock) {
  const auto run = executable_runs::PipeInto(folder,
                                             "server_time_status\\nserver_time_off\\nserver_time_on\\nserver_"
                                             "time_check\\nserver_time_sync\\n");
  const std::string& output = run.output;
  EXPECT_EQ(run.exitCode, 0) << output;
  // An override of "-" leaves the decision to the settings; once set, it wins: settings=True with
  // override=False gives enabled=False.
  EXPECT_THAT(output, HasSubstr("[ServerClock] state=Unverified enabled=True "
                                "(settings=True, override=-)"));
  EXPECT_THAT(output, HasSubstr("[ServerClock] stopped"));
  EXPECT_THAT(output, HasSubstr("enabled=False (settings=True, override=False)"));
  EXPECT_THAT(output, HasSubstr("enabled=True (settings=True, override=True)"));
  // A failed check is an expected reply here, and the exit code must still be 0.
  EXPECT_THAT(output, HasSubstr("[ServerClock] check: status=Failed http=0 "));
}

}  // namespace server_time_executable_tests
