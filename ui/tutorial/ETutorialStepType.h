#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The action of a tutorial step row; configuration rows carry the member names.
DROMAK_ENUM(ETutorialStepType, std::int32_t, Click = 0, ShowDialogue = 1, ShowTooltip = 2, PushNextEventId = 3,
            PushNextDiceValue = 4, AddReward = 5, RollDice = 6, EndFight = 7, EnterFight = 8,
            ShowClickableTooltip = 9, WaitForRewardClaiming = 10, AutoCloseWarehouse = 11, AutoCloseKiosk = 12,
            AutoCloseBusiness = 13, AutoCloseDromakWindow = 14, AutoCloseGangScreen = 15, WaitForVovurido = 16,
            AutoCloseAllWindows = 17)
