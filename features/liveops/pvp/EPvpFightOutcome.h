#pragma once

#include "engine/Enum.h"

// The result of a PvP fight or attack from the player's side; stored by name.
DROMAK_ENUM(EPvpFightOutcome, int, None = 0, PlayerWon = 1, PlayerLost = 2)
