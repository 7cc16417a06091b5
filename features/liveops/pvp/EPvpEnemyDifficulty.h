#pragma once

#include "engine/Enum.h"

// How strong a generated opponent is against the player's strongest gang; stored by name.
DROMAK_ENUM(EPvpEnemyDifficulty, int, Green = 0, Yellow = 1, Red = 2)
