#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "ExecutableRuns.h"

namespace developer_commands_executable_tests {

using ::testing::HasSubstr;
using executable_runs::PipeInto;
using executable_runs::ReadSave;

class DeveloperCommandsExecutable : public executable_runs::ScratchFolderTest {
 protected:
  DeveloperCommandsExecutable() : ScratchFolderTest("dromak_e2e_dev_commands_") {}

  long long Balance(const char* type) const {
    const nlohmann::json economy = ReadSave(folder, "EconomyModel");
    if (!economy.is_object()) return -1;
    return economy["Currencies"]["dict"].value(type, nlohmann::json::object()).value("amount", 0LL);
  }
  long long Stat(const char* key) const {
    const nlohmann::json stats = ReadSave(folder, "PlayerStatsModel");
    if (!stats.is_object()) return -1;
    for (const auto& pair : stats["Stats"])
      if (pair.value("Key", "") == key) return pair.value("Value", 0LL);
    return 0;
  }
};

// The console's balance and experience commands write the saves the next run reads, and a clock jump is
// seen by the play-time statistics.
TEST_F(DeveloperCommandsExecutable, PipedBalanceExperienceAndClockCommandsReachTheSaves) {
  const auto first = PipeInto(folder, "time_get_utc\\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("Текущее время: "));
  const long long roubles = Balance("RUB");
  const long long experience = Stat("Experience");
  ASSERT_GE(roubles, 0) << first.output;

  const auto second = PipeInto(folder, "currency_add RUB 5000\\nexp_add 40\\ntime_add 25 0 0\\n");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(Balance("RUB"), roubles + 5000) << second.output;
  EXPECT_EQ(Stat("Experience"), experience + 40) << second.output;
  EXPECT_THAT(second.output, HasSubstr("Текущее время: "));
  EXPECT_GE(Stat("TotalTimeInGameSeconds"), 25 * 3600) << "the session ends 25 h on";
}

// The offline bonus's saved views, -1 when the save or the record is missing.
long long OfflineBonusViews(const std::string& folder, const char* field) {
  const nlohmann::json ads = ReadSave(folder, "AdRewardsModel");
  if (!ads.is_object() || !ads.contains("AdPermissions") || !ads["AdPermissions"].contains("OfflineBonus"))
    return -1;
  return ads["AdPermissions"]["OfflineBonus"].value(field, -1LL);
}

// Piped budget commands reach the saved rewarded-ad record: the offline bonus's views are taken away and the
// reset gives back its two; a bad state of the calendar notice is the console's error line and the run goes
// on.
TEST_F(DeveloperCommandsExecutable, PipedAdBudgetCommandsReachTheSaveAndABadCommandIsOnlyAnErrorLine) {
  const auto first = PipeInto(folder, "time_get_utc\\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(OfflineBonusViews(folder, "CountLeft"), 2) << first.output;

  const auto second = PipeInto(folder, "ad_av OfflineBonus 0\\nad_w OfflineBonus 4\\nec_emit x paused\\n");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(OfflineBonusViews(folder, "CountLeft"), 0) << second.output;
  EXPECT_EQ(OfflineBonusViews(folder, "CountShowed"), 4) << second.output;
  EXPECT_THAT(second.output, HasSubstr("state: started|completed|cancelled, got paused"));

  const auto third = PipeInto(folder, "ad_cl OfflineBonus\\nucond_id no_such_condition\\n");
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(OfflineBonusViews(folder, "CountLeft"), 2) << third.output;
  EXPECT_EQ(OfflineBonusViews(folder, "CountShowed"), 0) << third.output;
  EXPECT_THAT(third.output, HasSubstr("Universal Condition no_such_condition is FALSE"))
      << "the standard output shows the line without its bold marks";
}

}  // namespace developer_commands_executable_tests
