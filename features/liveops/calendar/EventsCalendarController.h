#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "engine/DateTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/calendar/IEventsCalendarDataProvider.h"
#include "features/liveops/calendar/IEventsCalendarStorage.h"
#include "startup/foundation/Initializables.h"

// The calendar's schedule. At the first frame after start-up it settles the saved periods (gone from the
// table: dropped; condition lost or start moved ahead: cancelled; ended: completed), then starts the open
// periods whose condition holds and waits for the start of future ones and the end of started ones. Each
// period has at most one wait; waits re-read the game clock at least once a minute, so a clock correction
// moves them within a minute. Without a table nothing is scheduled and the saved ids stay.
class EventsCalendarController final : public IEventsCalendarController,
                                       public IInitializable,
                                       public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IEventsCalendarDataProvider, IEventsCalendarStorage, IUniversalConditionsController>;
  using Interfaces = engine::di::Implements<IEventsCalendarController, IInitializable, engine::IDisposable>;

  static engine::TimeSpan MaxWaitStep() { return engine::TimeSpan::FromMinutes(1); }

  EventsCalendarController(std::shared_ptr<IEventsCalendarDataProvider> dataProvider,
                           std::shared_ptr<IEventsCalendarStorage> storage,
                           std::shared_ptr<IUniversalConditionsController> conditions);
  ~EventsCalendarController() override;

  engine::Event<const std::string&>& OnEventStarted() override { return _onStarted; }
  engine::Event<const std::string&>& OnEventCompleted() override { return _onCompleted; }
  engine::Event<const std::string&>& OnEventCancelled() override { return _onCancelled; }
  std::vector<std::string> GetActiveEventIds() const override;
  bool IsEventConditionSatisfied(const EventCalendarData& data) const override;
  bool TryGetActiveEventData(const std::string& eventId, EventCalendarData& data) const override;
  engine::TimeSpan GetTimeUntilEventEnd(const std::string& eventId) const override;

  void Initialize() override;
  void Dispose() override;

  // Developer operations. StartEvent starts the event's first period that is infinite or open now,
  // without the condition or the minutes-left rule.
  void StartEvent(const std::string& eventId);
  void CompleteEvent(const std::string& eventId);
  void CancelEvent(const std::string& eventId);
  void RestartEvent(const std::string& eventId);

  // The number of periods with a pending wait.
  std::size_t PendingWaitCount() const { return _waits.size(); }

 private:
  static engine::Task<> StartupPass(EventsCalendarController* self, engine::CancellationToken token);
  static engine::Task<> WaitForEventStart(EventsCalendarController* self, EventCalendarData period,
                                          engine::CancellationToken token);
  static engine::Task<> WaitForPeriodEnd(EventsCalendarController* self, EventCalendarData period,
                                         engine::CancellationToken token);

  void ScheduleAllEvents(engine::DateTime now);
  void ActualizeStartedPeriods(engine::DateTime now);
  void ScheduleNewPeriods(engine::DateTime now);
  // True (with the log line) when too little of the period is left to start it.
  bool RefusedForMinutesLeft(const EventCalendarData& period, engine::DateTime now) const;
  void OnStartReached(const EventCalendarData& period);
  void ScheduleEventStart(const EventCalendarData& period);
  void SchedulePeriodEnd(const EventCalendarData& period, engine::DateTime now);
  void StartSchedule(const EventCalendarData& period);
  void CompleteStartedPeriod(const std::string& periodId);
  void CancelStartedPeriod(const std::string& periodId);
  void EndStartedPeriod(const std::string& periodId, engine::Event<const std::string&>& raised);
  engine::CancellationToken RegisterWait(const std::string& periodId);
  void CancelEventScheduling(const std::string& periodId);
  void CancelAllScheduledEvents();
  // The first started period id whose period is in the table with this event id; empty when none.
  std::string FindStartedPeriod(const std::string& eventId) const;

  std::shared_ptr<IEventsCalendarDataProvider> _dataProvider;
  std::shared_ptr<IEventsCalendarStorage> _storage;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  engine::Event<const std::string&> _onStarted;
  engine::Event<const std::string&> _onCompleted;
  engine::Event<const std::string&> _onCancelled;
  std::map<std::string, std::unique_ptr<engine::CancellationTokenSource>> _waits;
  std::unique_ptr<engine::CancellationTokenSource> _lifetime;
};
