#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Which paid pass a pass selection answers with.
DROMAK_ENUM(EPremiumPurchaseType, std::int32_t, RegularPass = 0, PassPlus = 1)
