#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The config ids of the remote configuration; each member's value is its position, and its lower-case
// name is part of the config key.
DROMAK_ENUM(ERemoteConfigs, std::int32_t, Misc, Fight, Superkick, Boss, DromakRarityDetails, Lootboxes,
            DromakSkills, Hero, Goods, Jail, Authority, Shop, Tutorial, WeekCalendarBonus, Dialogs, Buildings,
            Events, HomeInterior, Achievements, Dailys, Dromaks, DromakRarityParams, Enemies,
            EnemiesRarityParams, Maps, Quests, FightExp, RateUs, WheelOfFortune, Premium, LotteryCards,
            MiniGames, MiniGamesMapSpawn, ThimblesFree, ThimblesBids, MapGangPower, AdRewardSettings,
            UniversalConditions, AddressableSettings, GangPresets, DromakUnlockConditions, DromakFuse,
            OfflineBonus, TutorialSteps, Taxi, DromakPassMain, DromakPassRewards, DromakPassSeasons,
            DromakPassQuests, RaidMain, RaidEvents, RaidDifficulties, RaidLevels, RaidBuffs, EventsCalendar,
            GiftForPurchase, Tooltips, OffersGroups, Offers, FeaturesAutoShowParameters,
            CommonAutoShowParameters, PiggyBank, RatRaceEvents, RatRaceStages, RatRaceMilestones,
            LiveOpsBotsCommon, LiveOpsBotsProfile, WidgetSlots, StreetKingEventParams, StreetKingLeagues,
            StreetKingLeagueTransitions, StreetKingMilestones, CharacterRangUp, FuzeReworks, PvpEventParams,
            PvpEnemyTypes, PvpPassMain, PvpPassRewards, DromakRarityGlobals, Tutorial3, TutorialSteps3)
