#pragma once

#include "engine/Enum.h"

// How a fight ended for the player.
DROMAK_ENUM(EFightResult, int, None = 0, Victory = 1, Defeat = 2)
