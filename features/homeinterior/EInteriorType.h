#pragma once

#include "engine/Enum.h"

// The kind of an interior the board scene holds; the home is the one there is.
DROMAK_ENUM(EInteriorType, int, None = 0, Home = 1)
