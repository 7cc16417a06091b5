#pragma once

#include <cstdint>

#include "engine/Enum.h"

// How a fight speed button stands: the chosen speed, locked, unlocked but not chosen, or locked and offered
// through the premium pack.
DROMAK_ENUM(ESpeedButtonStatus, std::int32_t, Active = 0, Locked = 1, Inactive = 2, ReadyToPurchase = 3)
