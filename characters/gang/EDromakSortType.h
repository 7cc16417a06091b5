#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The orders of the gang screen's owned cards.
DROMAK_ENUM(EDromakSortType, std::int32_t, Rarity = 0, Power = 1, Newest = 2)
