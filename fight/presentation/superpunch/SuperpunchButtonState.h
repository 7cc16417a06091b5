#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The face the superpunch button shows: the price, or the dial's stop.
DROMAK_ENUM(SuperpunchButtonState, std::int32_t, ResourceState = 0, MinigameState = 1)
