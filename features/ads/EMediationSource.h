#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The mediation network that served the ads of a session; analytics report it with the revenue.
DROMAK_ENUM(EMediationSource, std::int32_t, Undefined = 0, ApplovinMax = 1, XMediator = 2, Quvix = 3)
