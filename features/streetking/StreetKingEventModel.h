#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The street-king league's save: the running run's event id (empty when none), its bots, the points of the
// run and those of the fight in progress.
struct StreetKingEventModel {
  std::string Version = "1.43.0";
  std::string ActiveEventId;
  std::vector<std::string> BotIds;
  std::int32_t RunPoints = 0;
  std::int32_t PointsThisFight = 0;
  DROMAK_RECORD(StreetKingEventModel, Version, ActiveEventId, BotIds, RunPoints, PointsThisFight)
};

DROMAK_TYPE(StreetKingEventModel, "StreetKing.StreetKingEventModel")
