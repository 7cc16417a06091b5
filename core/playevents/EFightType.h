#pragma once

#include "engine/Enum.h"

// The kind of a fight. Member names are read from configuration and developer input, so they keep
// their stored spelling.
DROMAK_ENUM(EFightType, int, None = 0, Attack = 1, Defence = 2, Bossfight = 3, Claim = 4, Raid = 5, Pvp = 6,
            PvpDefence = 7)
