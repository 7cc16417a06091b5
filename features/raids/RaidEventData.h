#pragma once

#include <string>

#include "engine/serialization/Record.h"

// A row of the RaidEvents table: one raid a new daily raid may be made of.
struct RaidEventData {
  // The table's key.
  std::string RaidID;
  // Must hold for the event to be chosen for a new raid.
  std::string ConditionUnlock;
  // Which location configuration builds the raid's map.
  std::string Location;
  // Localization key of the raid's title.
  std::string RaidTitle;
  DROMAK_RECORD(RaidEventData, RaidID, ConditionUnlock, Location, RaidTitle)
  friend bool operator==(const RaidEventData&, const RaidEventData&) = default;
};
