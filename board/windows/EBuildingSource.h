#pragma once

#include "engine/Enum.h"

// Why a kiosk or business changed hands: bought (or given), won in a claim fight, taken back, or lost to an
// enemy gang.
DROMAK_ENUM(EBuildingSource, int, Buy = 0, Capture = 1, Recapture = 2, Lost = 3)
