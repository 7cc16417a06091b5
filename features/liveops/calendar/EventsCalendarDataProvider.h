#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/di/Deps.h"
#include "features/liveops/calendar/IEventsCalendarDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the EventsCalendar table in the configuration phase. Rows without a period or event id,
// duplicate period ids and periods that overlap an earlier period of their event (touching counts) are
// skipped with a warning; a date that is no ISO 8601 text counts as absent.
class EventsCalendarDataProvider final : public IEventsCalendarDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IEventsCalendarDataProvider, IConfigDataProviderInitializer>;

  explicit EventsCalendarDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;

  bool IsReady() const override { return _isReady; }
  std::vector<EventCalendarData> GetAllPeriods() const override;
  bool TryGetPeriodData(const std::string& periodId, EventCalendarData& data) const override;

  // An ISO 8601 date-time ("2026-04-01", "2026-04-01T10:00:00", with "Z" or an offset), read the same in
  // every culture and device zone: without a zone it is UTC, with one it is converted to UTC. Anything
  // else (culture-specific forms included) is no date.
  static std::optional<engine::DateTime> ParseDate(std::string_view text);

 private:
  EventCalendarData ProcessEventData(const EventCalendarDataRaw& row) const;
  bool OverlapsRecordedWithSameEventId(const EventCalendarData& data) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  bool _isReady = false;
  engine::OrderedDictionary<std::string, EventCalendarData> _periods;
};
