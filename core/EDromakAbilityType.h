#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The kinds of a fighter's fight abilities. Member names make up the abilities' text keys.
DROMAK_ENUM(EDromakAbilityType, std::int32_t, None = 0, Berserk = 1, BuffArmor = 2, HealTarget = 3,
            ParalyzeTarget = 4)
