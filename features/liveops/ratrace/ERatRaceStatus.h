#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The state of one rat race run: waiting for the player, being raced, or ended and waiting to be closed.
DROMAK_ENUM(ERatRaceStatus, std::int32_t, NotStarted = 0, InProgress = 1, Completed = 2)
