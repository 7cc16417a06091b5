#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The steps of a raid run, one state of the raid state machine each.
DROMAK_ENUM(ERaidState, std::int32_t, None = 0, Initialize = 1, BeforeFight = 2, Fight = 3, AfterFight = 4,
            MovingToNextPoint = 5, Exit = 6)
