#pragma once

#include "engine/Enum.h"

// The side of a board tile, or a direction on the board, in clockwise order: the next side clockwise is
// one value up (modulo 4).
DROMAK_ENUM(ESide, int, Up = 0, Right = 1, Down = 2, Left = 3)
