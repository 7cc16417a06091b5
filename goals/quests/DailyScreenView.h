#pragma once

#include "engine/task/TaskFwd.h"
#include "goals/quests/QuestScreenView.h"
#include "goals/quests/ScreenWithRewardsData.h"

// The details window of one daily, weekly or seasonal task: the quest window with the task's picture from
// the daily images database, shown untinted.
class DailyScreenView : public QuestScreenView {
 protected:
  engine::Task<> SetImage(ScreenWithRewardsData data) override;
  // Marks the shown task completed for testers, then shows the window again with its new progress.
  void DevCompleteItem() override;
};
