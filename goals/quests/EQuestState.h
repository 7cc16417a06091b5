#pragma once

#include "engine/Enum.h"

// A quest's state; one bit each, so the two combined tests are masks.
DROMAK_ENUM(EQuestState, int, None = 0, Started = 1, Triggered = 2, Active = 4, Completed = 8)
