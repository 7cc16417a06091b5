#pragma once

#include "engine/Enum.h"

// Who holds a board tile: nobody, the player, or an enemy gang.
DROMAK_ENUM(ETileState, int, Neutral = 0, Acquired = 1, Captured = 2)
