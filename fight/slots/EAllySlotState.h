#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What an ally slot's marker shows: a placed ally, the place the next pick fills, a free place, or nothing.
DROMAK_ENUM(EAllySlotState, std::int32_t, Occupied = 0, Selectable = 1, Empty = 2, Hidden = 3)
