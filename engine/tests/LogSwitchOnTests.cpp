// Built as a QA build would be: the switch-only calls must be there and run.
#define DROMAK_QA_TRACE 1
#define DROMAK_MEMORY_DIAG 1

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/LogCapture.h"

namespace log_switch_on_tests {

TEST(LogSwitchTest, SwitchOnlyCallsRunWhenTheirSwitchIsDefined) {
  static_assert(engine::kQaTraceCompiled && engine::kMemoryDiagCompiled);
  engine::LogCapture capture;
  int evaluations = 0;
  QA_TRACE(engine::Log::Info("[QA] screen " + std::to_string(++evaluations)));
  MEMORY_DIAG(engine::Log::Info("[BOOTSEQ] a"), engine::Log::Info("[BOOTSEQ] b"));
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[QA] screen 1", "[BOOTSEQ] a", "[BOOTSEQ] b"}));
}

}  // namespace log_switch_on_tests
