#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The names of the game-wide tunable values of the Misc table.
DROMAK_ENUM(EMiscType, std::int32_t, TermsOfUseUrl = 0, PrivacyPolicyUrl = 1, TutorialEnable = 2,
            TurnCooldownTime = 3, MinNotEnoughOfferTime = 4, MaxNotEnoughOfferStreak = 5,
            MinutesBetweenSessions = 6, SessionTimeout = 7, SeedsCountOnStart = 8, HardUpdateEnabled = 9,
            GrannySeedsPerEdge = 10, UnlockFightSpeed15 = 11, UnlockFightSpeed20 = 12,
            UnlockFightSpeed30 = 13, StarterPackDuration = 14, TelegramUrl = 15, DiscordUrl = 16,
            FeedbackUrl = 17, PremiumPackDays = 18, DoubleDefault = 20, DoubleCoef = 21, DoubleMulti_2 = 22,
            DoubleMulti_3 = 23, AvgCheckPurchasesCount = 24, DefencePowerFactor = 25, FistPowerFactorMin = 26,
            FistPowerFactorMax = 27, BossPowerCorrectionFactor = 28, TypeClaimThreshold = 29,
            BattleBalanceVersion = 30, RateUsUnlockConditionID = 31, BotsOfflineProgressSoftCapMinutes = 32,
            BotsOfflineProgressAfterCapModifier = 33, TaxiUnlockConditionId = 34)
