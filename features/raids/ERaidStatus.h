#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The life state of the current raid, saved by name.
DROMAK_ENUM(ERaidStatus, std::int32_t, NotCreated = 0, NotStarted = 1, InProgress = 2, Completed = 3)
