#pragma once

#include "engine/Enum.h"

// What the hero is busy with: a move roll is accepted only in None.
DROMAK_ENUM(EHeroState, int, None = 0, ThrowingDice = 1, Moving = 2, ViewingCard = 3)
