#pragma once

#include "engine/Enum.h"

// Whether the PvP pass's endless reward needs the paid pass.
DROMAK_ENUM(EPvpInfiniteRewardAvailability, int, All = 0, PaidPassOnly = 1)
