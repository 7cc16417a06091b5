#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExecutableRuns.h"

namespace piped_analytics_executable_tests {

using ::testing::HasSubstr;

#ifdef DROMAK_DEVELOPER_INSTALLERS
class PipedAnalyticsExecutable : public executable_runs::ScratchFolderTest {
 protected:
  PipedAnalyticsExecutable() : ScratchFolderTest("dromak_e2e_analytics_") {}

  // "sdk.op" of every line the SDKs journaled.
  std::vector<std::string> JournalOps() const {
    std::ifstream in(folder + "/analytics.jsonl");
    std::vector<std::string> ops;
    for (std::string text; std::getline(in, text);) {
      const auto line = nlohmann::json::parse(text, nullptr, false);
      if (!line.is_discarded()) ops.push_back(line.value("sdk", "") + "." + line.value("op", ""));
    }
    return ops;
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
      "ui_press Skip\\nui_press Skip\\nui_press Skip\\nui_press Skip\\nui_press Confirm\\nui_press Agree\\n"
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
#endif

}  // namespace piped_analytics_executable_tests
