#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Where in the raid an ad was watched.
DROMAK_ENUM(ERaidAdPlacement, std::int32_t, Heal = 0, Perk = 1)
