/*
 * Keeps the list of started periods inside a model that may not exist yet. Queries treat a null
 * model as an empty list and leave it null, while adding creates it through Ensure.
 */
#include "features/liveops/calendar/EventsCalendarStorage.h"

#include <algorithm>
#include <memory>

EventsCalendarModel& EventsCalendarStorage::Ensure() {
  if (!Model) Model = std::make_shared<EventsCalendarModel>();
  return *Model;
}

const std::vector<std::string>& EventsCalendarStorage::GetAllStartedPeriodIds() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<std::string> none;
  return Model ? Model->StartedPeriodIds : none;
}

bool EventsCalendarStorage::IsPeriodStarted(const std::string& periodId) const {
  if (!Model) return false;
  const auto& ids = Model->StartedPeriodIds;
  return std::find(ids.begin(), ids.end(), periodId) != ids.end();
}

bool EventsCalendarStorage::AddStartedPeriod(const std::string& periodId) {
  // This test keeps the list free of duplicates, and a repeated add triggers no change notice.
  if (IsPeriodStarted(periodId)) return false;
  Ensure().StartedPeriodIds.push_back(periodId);
  InvokeOnChange();
  return true;
}

bool EventsCalendarStorage::RemoveStartedPeriod(const std::string& periodId) {
  if (!Model) return false;
  auto& ids = Model->StartedPeriodIds;
  const auto found = std::find(ids.begin(), ids.end(), periodId);
  if (found == ids.end()) return false;
  ids.erase(found);
  // Raised after the erase, so listeners see the shortened list.
  InvokeOnChange();
  return true;
}
