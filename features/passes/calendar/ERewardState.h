#pragma once

#include "engine/Enum.h"

namespace calendar {

// The state of one reward cell of the calendar screen.
DROMAK_ENUM(ERewardState, int, LockedAndNotReached = 0, Locked = 1, NotReached = 2, ReadyToClaim = 3, Claimed = 4)

}  // namespace calendar
