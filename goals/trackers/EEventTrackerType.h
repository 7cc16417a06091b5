#pragma once

#include "engine/Enum.h"

// The goal tracker kinds; each but Ignore has the class EventTracker_<member name>.
DROMAK_ENUM(EEventTrackerType, int, None = 0, Own = 1, Collect = 2, ReachLevel = 3, ReachMap = 4, ReachTile = 5,
            PassTile = 6, BuyKiosk = 7, BuyBusiness = 8, UpgradeKiosk = 9, UpgradeBusiness = 10,
            UpgradeKioskTotal = 11, UpgradeBusinessTotal = 12, GetKiosk = 13, ClaimKiosk = 14, ReclaimKiosk = 15,
            RecieveDromak = 16, UpgradeDromak = 17, MergeDromak = 18, BuyGoods = 19, SellGoods = 20,
            BuyInShop = 21, UpgradeHome = 22, QuestComplete = 23, Win = 24, ClaimReward = 25, Ignore = 26,
            WinBoss = 27, PlayMinigames = 28, WinSmall = 29, UpgradeDromak_Levels = 30,
            Upgrade_N_Dromaks_Levels = 31, GetVovurido = 32, Spend = 33, SpendShop = 34, ThrowDouble = 35,
            OwnANDPay = 36, UpgradeKioskbyGoodsID = 37, Authority = 38, PassTutor = 39, QuestReadyToComplete = 40,
            QuestStarted = 41, BattlePassHUDButtonFirstShow = 42, OpenDistrictSelection = 43)
