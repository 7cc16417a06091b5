#pragma once

#include <cstdint>

#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// The labels of analytics events. Their member names are sent to the providers as parameter values, so
// names and order are a wire format: members are only ever appended.

DROMAK_ENUM(EAdFormat, std::int32_t, Banner, Interstitial, Rewarded, Native)

// The game mechanic behind a currency change, a purchase or an event.
DROMAK_ENUM(EMechanicName, std::int32_t, Shop, Cheat, Map, Minigame, NewMap, IAP, IAPSubscription, StartBalance,
            CalendarBonus, Achievement, Quest, BP, Ad, Fight, Home, RubWipe, DromakUpgrade, DromakMerge, DromakAdd,
            DromakFuse, Roll, BossFight, Attack, Capture, Recapture, Regeneration, Lootbox, Experience, Furniture,
            Error, ExternalStore, DailyFinalReward, CaseMigration, OfflineIncome, OfflineBonus, Superpunch,
            Tutorial, Raid, LiveOps, GiftForPurchase, PvpEvent)

// Its detail. Both `Bossfight` and `BossFight`, and both `ExternalStoreOrder` and `ExternalStore`, are
// members of their own; the `QDS_` members keep their mixed case.
DROMAK_ENUM(EMechanicDetail, std::int32_t, SpecialOffers, Offers, Seeds, StartBalance, Simple, Premium, Free, Paid,
            Chance, Granny, GrannyAd, Daily, Weekly, Side, Main, Advanced, Business, Achievement, AchievementX2, Shop,
            NotEnoughPopup, DromakUpgrade, DromakMerge, Energy, Offline, BySession, Roll, Lottery, FortuneWheel,
            ThimblesBid, ThimblesNoBid, ByPlayer, NewLevel, Capture, Home, Purchase, SpendTicket, Jail, AllRewards,
            Furniture, Lootbox, IAP, Fight, Recapture, Attack, Bossfight, ExternalStoreOrder, RubWipe, Quest, Kiosk,
            Store, Exp, Fee, Capacity, Sales, Income, UpgradePrice, ExpRequired, Damage, HP, MoveSpeed,
            AttackCooldown, AttackRange, AttackCritChance, AttackCritFactor, MissChance, EvadeChance, Armor, Power,
            EDPS, QDS_BuyBusiness, QDS_BuyGoods, QDS_collect_RUB, QDS_GetKiosk, QDS_SellGoods, QDS_house,
            QDS_ReachLevel, QDS_Upgrade_N_Businesses, QDS_upgrade_N_kiosks, QDS_UpgradeBusiness, QDS_UpgradeKiosk,
            QDS_UpgradeKiosksTotal, QDS_UpgradeDromak, QDS_win, QDS_win_attack, QDS_get_sport, QDS_own_RUB, ByFight,
            Map, Minigame, NewMap, IAPSubscription, CalendarBonus, Ad, DromakAdd, BossFight, Regeneration,
            Experience, Error, ExternalStore, RestartAdd, Activation, Tutorial, DromakPass, RaidStage, RaidFull,
            CompetitionBoardRun, GiftForPurchase, Seasonal, ShardsOverflow, PvpEvent)

DROMAK_TYPE(EAdFormat, "EAdFormat")
DROMAK_TYPE(EMechanicName, "EMechanicName")
DROMAK_TYPE(EMechanicDetail, "EMechanicDetail")
