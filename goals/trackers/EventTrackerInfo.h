#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"
#include "goals/trackers/EEventTrackerType.h"

// One configured goal: the tracker kind, the recount scope, the owning row's id, what to count and the goal.
struct EventTrackerInfo {
  EEventTrackerType type = EEventTrackerType::None;
  // Empty: activation does not recount. Holding "Map" (any case): recount from the district whose index is
  // the rest of the text. Any other text: recount summed over all districts.
  std::string progressCheck;
  std::string Id;
  // Comma-separated keys, a whole number, or empty for any; each kind gives its meaning.
  std::string item;
  std::int32_t value = 0;
  DROMAK_RECORD(EventTrackerInfo, type, progressCheck, Id, item, value)
};
