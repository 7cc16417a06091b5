#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The kind of a failed game-center profile call; the member names also go out as texts (analytics,
// black-box details).
DROMAK_ENUM(EGameCenterError, std::int32_t, Transport = 0, Conflict = 1, Unauthorized = 2, NotInstalled = 3,
            Outdated = 4, Common = 5, Unknown = 6)
