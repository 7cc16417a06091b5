/*
 * Checks the text of the log lines that the tutorial step logger writes, word for word or in part.
 * The logger keeps its run in static state, so the fixture resets it before and after each test
 * and replaces its clock with a variable the tests move by hand. The tests follow a run from Begin
 * through Start to End, Skip, Done or ForceComplete. They check which tutorial and step ids the
 * later lines still carry, and when those ids are cleared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "ui/tutorial/TutorialStepLogger.h"

namespace tutorial_step_logger_tests {

class TutorialStepLoggerTest : public ::testing::Test {
 protected:
  TutorialStepLoggerTest() {
    TutorialStepLogger::Testing::Reset();
    // The lambda reads a member of this fixture but is handed to static state, so the logger must
    // not call it once the fixture is gone.
    TutorialStepLogger::Testing::SetClock([this] { return now; });
  }
  ~TutorialStepLoggerTest() override { TutorialStepLogger::Testing::Reset(); }

  static TutorialStepData Step() {
    TutorialStepData step;
    step.StepId = "s1";
    step.Action = ETutorialStepType::RollDice;
    step.Target = EPlaceHolder::RollDice;
    step.Payload = "6";
    step.IsKeyStep = true;
    return step;
  }

  double now = 100;
  engine::LogCapture log;
};

TEST_F(TutorialStepLoggerTest, AOneStepRunWritesItsFourLines) {
  const TutorialStepData step = Step();
  TutorialStepLogger::Begin("T", {step}, "s1");
  TutorialStepLogger::Start(&step, 1, 1);
  // A quarter second is exact in binary, so 100.25 - 100 gives exactly 250 ms.
  now += 0.25;
  TutorialStepLogger::End(true);
  TutorialStepLogger::Done("");
  EXPECT_EQ(log.Lines(engine::LogType::Log),
            (std::vector<std::string>{
                "[TutorialStep] BEGIN tutorial=T from=s1 steps=s1",
                "[TutorialStep] START tutorial=T index=1/1 id=s1 action=RollDice target=RollDice payload=6 "
                "highlight=False key=True ui=none open=none",
                "[TutorialStep] END tutorial=T id=s1 result=ok ms=250",
                "[TutorialStep] DONE tutorial=T",
            }));
  log.Clear();
  TutorialStepLogger::End(false);
  EXPECT_TRUE(log.ContainsPart("END tutorial= id= result=failed")) << "Done clears the run; " << log.Dump();
}

TEST_F(TutorialStepLoggerTest, DurationsRoundHalvesToEven) {
  // 1.2345 s is 1234.5 ms and goes down to the even 1234, while 1.2355 s is 1235.5 ms and goes up
  // to 1236. Rounding halves up would print 1235 for the first.
  for (const auto& [seconds, ms] : std::vector<std::pair<double, const char*>>{{1.2345, "1234"}, {1.2355, "1236"}}) {
    now = 0;  // exact binary start, so the half stays a half
    TutorialStepLogger::Start(nullptr, 1, 1);
    now = seconds;
    log.Clear();
    TutorialStepLogger::End(true);
    EXPECT_TRUE(log.ContainsPart(std::string("ms=") + ms)) << log.Dump();
  }
}

TEST_F(TutorialStepLoggerTest, SkipKeepsTheLastIdAndMissingStepsAndRectsReadAsNone) {
  const TutorialStepData step = Step();
  TutorialStepLogger::Begin("T", {step, std::nullopt, step}, "");
  EXPECT_TRUE(log.Contains("[TutorialStep] BEGIN tutorial=T from= steps=s1,null,s1"));
  TutorialStepLogger::Start(nullptr, 2, 3);
  EXPECT_TRUE(log.ContainsPart("id= action=none target=none payload= highlight=False key=False ui=none"));
  TutorialStepLogger::Start(&step, 1, 3);
  // The id argument is empty, so s1 in the line comes from the last Start.
  TutorialStepLogger::Skip("", "RollDice", "gone");
  EXPECT_TRUE(log.Contains("[TutorialStep] SKIP tutorial=T id=s1 target=RollDice reason=gone ui=none open=none"));
  TutorialStepLogger::Focus("RollDice", "", false, false, nullptr, true, false, "");
  EXPECT_TRUE(log.Contains("[TutorialStep] FOCUS tutorial=T id=s1 target=RollDice placeId= found=False "
                           "buttonActive=False rect=none highlight=True hasImage=False ui=none open=none"))
      << log.Dump();
  TutorialStepLogger::ForceComplete("");
  EXPECT_TRUE(log.Contains("[TutorialStep] FORCE_COMPLETE tutorial=T step=s1 ui=none open=none"));
  // The first call ended the run, so this one still writes its line but with empty ids.
  TutorialStepLogger::ForceComplete("");
  EXPECT_TRUE(log.Contains("[TutorialStep] FORCE_COMPLETE tutorial= step= ui=none open=none"));
}

}  // namespace tutorial_step_logger_tests
