#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The named places of the UI that tutorial steps, the button focus and tooltips point at.
DROMAK_ENUM(EPlaceHolder, std::int32_t, Authority = 0, Power = 1, Energy = 2, RollDice = 3, OpenTile = 4,
            CapacityTooltip = 5, TurnoverTooltip = 6, LapEvents = 7, BuyTile = 8, BuyGoods = 10,
            UpgradeSales = 11, KioskUpgradeCapacity = 12, PickFighter = 13, StartFight = 14, None = 15,
            TryClaimKiosk = 16, CloseKiosk = 17, CloseChanceEvent = 18, NextMap = 23, Bossfight = 24,
            BuyCommonCase = 25, SelectCommonCase = 26, OpenShop = 27, OpenHome = 28, OpenRoomUpgrade = 29,
            UpgradeHome = 30, OpenDromakGallery = 31, OpenMainDromak = 32, UpgradeMainDromak = 33,
            MergeMainDromak = 34, OpenQuest = 35, CollectQuestReward = 36, CloseGranny = 37,
            CloseGallery = 39, CloseDromak = 40, EnterFight = 41, BuyBusiness = 43, CloseBusiness = 44,
            CloseStore = 45, Raid = 53, BuyKiosk = 54, ClaimKiosk = 55, LevelUpDromak = 56,
            Raid_FirstShow = 57, Raid_Comlexity = 58, Raid_AvailableComplexity = 59,
            Raid_LockedComlexity = 60, Raid_Heal = 61, Raid_Swap = 62, CardClassInfo = 63, CardMergeInfo = 64,
            LotteryChances = 65, ThimbleChances = 66, DromakPassQuests = 67, DromakPassPrizeLines = 68,
            DromakPassQuestLineButton = 69, DromakPassScore = 70, BattlePassHUDButton = 71,
            BattlePassInfo = 72, GrannyDice = 73, RatRaceHard1 = 74, RatRaceHard2 = 75, RatRaceHard3 = 76,
            RatRaceSoft1 = 77, RatRaceSoft2 = 78, CardAbilityInfo = 79, FightSwapHint = 80, CardRankInfo = 81,
            CardSkillInfo = 82, Proletarka = 83)
