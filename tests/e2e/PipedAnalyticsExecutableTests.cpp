#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExecutableRuns.h"
#include "tests/support/AnalyticsJournal.h"

namespace piped_analytics_executable_tests {

using ::testing::HasSubstr;

#ifdef DROMAK_DEVELOPER_INSTALLERS
class PipedAnalyticsExecutable : public executable_runs::ScratchFolderTest {
 protected:
  PipedAnalyticsExecutable() : ScratchFolderTest("dromak_e2e_analytics_") {}

  // "sdk.op" of every line the SDKs journaled.
  std::vector<std::string> JournalOps() const {
    std::vector<std::string> ops;
    for (const nlohmann::json& line : testing_support::AnalyticsJournalLines(folder))
      ops.push_back(testing_support::JournalOp(line));
    return ops;
  }
  // The names of the events the cloud analytics journaled, each with its "Status" when it has one.
  std::vector<std::string> CloudEvents() const {
    return testing_support::CloudEventNamesWithStatus(folder);
  }
  static std::size_t IndexOf(const std::vector<std::string>& ops, const std::string& op) {
    for (std::size_t i = 0; i < ops.size(); ++i)
      if (ops[i] == op) return i;
    return ops.size();
  }
};

// The hero chosen and the consent agreed, the SDKs start in their order and write to the journal; payment
// analytics starts off and the console switches it on.
TEST_F(PipedAnalyticsExecutable, TheAgreedConsentStartsTheSdksAndThePaymentAnalyticsSwitchAnswers) {
  const auto run = executable_runs::RunDromak(
      "--headless --data-dir " + folder,
      "ui_press Confirm\\nui_press Agree\\nui_press Skip\\nui_press Skip\\nui_press Skip\\nui_press Skip\\n"
      "p_analytics_status\\np_analytics_on\\np_analytics_status\\n",
      {}, 100);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::size_t off = run.output.find("[AnalyticsCheats]: Аналитика платежей: выключена");
  const std::size_t on = run.output.find("[AnalyticsCheats]: Аналитика платежей включена");
  const std::size_t status = run.output.find("[AnalyticsCheats]: Аналитика платежей: включена");
  ASSERT_NE(off, std::string::npos) << run.output;
  ASSERT_NE(on, std::string::npos) << run.output;
  ASSERT_NE(status, std::string::npos) << run.output;
  EXPECT_LT(off, on);
  EXPECT_LT(on, status);

  const auto ops = JournalOps();
  const std::size_t cloud = IndexOf(ops, "cloud.user_property");
  const std::size_t first = IndexOf(ops, "attribution1.start");
  const std::size_t second = IndexOf(ops, "attribution2.init");
  ASSERT_LT(second, ops.size()) << testing::PrintToString(ops) << run.output;
  EXPECT_LT(cloud, first);
  EXPECT_LT(first, second);
  // Without vendor keys in the build settings the two analytics SDKs refuse to start.
  EXPECT_EQ(IndexOf(ops, "metrics.activate"), ops.size());
  EXPECT_EQ(IndexOf(ops, "gamestats.initialize"), ops.size());
  EXPECT_THAT(run.output, HasSubstr("[GameStatsStateController]: Game key or secret key is not set for platform "));
}

// The first open journals the configuration and content loads once, then the session; a walk and a district
// change journal the district's finish, its statistics and the board's summed roubles; the next run journals
// no first-open loads.
TEST_F(PipedAnalyticsExecutable, TheFirstOpenLoadsTheSessionAndADistrictChangeAreJournaled) {
  const auto first = executable_runs::RunDromak(
      "--headless --data-dir " + folder,
      "ui_press Confirm\\nui_press Agree\\nui_press Skip\\nui_press Skip\\nui_press Skip\\nui_press Skip\\n"
      "map_goto T1_01\\nmap_change 1\\n",
      {}, 100);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  const auto events = CloudEvents();
  for (const char* name : {"StartLoadConfig", "LoadConfig", "LoadBundle", "StatsSessionStart", "Map FinishThisMap",
                           "StatsArea"})
    EXPECT_EQ(std::count(events.begin(), events.end(), name), 1) << name << testing::PrintToString(events) << first.output;
  EXPECT_LT(IndexOf(events, "StartLoadConfig"), IndexOf(events, "LoadConfig"));
  EXPECT_LT(IndexOf(events, "LoadConfig"), IndexOf(events, "LoadBundle"));
  EXPECT_LT(IndexOf(events, "Map FinishThisMap"), events.size());

  const auto second = executable_runs::RunDromak("--headless --data-dir " + folder, "", {}, 100);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  const auto later = CloudEvents();
  EXPECT_EQ(std::count(later.begin(), later.end(), "StartLoadConfig"), 1) << "the first-open loads go out once";
  EXPECT_EQ(std::count(later.begin(), later.end(), "LoadBundle"), 1) << testing::PrintToString(later);
}
#endif

}  // namespace piped_analytics_executable_tests
