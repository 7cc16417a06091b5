/*
 * Drives three event controllers that turn game notifications into analytics lines, with a
 * recording dispatcher in place of the real one and a load state built with true. Quest records
 * lose immediate repeats, daily records are passed on every time, and tutorial steps flow only
 * between Initialize and Dispose. The expected lines begin with the common fields, which come from
 * the scope object that each test opens first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "goals/GoalsEventControllers.h"
#include "ui/tutorial/ITutorialController.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace goals_event_controllers_tests {

using Lines = std::vector<std::string>;

TEST(QuestsEventControllerTest, OnlyABackToBackRepeatOfAQuestsStatusIsDropped) {
  testing_support::AnalyticsCommonDataScope scope;
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  QuestsEventController quests(dispatcher, std::make_shared<testing_support::SwitchableGameLoadState>(true));
  const auto status = [](const char* quest, const char* state) {
    return Analytics::Data::QuestsAreaDetails{EMechanicDetail::Quest, quest, state};
  };
  struct Step {
    Analytics::Data::QuestsAreaDetails record;
    bool sent;
  };
  // Only the record sent last matters. Q_1 complete goes out again in the fifth step because Q_2
  // complete came between, and the sixth equals the fifth and is dropped, so four of the six steps
  // produce an event.
  const std::vector<Step> steps = {
      {status("Q_1", "unlock"), true},   {status("Q_1", "unlock"), false}, {status("Q_1", "complete"), true},
      {status("Q_2", "complete"), true}, {status("Q_1", "complete"), true}, {status("Q_1", "complete"), false},
  };
  std::size_t expected = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    quests.OnQuestStatusChanged(steps[i].record);
    expected += steps[i].sent ? 1 : 0;
    // The running total is checked after every step, so a wrongly dropped record cannot be hidden
    // by a wrongly sent one later.
    EXPECT_EQ(dispatcher->events.size(), expected) << "step " << i;
  }
  EXPECT_EQ(dispatcher->events.front(),
            "QuestsArea LevelProfile=0 MapNum=0 LapNum=0 Subscription= MechanicDetail=Quest ObjectName=Q_1 Status=unlock");
}

TEST(DailyEventControllerTest, EveryTaskChangeIsSentWithItsAction) {
  testing_support::AnalyticsCommonDataScope scope;
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  DailyEventController dailies(dispatcher, std::make_shared<testing_support::SwitchableGameLoadState>(true));
  const Analytics::Data::DailyDetails claimed{EMechanicDetail::Quest, "D_4", "complete", "claim"};
  dailies.OnDailyDetailsChanged(claimed);
  dailies.OnDailyDetailsChanged(claimed);
  // Two identical lines are expected: unlike quest statuses, an equal daily record is not filtered
  // out.
  EXPECT_EQ(dispatcher->events,
            (Lines(2, "QuestsDaily LevelProfile=0 MapNum=0 LapNum=0 Subscription= MechanicDetail=Quest ObjectName=D_4 "
                      "Status=complete Action=claim")));
}

class SteppingTutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return true; }
  // Hands out the address of a member, so the fake has to outlive whoever subscribes through it.
  engine::Event<const Analytics::Data::TutorialDetails&>* StepChanged() override { return &stepChanged; }
  engine::Event<const Analytics::Data::TutorialDetails&> stepChanged;
};

// The runner is asked for when the game is ready, each step goes out after the common block (a missing text
// as null), and nothing after disposal; without a runner the controller says so once and sends nothing.
TEST(TutorialEventControllerTest, StepsGoOutWithTheCommonBlockUntilDisposedAndNoRunnerLeavesItIdle) {
  testing_support::AnalyticsCommonDataScope scope;
  scope.common->data.PlayerLevel = 4;
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  const auto tutorial = std::make_shared<SteppingTutorial>();
  int asked = 0;
  // The runner comes from a callback instead of a ready pointer. It captures asked and tutorial by
  // reference, so both are declared before the controller.
  TutorialEventController steps(dispatcher, TutorialEventController::Tutorial([&] {
                                  ++asked;
                                  return engine::di::Optional<ITutorialController>(tutorial);
                                }),
                                std::make_shared<testing_support::SwitchableGameLoadState>(true));
  EXPECT_EQ(asked, 0) << "not asked for before the controller starts";
  steps.Initialize();
  tutorial->stepChanged.Raise({"Tutorial_Entry", "Step_2"});
  tutorial->stepChanged.Raise({"Tutorial_Entry", std::nullopt});
  steps.Dispose();
  tutorial->stepChanged.Raise({"Tutorial_Entry", "Step_3"});
  // Step_3 was raised after Dispose and is missing here. The extra parentheses keep the commas of
  // the braced list from splitting the macro's arguments.
  EXPECT_EQ(dispatcher->events,
            (Lines{"Tutorial LevelProfile=4 MapNum=0 LapNum=0 Subscription= TutorialName=Tutorial_Entry TutorialStep=Step_2",
                   "Tutorial LevelProfile=4 MapNum=0 LapNum=0 Subscription= TutorialName=Tutorial_Entry TutorialStep=null"}));

  engine::LogCapture log;
  TutorialEventController idle(
      dispatcher, TutorialEventController::Tutorial([] { return engine::di::Optional<ITutorialController>(); }),
      std::make_shared<testing_support::SwitchableGameLoadState>(true));
  idle.Initialize();
  idle.Dispose();
  // The count is taken after both Initialize and Dispose, so neither may add a second line.
  EXPECT_EQ(log.Count("[TutorialEventController] No tutorial runner: tutorial steps are not reported."), 1u) << log.Dump();
}

}  // namespace goals_event_controllers_tests
