#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "goals/GoalsEventControllers.h"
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
  const std::vector<Step> steps = {
      {status("Q_1", "unlock"), true},   {status("Q_1", "unlock"), false}, {status("Q_1", "complete"), true},
      {status("Q_2", "complete"), true}, {status("Q_1", "complete"), true}, {status("Q_1", "complete"), false},
  };
  std::size_t expected = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    quests.OnQuestStatusChanged(steps[i].record);
    expected += steps[i].sent ? 1 : 0;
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
  EXPECT_EQ(dispatcher->events,
            (Lines(2, "QuestsDaily LevelProfile=0 MapNum=0 LapNum=0 Subscription= MechanicDetail=Quest ObjectName=D_4 "
                      "Status=complete Action=claim")));
}

}  // namespace goals_event_controllers_tests
