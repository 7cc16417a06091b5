#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The stat of every squad unit a raid perk raises.
DROMAK_ENUM(EPerkType, std::int32_t, BuffAttackCritChance = 0, BuffAttackCritFactor = 1, BuffDamage = 2,
            BuffMaxHP = 3, BuffAttackCooldown = 4, BuffEvadeChance = 5)
