#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What the player's fingers or mouse are doing with a pan and zoom camera.
DROMAK_ENUM(EControlState, std::int32_t, None = 0, Panning = 1, Zooming = 2)
