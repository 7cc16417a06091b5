#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Which part of a character's body a mesh dresses.
DROMAK_ENUM(DromakBodypartType, std::int32_t, None = 0, Head = 1, Hands = 2, Torso = 3, Pants = 4, Legs = 5,
            Shoes = 6)
