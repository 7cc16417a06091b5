#pragma once

#include <cstdint>

#include "engine/Enum.h"

// How full a piggy bank is: below its first milestone, from the first below the second, or full.
DROMAK_ENUM(EMilestoneState, std::int32_t, GoingToMilestone1 = 0, GoingToMilestone2 = 1, CompletedPiggyBank = 2)
