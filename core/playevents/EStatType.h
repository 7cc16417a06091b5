#pragma once

#include "engine/Enum.h"

// The kinds of stat that tiles, cards and fighters show and upgrade.
DROMAK_ENUM(EStatType, int, None = 0, Exp = 1, Fee = 2, Capacity = 3, Sales = 4, Income = 5, UpgradePrice = 6,
            ExpRequired = 7, Damage = 8, HP = 9, MoveSpeed = 10, AttackCooldown = 11, AttackRange = 12,
            AttackCritChance = 13, AttackCritFactor = 14, MissChance = 15, EvadeChance = 16, Armor = 17,
            Power = 18, EDPS = 19, Int = 20, Float = 21)
