#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What a fighter is doing.
DROMAK_ENUM(FighterState, std::int32_t, Idle = 0, Moving = 1, Fighting = 2, Attacking = 3, Dying = 4)
