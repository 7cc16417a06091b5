#pragma once

#include <array>
#include <string_view>

#include "engine/serialization/Record.h"

// The base of every saved tracker progress record. A kind whose record is this class itself keeps no
// progress of its own; it reads the game state at each query, and its record saves as {}.
struct EventTrackerData {
  virtual ~EventTrackerData() = default;
  // The progress keys that records were saved under before the typed records, in their saved order.
  static constexpr std::array<std::string_view, 12> DataFieldsNames = {
      "collectables", "hasReached", "tiles", "dromaks", "products", "furniture",
      "quests",       "goods",      "fights", "bossID", "isCompleted", "timesClaimed"};
  DROMAK_RECORD(EventTrackerData)
};

DROMAK_TYPE(EventTrackerData, "EventTrackerData")
