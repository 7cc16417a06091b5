#pragma once

#include "engine/Enum.h"

// The side of the screen a dialogue step's speaker stands on.
DROMAK_ENUM(EDialogueSide, int, None = 0, Left = 1, Right = 2)
