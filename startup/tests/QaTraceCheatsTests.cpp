/*
 * Runs the QA console commands and checks what they do to the trace, the popup and the log.
 * Constructing QaTraceCheats registers the commands on the console it is given, so it comes before
 * any Execute(). The trace's state is process-wide, hence the fixture's reset before and after a
 * test.
 */
#include "startup/QaTraceCheats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/console/ConsoleOverlay.h"
#include "startup/foundation/GameConfigSO.h"

namespace qa_trace_cheats_tests {

std::shared_ptr<GameConfigSO> ConfigOf(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

class QaTraceCheatsTest : public ::testing::Test {
 protected:
  void SetUp() override { QaTrace::Testing::Reset(); }
  void TearDown() override { QaTrace::Testing::Reset(); }
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST_F(QaTraceCheatsTest, AnyModeButOnAndOffLogsTheStatusLine) {
  QaTraceCheats cheats(console, nullptr);
  engine::LogCapture log;
  // Run while the trace is still off, so this line must say enabled=False. "what" comes after
  // "on", so its status line shows the state "on" left behind.
  ASSERT_TRUE(console->Execute("qa_trace status").ok);
  ASSERT_TRUE(console->Execute("qa_trace on").ok);
  ASSERT_TRUE(console->Execute("qa_trace what").ok);
  const std::string compiled = QaTrace::Compiled() ? "True" : "False";
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[QA] compiled=" + compiled + " enabled=False proto=2")) << log.Dump();
  // "on" switches the trace only where the build has it.
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[QA] compiled=" + compiled + " enabled=" + compiled + " proto=2"));
  EXPECT_EQ(QaTrace::Enabled(), QaTrace::Compiled());
}

TEST_F(QaTraceCheatsTest, TheConsolePopupIsOnForOnOrOneAndOffForAnythingElse) {
  engine::console::ConsoleOverlay overlay{console};
  QaTraceCheats cheats(console, nullptr);
  const struct {
    const char* state;
    bool on;
  } cases[] = {{"1", true}, {"yes", false}, {"on", true}, {"off", false}, {"1", true}, {"0", false}};
  // One overlay lives through the table and the expected values alternate, so each command after
  // the first has to change the state and cannot pass by leaving it alone.
  for (const auto& c : cases) {
    ASSERT_TRUE(console->Execute(std::string("qa_console_popup ") + c.state).ok) << c.state;
    EXPECT_EQ(overlay.counterPopup, c.on) << c.state;
  }
}

TEST_F(QaTraceCheatsTest, WithoutAConsoleWindowThePopupCommandDoesNothing) {
  QaTraceCheats cheats(console, nullptr);
  engine::LogCapture log;
  EXPECT_TRUE(console->Execute("qa_console_popup on").ok);
  // The command still succeeds; the missing window must not be reported as an error.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(QaTraceCheatsTest, TheSavesAreSharedOnlyInADevOrStageBuild) {
  const struct {
    std::shared_ptr<GameConfigSO> config;
    bool registered;
  } cases[] = {
      {nullptr, false},
      {ConfigOf(EBuildEnvironment::Prod), false},
      {ConfigOf(EBuildEnvironment::Stage), true},
  };
  for (const auto& c : cases) {
    // A console of its own for each case, so a command registered by an earlier case cannot make
    // this one succeed.
    auto own = std::make_shared<engine::console::DebugConsole>();
    QaTraceCheats cheats(own, c.config);
    EXPECT_EQ(own->Execute("qa_save_share").ok, c.registered);
    // The listings are there in every build, and do nothing without the trace.
    EXPECT_TRUE(own->Execute("qa_ui").ok);
    EXPECT_TRUE(own->Execute("qa_ui_find Play").ok);
  }
}

}  // namespace qa_trace_cheats_tests
