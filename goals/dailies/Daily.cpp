/*
 * Ties a task to its goal's tracker: Init builds the tracker and sends its progress to the daily
 * manager, and the other methods accept that no tracker was made.
 */
#include "goals/DailyInfoData.h"

#include <utility>

#include "goals/dailies/DailyManager.h"

void Daily::Init(DailyInfoData definition) {
  info = std::move(definition);
  goalEvent = EventTracker::CreateEventTracker(info.Goal.type);
  if (!goalEvent) return;
  goalEvent->Init(info.Goal, [this](EventTracker&) {
    if (DailyManager* manager = DailyManager::Inst()) manager->OnDailyUpdated(*this);
  });
}

void Daily::Activate() {
  if (state == EDailyState::Claimed || !goalEvent) return;
  // Reads the state before it changes: a new or completed task passes true, one already Active
  // passes false.
  goalEvent->Activate(state == EDailyState::None || state == EDailyState::Completed);
  if (state != EDailyState::Completed) state = EDailyState::Active;
}

void Daily::Deactivate() {
  if (goalEvent) goalEvent->Deactivate();
}

void Daily::SetGoal(std::shared_ptr<EventTrackerData> data) {
  if (goalEvent) goalEvent->SetData(std::move(data));
}

std::shared_ptr<EventTrackerData> Daily::GetGoal() const { return goalEvent ? goalEvent->GetData() : nullptr; }
