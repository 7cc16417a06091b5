#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The named animations a model may offer; the lower-case member name makes up their parameter names.
DROMAK_ENUM(DromakAnimationType, std::int32_t, None = 0, Punch = 1, GetHit = 2, Dodge = 3, Die = 4, ShowOff = 5)
