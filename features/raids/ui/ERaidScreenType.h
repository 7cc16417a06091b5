#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The key of every raid screen. `RewardScreen` has no screen and `EndFight` is never opened by type: the
// fight-end screen is held apart by the screens container.
DROMAK_ENUM(ERaidScreenType, std::int32_t, None = 0, LaunchScreen = 1, BeforeFightScreen = 2, FightScreen = 3,
            RewardScreen = 4, PerksScreen = 5, PerksSelectionScreen = 6, EnemyInfoScreen = 7, PerksForAdScreen = 8,
            ReviveScreen = 9, HealForAdScreen = 10, AboutRaid = 11, Loading = 12, CompleteRaidScreen = 13,
            EndFight = 14)
