#pragma once

#include "engine/Enum.h"

// The settings of the PvP pass main table, by row name.
DROMAK_ENUM(EPvpPassMainType, int, PvpPassBasicIapId = 0, PvpPassPlusIapId = 1, PvpPassUpgradeIapId = 2,
            PaylablePoints = 3)
