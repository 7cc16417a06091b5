#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The started calendar periods, in the order they started, without duplicates.
struct EventsCalendarModel {
  std::string Version = "1.38.0";
  std::vector<std::string> StartedPeriodIds;
  DROMAK_RECORD(EventsCalendarModel, Version, StartedPeriodIds)
};

DROMAK_TYPE(EventsCalendarModel, "LiveOps.Calendar.EventsCalendarModel")
