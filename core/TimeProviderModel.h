#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"

// The built-in timed event keys; a value's key is its name ("UtcDay").
DROMAK_ENUM(ETimeProviderEvent, std::int32_t, DailyBonus = 0, PremiumAdvertisement = 1, CalendarBonus = 2,
            StarterPack = 3, UtcDay = 4, OfflineBonus = 5)

// One timed event: it ends at StartTime + Duration.
struct EventModel {
  engine::DateTime StartTime;
  engine::TimeSpan Duration;

  engine::DateTime EndTime() const { return StartTime + Duration; }
  bool operator==(const EventModel&) const = default;

  DROMAK_RECORD(EventModel, StartTime, Duration)
};

// The saved timed events by key.
struct TimeProviderModel {
  std::string Version = "1.40.0";
  engine::OrderedDictionary<std::string, EventModel> TimeEvents;

  DROMAK_RECORD(TimeProviderModel, Version, TimeEvents)
};

DROMAK_TYPE(ETimeProviderEvent, "Core.TimeProvider.ETimeProviderEvent")
DROMAK_TYPE(EventModel, "Core.TimeProvider.EventModel")
DROMAK_TYPE(TimeProviderModel, "Core.TimeProvider.TimeProviderModel")
