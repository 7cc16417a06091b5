#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What the result popup shows: the result with its buttons, the out-of-attempts panel, or nothing.
DROMAK_ENUM(EMinigameViewState, std::int32_t, Details = 0, NoAttempts = 1, Close = 2)
