#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// One rat race run as far as the bots' migration reads it.
struct RatRaceRunStandIn {
  std::vector<std::string> BotIds;
  DROMAK_RECORD(RatRaceRunStandIn, BotIds)
};

// Least form until RatRaceModel exists. The rat race's save as far as the bots' migration reads it,
// registered under the race's model name without a storage: each event's run with its bots.
struct RatRaceModelStandIn {
  std::map<std::string, RatRaceRunStandIn> EventsById;
  DROMAK_RECORD(RatRaceModelStandIn, EventsById)
};

DROMAK_TYPE(RatRaceModelStandIn, "LiveOps.RatRace.RatRaceModel")
