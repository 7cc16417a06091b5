#pragma once

#include "engine/Enum.h"

// How a quest's short title is built and which analytics detail the quest reports. The `QDS_` members keep
// their mixed case, since the table names them exactly.
DROMAK_ENUM(EQuestShortDescType, int, QDS_BuyBusiness = 0, QDS_BuyGoods = 1, QDS_collect_RUB = 2, QDS_GetKiosk = 3,
            QDS_SellGoods = 4, QDS_house = 5, QDS_ReachLevel = 6, QDS_Upgrade_N_Businesses = 7,
            QDS_upgrade_N_kiosks = 8, QDS_UpgradeBusiness = 9, QDS_UpgradeKiosk = 10, QDS_UpgradeKiosksTotal = 11,
            QDS_UpgradeDromak = 12, QDS_win = 13, QDS_win_attack = 14, QDS_get_sport = 15, LocalizedText = 16,
            QDS_own_RUB = 17, QDS_PlayMinigames = 18, QDS_WinSmall = 19, QDS_UpgradeDromak_Levels = 20,
            QDS_Upgrade_N_Dromaks_Levels = 21, QDS_Spend = 22, QDS_SpendShop = 23, QDS_ThrowDouble = 24,
            QDS_UpgradeKioskbyGoodsID = 25)
