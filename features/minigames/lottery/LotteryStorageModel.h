#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// The lottery's current weights by row ID (a row without an entry uses its base weight) and the last draw.
struct LotteryStorageModel {
  std::string Version = "1.41.0";
  std::map<std::int32_t, float> CurrentWeightsByTicketId;
  std::int32_t LastResultTicketId = -1;
  engine::DateTime LastRollUtc = engine::DateTime::MinValue();
  DROMAK_RECORD(LotteryStorageModel, Version, CurrentWeightsByTicketId, LastResultTicketId, LastRollUtc)
};

DROMAK_TYPE(LotteryStorageModel, "Minigames.LotteryStorageModel")
