#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ExecutableRuns.h"

namespace calendar_bonus_executable_tests {

using ::testing::HasSubstr;

using executable_runs::PipeInto;

#ifdef DROMAK_DEVELOPER_INSTALLERS
// Ten days at once stop at the week's seventh, the open command opens the screen, and the next launch
// reads the same week back.
class CalendarBonusExecutable : public executable_runs::ScratchFolderTest {
 protected:
  CalendarBonusExecutable() : ScratchFolderTest("dromak_e2e_calendar_") {}
};

TEST_F(CalendarBonusExecutable, AddingTenDaysStopsAtSevenAndTheWeekIsKeptForTheNextLaunch) {
  const auto first = PipeInto(folder, "calendar_bonus_add_days 10\\ncalendar_bonus_open\\n");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("day 7 of 7")) << first.output;
  EXPECT_THAT(first.output, HasSubstr("[CalendarBonusCheats] Opening the calendar bonus")) << first.output;
  const auto second = PipeInto(folder, "calendar_bonus_add_days 0\\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("day 7 of 7")) << second.output;
}
#endif

}  // namespace calendar_bonus_executable_tests
