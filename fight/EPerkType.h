#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The raid perk kinds; each perk's value is a fraction (0.1 meaning 10 %).
DROMAK_ENUM(EPerkType, std::int32_t, BuffAttackCritChance = 0, BuffAttackCritFactor = 1, BuffDamage = 2,
            BuffMaxHP = 3, BuffAttackCooldown = 4, BuffEvadeChance = 5)
