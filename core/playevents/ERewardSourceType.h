#pragma once

#include "engine/Enum.h"

// What granted a reward that the player claimed.
DROMAK_ENUM(ERewardSourceType, int, None = 0, Fight = 1, Quest = 2, Achievement = 3)
