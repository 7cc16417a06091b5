#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The furniture kinds of the home interior.
DROMAK_ENUM(EHomeInteriorType, std::int32_t, Room = 0, Bed = 1, TV = 2, Closet = 3, Table = 4, Fridge = 5)
