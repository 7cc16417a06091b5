#pragma once

#include "engine/Enum.h"

// The settings of the Dromak pass main table, by row name.
DROMAK_ENUM(EDromakPassMainType, int, PaylableDromakPassExp = 0, DailyQuestLimit = 1, DailyDuration = 2,
            WeeklyQuestLimit = 3, WeeklyDuration = 4, SeasonalQuestLimit = 5, UnlockCondition = 6,
            PassPlusExpBoost = 7, PassPlusExpBonus = 8, DromakPassBasicIapId = 9, DromakPassPlusIapId = 10,
            DromakPassUpgradeIapId = 11)
