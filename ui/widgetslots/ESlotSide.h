#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The HUD side panel a widget slot stands on.
DROMAK_ENUM(ESlotSide, std::int32_t, Right = 0, Left = 1)
