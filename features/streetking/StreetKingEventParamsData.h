#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// The StreetKingEventParams row: which calendar event runs the league, the bot group its rivals come from,
// how many there are and the goal progress they are made for.
struct StreetKingEventParamsData {
  std::string EventId;
  std::string BotGroup;
  std::int32_t BotCount = 0;
  std::int32_t GoalProgress = 0;

  DROMAK_RECORD(StreetKingEventParamsData, EventId, BotGroup, BotCount, GoalProgress)

  friend bool operator==(const StreetKingEventParamsData&, const StreetKingEventParamsData&) = default;
};
