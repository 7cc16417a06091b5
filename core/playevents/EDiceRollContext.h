#pragma once

#include "engine/Enum.h"

// Which roll the dice were thrown for: the move, a try to leave jail, or the granny tile.
DROMAK_ENUM(EDiceRollContext, int, Move = 0, Jail = 1, Granny = 2)
