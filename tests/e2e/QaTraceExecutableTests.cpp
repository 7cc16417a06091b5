#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRuns.h"

namespace qa_trace_executable_tests {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

using executable_runs::PipeInto;

class QaTraceExecutable : public executable_runs::ScratchFolderTest {
 protected:
  QaTraceExecutable() : ScratchFolderTest("dromak_e2e_qa_") {}
};

// The status line says whether the build has the trace; "on" writes the switch line only where it does, and
// the UI listing writes nothing without it.
TEST_F(QaTraceExecutable, TheStatusLineTellsWhetherTheBuildCarriesTheTrace) {
  const auto run = PipeInto(folder, "qa_trace status\\nqa_trace on\\nqa_ui\\nqa_trace status\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
#if defined(DROMAK_QA_TRACE)
  EXPECT_THAT(run.output, HasSubstr("[QA] compiled=True enabled=False proto=2"));
  EXPECT_THAT(run.output, HasSubstr("[QA] trace t="));
  EXPECT_THAT(run.output, HasSubstr(" state=on"));
  EXPECT_THAT(run.output, HasSubstr("[QA] compiled=True enabled=True proto=2"));
#else
  EXPECT_THAT(run.output, HasSubstr("[QA] compiled=False enabled=False proto=2"));
  EXPECT_THAT(run.output, Not(HasSubstr("[QA] compiled=False enabled=True")));
  EXPECT_THAT(run.output, Not(HasSubstr("[QA] trace t=")));
  EXPECT_THAT(run.output, Not(HasSubstr("[QAUI]")));
#endif
}

#ifdef DROMAK_DEVELOPER_INSTALLERS
// The quest list a run prints for "q_list": the heading and the ids after it.
std::string QuestList(const std::string& output) {
  const auto heading = output.find("Список доступных квестов:");
  if (heading == std::string::npos) return {};
  std::string list;
  std::size_t line = output.find('\n', heading);
  while (line != std::string::npos) {
    const std::size_t next = output.find('\n', line + 1);
    const std::string text = output.substr(line + 1, next == std::string::npos ? std::string::npos : next - line - 1);
    if (text.empty() || text.find(' ') != std::string::npos || text.find('[') != std::string::npos) break;
    list += text + ",";
    line = next;
  }
  return list;
}

// The validation run plays every quest through and reports its counts; the quests are saved as they were
// before it, so the next start lists the same ones.
TEST_F(QaTraceExecutable, TheQuestValidationRunPlaysEveryQuestAndLeavesTheSavesAsTheyWere) {
  const auto first = PipeInto(folder, "q_list\\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string before = QuestList(first.output);
  ASSERT_FALSE(before.empty()) << first.output;
  // Not awaited by the console: the run is given frames of its own to end in.
  const auto run = executable_runs::RunDromak("--headless --data-dir " + folder + " --frames 1500", "q_check_all\\n",
                                              {}, 120);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Quest Q_0_01 completed successfully"));
  // The console's log shows the summary without its colour tag.
  EXPECT_THAT(run.output, ContainsRegex("Quests started: [1-9][0-9]*, completed: [1-9][0-9]*, total: [1-9]"));
  const auto after = PipeInto(folder, "q_list\\n");
  ASSERT_EQ(after.exitCode, 0) << after.output;
  EXPECT_EQ(QuestList(after.output), before);
}
#endif

}  // namespace qa_trace_executable_tests
