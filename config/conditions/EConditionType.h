#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What a universal condition row measures.
DROMAK_ENUM(EConditionType, std::int32_t, CompositeAll = 0, CompositeAny = 1, ReachMap = 2, DaysInGame = 3,
            QuestComplete = 4, PlayerComeback = 5, PurchaseTypeMade = 6, TotalPurchaseValue = 7,
            LastPurchase = 8, LastPurchaseID = 9, HasPremium = 10, LostRow = 11, AccountAge = 12,
            CurrencyBalance = 13, HasDromak = 14, HasDromakLevel = 15, RaidComplexityComplete = 16,
            GameStart = 17, PassTutor = 18, Authority = 19, AvgCheck = 20, MaxCheck = 21,
            DaysAfterLastPurchase = 22, MadeFirstPurchase = 23, DaysOffline = 24, CurrentDaysStreak = 25,
            TotalPlayDays = 26, DaysOnCurrentDistrict = 27, LoseStreakVovurido = 28,
            AttemptsOnCurrentBoss = 29, OfferIdNonBuy = 30, OfferIdBuy = 31, OfferGet = 32,
            DromakRarityAvailable = 33, OfflineBonusMinOfflineTimeToShow = 34,
            CalendarBonusHasUnclaimedReward = 35, PiggyBankMilestoneReached = 36)
