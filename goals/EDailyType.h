#pragma once

#include "engine/Enum.h"

// The pass quests' periods: replaced every day, every week, or once a season.
DROMAK_ENUM(EDailyType, int, Common = 0, Weekly = 1, Seasonal = 2)
