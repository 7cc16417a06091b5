#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// The hub tickets' saved clocks: where the running regeneration interval began and the UTC day the ad
// counter belongs to. A minimum date means unset; the storage repairs it to the game time.
struct MinigameTicketsStorageModel {
  std::string Version = "1.36.0";
  engine::DateTime LastTicketClaimTime = engine::DateTime::MinValue();
  engine::DateTime LastAdWatchResetDate = engine::DateTime::MinValue();
  std::int32_t MinigameTicketsAdWatchedToday = 0;
  DROMAK_RECORD(MinigameTicketsStorageModel, Version, LastTicketClaimTime, LastAdWatchResetDate,
                MinigameTicketsAdWatchedToday)
};

DROMAK_TYPE(MinigameTicketsStorageModel, "Minigames.MinigameTicketsStorageModel")
