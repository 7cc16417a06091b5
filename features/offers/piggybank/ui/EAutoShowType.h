#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Why the popup queue shows the piggy bank screen.
DROMAK_ENUM(EAutoShowType, std::int32_t, None = 0, Milestone1Reached = 1, Milestone2Reached = 2, SaleIsAvailable = 3)
