/*
 * Checks the trace's line format, its on and off gate and what it remembers between calls: last
 * transition values, open screens, the latest input, the open modal and the district being
 * entered. Most tests turn the trace on, capture the log, make calls and compare whole lines, with
 * a virtual clock making the times exact. Both trace classes keep global state, so the fixture
 * resets them before and after each test. The list helpers are pure text functions and run without
 * that setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTracePlatform.h"
#include "core/qa/QaTraceValues.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"

namespace qa_trace_tests {

using engine::LogCapture;

// The trace on a virtual clock at 12.3 s, switched on as a build with the switch would switch it.
class QaTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two classes hold separate state, so each needs its own reset.
    QaTrace::Testing::Reset();
    QaTraceValues::Testing::Reset();
    engine::TimeSource::Set(clock_);
    clock_->Advance(engine::TimeSpan::FromMilliseconds(12300));
    QaTrace::Testing::AllowWithoutSwitch(true);
  }
  void TearDown() override {
    QaTrace::Testing::Reset();
    QaTraceValues::Testing::Reset();
    engine::TimeSource::ResetToReal();
  }
  void Advance(int milliseconds) { clock_->Advance(engine::TimeSpan::FromMilliseconds(milliseconds)); }
  // The local capture takes the line for switching on, so a capture opened afterwards starts
  // empty.
  std::vector<std::string> TraceOn() {
    LogCapture log;
    QaTrace::SetEnabled(true);
    return log.Lines();
  }

  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>();
};

TEST_F(QaTraceTest, SwitchWritesOneLinePerChangeAndGatesEveryWriter) {
  LogCapture log;
  QaTrace::Event("currency", "type=RUB");  // off: nothing
  QaTrace::SetEnabled(true);
  // Already on, so this is no change and writes no line.
  QaTrace::SetEnabled(true);
  QaTrace::Event("currency", "type=RUB");
  // Ui lines carry their own prefix, and an empty detail adds nothing after the time.
  QaTrace::Ui("ui", "");
  QaTrace::SetEnabled(false);
  QaTrace::Transition("raid:stage", "1");
  // While the trace is off a screen is not just unwritten but also kept out of the open stack, as
  // the last check shows.
  QaTrace::Screen("Shop", true);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[QA] trace t=12.3 state=on", "[QA] currency t=12.3 type=RUB",
                                                   "[QAUI] ui t=12.3", "[QA] trace t=12.3 state=off"}));
  EXPECT_TRUE(QaTrace::Testing::OpenScreens().empty());
}

TEST_F(QaTraceTest, WithoutTheSwitchTheTraceNeverTurnsOnAndTheStatusSaysSo) {
  QaTrace::Testing::AllowWithoutSwitch(false);
  QaTrace::SetEnabled(true);
  // In a build without the switch the request has no effect; with it, the trace turns on as asked.
  EXPECT_EQ(QaTrace::Enabled(), QaTrace::Compiled());
  if (!QaTrace::Compiled()) EXPECT_EQ(QaTrace::StatusLine(), "[QA] compiled=False enabled=False proto=2");
  else EXPECT_EQ(QaTrace::StatusLine(), "[QA] compiled=True enabled=True proto=2");
}

TEST_F(QaTraceTest, TransitionsWriteOnlyChangesAndForgetDropsThePreviousValue) {
  TraceOn();
  LogCapture log;
  QaTrace::Transition("raid:stage", "1");
  QaTrace::Transition("raid:stage", "1");
  QaTrace::Transition("raid:stage", "2", "src=fight");
  // An empty key is ignored.
  QaTrace::Transition("", "3");
  // A missing value is remembered as a value of its own: it prints as null, and the repeat below
  // counts as no change.
  QaTrace::Transition("hero", std::nullopt);
  QaTrace::Transition("hero", std::nullopt);
  // With the previous value gone, the same 2 is written again, now without a from field.
  QaTrace::Forget("raid:stage");
  QaTrace::Transition("raid:stage", "2");
  // Off keeps the remembered values: on again, the same value is no change.
  QaTrace::SetEnabled(false);
  QaTrace::SetEnabled(true);
  QaTrace::Transition("raid:stage", "2");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "[QA] transition t=12.3 key=raid:stage to=1",
                             "[QA] transition t=12.3 key=raid:stage from=1 to=2 src=fight",
                             "[QA] transition t=12.3 key=hero to=null",
                             "[QA] transition t=12.3 key=raid:stage to=2",
                             "[QA] trace t=12.3 state=off",
                             "[QA] trace t=12.3 state=on",
                         }));
}

TEST_F(QaTraceTest, ScreensListTheirStackAndTheInputThatCausedThem) {
  TraceOn();
  LogCapture log;
  // The tap is still named as the source 1000 ms later. The next screen, at 1100 ms, is marked
  // auto.
  QaTrace::NoteInput("tap", "Play");
  Advance(1000);
  QaTrace::Screen("Shop", true, "tab=main");
  Advance(100);
  // The stack shows the name up to the colon, while the name field keeps it whole.
  QaTrace::Screen("Gang:3", true);
  QaTrace::Screen("Shop", true);  // reopened: moves to the top, listed once
  QaTrace::NoteInput("back");
  // Closing names its cause in a by field where opening uses src, and the stack shows what remains
  // open.
  QaTrace::Screen("Shop", false);
  // A screen without a name writes no line and does not join the stack.
  QaTrace::Screen("", true);
  Advance(1100);
  QaTrace::Screen("Gang:3", false);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "[QA] screen t=13.3 name=Shop open=1 tab=main src=tap:Play stack=Shop",
                             "[QA] screen t=13.4 name=Gang:3 open=1 src=auto stack=Shop>Gang",
                             "[QA] screen t=13.4 name=Shop open=1 src=auto stack=Gang>Shop",
                             "[QA] screen t=13.4 name=Shop open=0 by=back stack=Gang",
                             "[QA] screen t=14.5 name=Gang:3 open=0 by=auto stack=-",
                         }));
}

TEST_F(QaTraceTest, TheStackShowsTheNewestSixAndHowManyItLeftOut) {
  TraceOn();
  // Opened before the capture starts, so the log holds just the line under test.
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) QaTrace::Screen(name, true);
  LogCapture log;
  // Eight screens are open, so the oldest two, A and B, become +2. This name has nothing before
  // its colon and is therefore shown whole.
  QaTrace::Screen(":H", true);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "[QA] screen t=12.3 name=:H open=1 src=auto stack=+2>C>D>E>F>G>:H");
}

// Fails for ordinary lines and for the error report as well, with different exception types.
void ThrowingWriter(const std::string& line) {
  if (line.find(" qa_error ") == std::string::npos) throw std::runtime_error("disk full");
  throw std::logic_error("the report fails too");
}

// Lets the plain function below reach a test's local vector. It must be set before that writer
// runs and is cleared before the vector goes away.
std::vector<std::string>* g_written = nullptr;
// Throws on each ordinary line and records the qa_error lines that follow.
void FailOnceWriter(const std::string& line) {
  if (line.find(" qa_error ") == std::string::npos) throw std::runtime_error("disk full");
  g_written->push_back(line);
}

TEST_F(QaTraceTest, AWriterErrorBecomesAQaErrorLineAndNeverReachesTheCaller) {
  TraceOn();
  std::vector<std::string> written;
  g_written = &written;
  QaTrace::Testing::SetWriter(&FailOnceWriter);
  // The error line names the writer and the exception's type without its namespace; the message
  // text is left out.
  EXPECT_NO_THROW(QaTrace::Transition("energy", "5"));
  EXPECT_NO_THROW(QaTrace::Screen("Shop", true));
  EXPECT_EQ(written, (std::vector<std::string>{"[QA] qa_error t=12.3 where=transition error=runtime_error",
                                               "[QA] qa_error t=12.3 where=screen error=runtime_error"}));
  QaTrace::Testing::SetWriter(&ThrowingWriter);
  // Even a failing report stays inside the trace. The value is new, so this is a change whether or
  // not the failed 5 was remembered.
  EXPECT_NO_THROW(QaTrace::Transition("energy", "6"));
  g_written = nullptr;
}

TEST_F(QaTraceTest, AControlCharacterInADetailNeverSplitsTheLine) {
  TraceOn();
  LogCapture log;
  // Each control character becomes one underscore, so one event stays one log line.
  QaTrace::Event("reward_granted", "id=a\nb\tc");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "[QA] reward_granted t=12.3 id=a_b_c");
}

TEST_F(QaTraceTest, DetailWritersRememberTheModalAndTheDistrictTheyBegan) {
  QaTraceValues::ModalClose("ok", 0);  // off: nothing, nothing remembered
  TraceOn();
  LogCapture log;
  QaTraceValues::ModalOpen("Big Prize", "queue", "full", 1);
  // The key comes from the open call before it. Closing forgets it, so the second close prints a
  // dash.
  QaTraceValues::ModalClose("ok", 0);
  QaTraceValues::ModalClose("ok", 0);
  QaTraceValues::DistrictBegin(2, 3, true, false);
  // Only the target is passed; the from value of 2 was remembered by the begin call.
  QaTraceValues::DistrictEnd(3);
  // The empty label is skipped, and the empty last argument adds no field.
  QaTraceValues::Spinner(true, {"load", "", "remote config"}, "");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "[QA] modal t=12.3 state=open key=Big_Prize mode=queue size=full queued=1",
                             "[QA] modal t=12.3 state=close key=Big_Prize result=ok queued=0",
                             "[QA] modal t=12.3 state=close key=- result=ok queued=0",
                             "[QA] district t=12.3 state=begin from=2 to=3 unlock=1 skip_anim=0",
                             "[QA] district t=12.3 state=end from=2 to=3",
                             "[QA] spinner t=12.3 open=1 labels=load,remote_config",
                         }));
}

TEST(QaTraceListTest, ListJoinsTheValuesThatAreThere) {
  const std::vector<std::string> some{"a b", "", "c"};
  const std::vector<std::string> empty{"", ""};
  EXPECT_EQ(QaTraceValues::List(nullptr), "-");
  EXPECT_EQ(QaTraceValues::List(empty), "-");
  EXPECT_EQ(QaTraceValues::List(some), "a_b,c");
  // Thirty values of four characters and 29 commas make 149, so the list is not shortened.
  EXPECT_EQ(QaTraceValues::List(std::vector<std::string>(30, "abcd")).size(), 30u * 5 - 1);
}

TEST(QaTracePlatformTest, JoinListsTheFirstValuesAndCountsTheRest) {
  const std::vector<std::string> values{"a b", "c", "", "d,e"};
  EXPECT_EQ(QaTracePlatform::Join(nullptr, 24), "-");
  EXPECT_EQ(QaTracePlatform::Join(std::vector<std::string>{"", ""}, 24), "-");
  // Empty values are not counted: after the first, two remain, not three.
  EXPECT_EQ(QaTracePlatform::Join(values, 1), "a_b,+2");
  // A comma inside a value becomes an underscore, because commas separate the values.
  EXPECT_EQ(QaTracePlatform::Join(values, 24), "a_b,c,d_e");
  // A limit of 0 gives the dash and no count of the rest.
  EXPECT_EQ(QaTracePlatform::Join(values, 0), "-");
}

TEST_F(QaTraceTest, AMissingVisualIsMarkedWithItsCleanedFields) {
  TraceOn();
  LogCapture log;
  // The space in the id becomes an underscore, and the empty reason is marked with a dash, so each
  // field keeps a value.
  QaTracePlatform::VisualMissing("shop", "icon", "Big Prize", "");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "[QA] visual_missing t=12.3 where=shop type=icon id=Big_Prize reason=-");
}

}  // namespace qa_trace_tests
