#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Where the wheel is between two openings: no input, waiting for a swipe, swiping, spinning, stopped.
DROMAK_ENUM(EFortuneWheelState, std::int32_t, None = 0, Waiting = 1, Swipe = 2, Spinning = 3, Stopped = 4)
