#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Character rarity.
DROMAK_ENUM(ERarity, std::int32_t, Common = 0, Rare = 1, Epic = 2, Legendary = 3, Boss = 4)
