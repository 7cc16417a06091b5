#pragma once

#include "engine/Enum.h"

// The mini-games the hub can start.
DROMAK_ENUM(EMinigameType, int, Lottery = 0, ThimblesNoBid = 1, ThimblesBid = 2, FortuneWheel = 3)
