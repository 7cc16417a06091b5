#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The saved state of an achievement; None is also the state of an id without a saved entry.
DROMAK_ENUM(EAchievementState, std::int32_t, None = 0, Active = 1, Completed = 2, Claimed = 3)
