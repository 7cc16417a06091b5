#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What the board camera does between the player's gestures.
DROMAK_ENUM(ECameraState, std::int32_t, None = 0, FollowingHero = 1, ReturningToHero = 2, MovingToTarget = 3)
