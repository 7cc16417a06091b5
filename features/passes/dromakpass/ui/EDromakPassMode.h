#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The Dromak pass screen's tabs: the reward lines and the pass quests.
DROMAK_ENUM(EDromakPassMode, std::int32_t, BattlePass = 0, Quests = 1)
