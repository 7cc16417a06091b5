#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The side of its target on which a tooltip bubble stands; Auto picks the side away from the nearest
// screen edge.
DROMAK_ENUM(ETooltipSide, std::int32_t, Right = 0, Left = 1, Top = 2, Down = 3, Auto = 4)
