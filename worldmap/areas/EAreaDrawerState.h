#pragma once

#include "engine/Enum.h"

// The look of a district's pin on the world map.
DROMAK_ENUM(EAreaDrawerState, int, None = 0, Dev = 1, Locked = 2, Available = 3, Completed = 4)
