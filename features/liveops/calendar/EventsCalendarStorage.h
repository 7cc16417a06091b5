/*
 * Joins the calendar's storage interface to the player-data base class, which holds the model and
 * carries change notices. Callers work with period ids alone and do not handle the model.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/calendar/EventsCalendarModel.h"
#include "features/liveops/calendar/IEventsCalendarStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the started period ids; every change queues a save.
class EventsCalendarStorage final : public AbstractPlayerDataStorage<EventsCalendarModel>, public IEventsCalendarStorage {
 public:
  using Interfaces = engine::di::Implements<IEventsCalendarStorage, IPlayerDataStorage, engine::IDisposable>;

  const std::vector<std::string>& GetAllStartedPeriodIds() const override;
  bool IsPeriodStarted(const std::string& periodId) const override;
  bool AddStartedPeriod(const std::string& periodId) override;
  bool RemoveStartedPeriod(const std::string& periodId) override;

 private:
  // Used on the adding path only; it creates an empty model when there is none, so the returned
  // reference is usable at once.
  EventsCalendarModel& Ensure();
};
