/*
 * Reads and changes the saved model behind the storage interface. Changes go through Edit, which
 * makes sure a model exists, and are then announced with InvokeOnChange, while Read never creates
 * one.
 */
#include "goals/dailies/DailyStorage.h"

#include <utility>

#include "goals/DailyInfoData.h"

const DailyModel& DailyStorage::Read() const {
  // One shared, unchanging default stands in for a missing model, so getters can return references
  // into it.
  static const DailyModel empty;
  return Model ? *Model : empty;
}

DailyModel& DailyStorage::Edit() {
  if (!Model) Model = std::make_shared<DailyModel>();
  return *Model;
}

void DailyStorage::SetDailiesData(std::vector<DailyData> list) {
  // The change comes before the notification, so a listener already sees the new list; the other
  // setters keep this order.
  Edit().DailiesData = std::move(list);
  InvokeOnChange();
}

void DailyStorage::SetWeekliesData(std::vector<DailyData> list) {
  Edit().WeekliesData = std::move(list);
  InvokeOnChange();
}

void DailyStorage::SetSeasonalsData(std::vector<DailyData> list) {
  Edit().SeasonalsData = std::move(list);
  InvokeOnChange();
}

void DailyStorage::SetLastResetTime(engine::DateTime time) {
  Edit().LastResetTime = time;
  InvokeOnChange();
}

void DailyStorage::SetLastWeeklyResetTime(engine::DateTime time) {
  Edit().LastWeeklyResetTime = time;
  InvokeOnChange();
}

void DailyStorage::SetCurrentEventId(std::string eventId) {
  Edit().CurrentEventId = std::move(eventId);
  InvokeOnChange();
}

void DailyStorage::UpdateDailyData(const Daily& daily) { Update(Edit().DailiesData, daily); }

void DailyStorage::UpdateWeeklyData(const Daily& daily) { Update(Edit().WeekliesData, daily); }

void DailyStorage::Update(std::vector<DailyData>& list, const Daily& daily) {
  for (DailyData& entry : list) {
    // Entries are matched by id, and only the first match is updated. An unknown id changes
    // nothing and raises no notification; CarriedOver is left alone.
    if (entry.DailyID != daily.info.DailyID) continue;
    entry.GoalData = daily.GetGoal();
    entry.State = daily.state;
    entry.DailyType = daily.info.DailyType;
    InvokeOnChange();
    return;
  }
}
