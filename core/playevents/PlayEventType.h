#pragma once

#include "engine/Enum.h"

// The kinds of play event; each value is the constant its event class answers. These numbers are not
// those of the goal tracker kinds.
DROMAK_ENUM(PlayEventType, int, None = 0, ReachLevel = 1, QuestComplete = 2, Collect = 3, ReachMap = 4,
            ReachTile = 5, PassTile = 6, BuyTile = 7, UpgradeTile = 8, GetKiosk = 9, ClaimKiosk = 10,
            ReclaimKiosk = 11, RecieveDromak = 12, UpgradeDromak = 13, MergeDromak = 14, Fight = 15,
            BuyInShop = 16, UpgradeHome = 17, BuyGoods = 18, SellGoods = 19, EscapeJail = 20, RollDice = 21,
            UpgradeStat = 22, AchievementComplete = 23, DailyComplete = 24, ClaimReward = 25, BuyKiosk = 26,
            BuyBusiness = 27, ConquereKiosk = 28, WinBoss = 29, CloseTile = 30, CloseChanceEvent = 31,
            PlayMinigames = 32, WinSmall = 33, UpgradeDromak_Levels = 34, Upgrade_N_Dromaks_Levels = 35,
            GetVovurido = 36, Spend = 37, SpendShop = 38, ThrowDouble = 39, OwnANDPay = 40,
            UpgradeKioskbyGoodsID = 41, PassTutor = 42, Authority = 43, QuestReadyToComplete = 44,
            QuestStarted = 45, BattlePassHUDButtonFirstShow = 46, OpenDistrictSelection = 47, DiceRolled = 48,
            EnemyDefeat = 49)
