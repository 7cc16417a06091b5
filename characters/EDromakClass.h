#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Character class.
DROMAK_ENUM(EDromakClass, std::int32_t, Rat = 0, Fighter = 1, Toughguy = 2)
