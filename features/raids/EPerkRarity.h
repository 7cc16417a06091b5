#pragma once

#include <cstdint>

#include "engine/Enum.h"

// A raid perk's rarity; the offer draws one by the rarity weights of the raid's main values.
DROMAK_ENUM(EPerkRarity, std::int32_t, Common = 0, Rare = 1, Epic = 2, Legendary = 3)
