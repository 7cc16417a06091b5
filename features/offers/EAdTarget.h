#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The places of the game where a rewarded ad may be offered; the save names the values by name.
DROMAK_ENUM(EAdTarget, std::int32_t, FightReward = 0, MinigameReward = 1, ChanceTileReward = 2, JailTile = 3,
            GrannyTileReward = 4, QuestReward = 5, FightSkip = 6, GetTile = 7, Achievement = 8,
            DailyFinalReward = 9, FightRestart = 10, OfflineBonus = 11)
