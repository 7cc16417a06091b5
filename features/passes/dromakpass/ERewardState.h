#pragma once

#include "engine/Enum.h"

namespace DromakPass {

// The state of one reward cell of the Dromak pass, as its cell shows it.
DROMAK_ENUM(ERewardState, int, Claimed = 0, Locked = 1, NotReached = 2, ReadyToClaim = 3, LockedAndNotReached = 4)

}  // namespace DromakPass
