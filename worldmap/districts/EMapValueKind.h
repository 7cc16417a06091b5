#pragma once

#include "engine/Enum.h"

// Which of the per-district values of the maps balance storage an operation works on.
DROMAK_ENUM(EMapValueKind, int, TotalRubs = 0, LastBalance = 1, LastAuthority = 2)
