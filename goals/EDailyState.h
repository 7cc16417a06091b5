#pragma once

#include "engine/Enum.h"

// Where a pass quest stands: running, done and waiting for its claim, or claimed.
DROMAK_ENUM(EDailyState, int, None = 0, Active = 1, Completed = 2, Claimed = 3)
