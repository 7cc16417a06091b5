/*
 * Holds the PvP settings in two shapes: raw rows as the tables deliver them, and typed records
 * that the config providers build from them. Raw rows keep enum choices and the absence list as
 * text and durations as plain numbers, where the records hold enums, a map and time spans. A new
 * raw column also needs a call in the binary codec's field list, or it keeps its initial value
 * when read from there.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/liveops/pvp/EPvpEnemyDifficulty.h"
#include "features/liveops/pvp/EPvpInfiniteRewardAvailability.h"

// The one row of the PvpEventParams table that counts: the season's parameters as the designers write them.
struct PvpEventParamsDataRaw {
  // When this is empty, PvpEventParamsProvider stops before it builds any record.
  std::string EventId;
  std::int32_t PVPMainPrizeDromakId = 0;
  std::int32_t PVPHistoryMaxRecords = 0;
  bool PVPAllowAttackFromLoginHistoryWindow = false;
  bool PVPAllowRevengeAgainstOwnAttackLoss = false;
  bool PVPAllowRepeatRevenge = false;
  std::int32_t PVPTicketMaxCount = 0;
  // Fractions count: 2.5 becomes a span of 2 minutes 30 seconds.
  float PVPTicketRestoreMinutes = 0;
  std::int32_t PVPTicketPurchaseCount = 0;
  std::int32_t PVPTicketPurchasePriceDefaultUSD = 0;
  std::int32_t PVPTicketPurchasePriceStepUSD = 0;
  std::int32_t PVPTicketPurchasePriceMaxUSD = 0;
  float PVPFreeRefreshCooldownHours = 0;
  std::int32_t PVPRefreshPriceDefaultUSD = 0;
  std::int32_t PVPRefreshPriceStepUSD = 0;
  std::int32_t PVPRefreshPriceMaxUSD = 0;
  // Text such as "0:1,1:2,3+:4": one attack for day 0, two for day 1 and four for each day not
  // listed.
  std::string PVPOfflineAttacksByAbsentDays;
  std::int32_t PVPOfflineAttacksMaxStorageDays = 0;
  float PVPOfflineAttackIntervalMod = 0;
  float MinPVPEnemyTeamPowerMOD = 0;
  float MaxPVPEnemyTeamPowerMOD = 0;
  float PVPResultMODMin = 0;
  float PVPResultMODMax = 0;
  // Accepts "all" or "paid" in any letter case, or what parses as a defined enum member; other
  // text ends as All.
  std::string PVPInfiniteRewardAvailability;
  float PVPPremiumPlusRewardMultiplier = 0;
  std::int32_t PVPPremiumPlusStartCurrency = 0;
  DROMAK_RECORD(PvpEventParamsDataRaw, EventId, PVPMainPrizeDromakId, PVPHistoryMaxRecords,
                PVPAllowAttackFromLoginHistoryWindow, PVPAllowRevengeAgainstOwnAttackLoss, PVPAllowRepeatRevenge,
                PVPTicketMaxCount, PVPTicketRestoreMinutes, PVPTicketPurchaseCount, PVPTicketPurchasePriceDefaultUSD,
                PVPTicketPurchasePriceStepUSD, PVPTicketPurchasePriceMaxUSD, PVPFreeRefreshCooldownHours,
                PVPRefreshPriceDefaultUSD, PVPRefreshPriceStepUSD, PVPRefreshPriceMaxUSD,
                PVPOfflineAttacksByAbsentDays, PVPOfflineAttacksMaxStorageDays, PVPOfflineAttackIntervalMod,
                MinPVPEnemyTeamPowerMOD, MaxPVPEnemyTeamPowerMOD, PVPResultMODMin, PVPResultMODMax,
                PVPInfiniteRewardAvailability, PVPPremiumPlusRewardMultiplier, PVPPremiumPlusStartCurrency)
  friend bool operator==(const PvpEventParamsDataRaw&, const PvpEventParamsDataRaw&) = default;
};

// A row of the PvpEnemyTypes table: one opponent difficulty.
struct PvpEnemyTypeDataRaw {
  // A member name of EPvpEnemyDifficulty in any letter case, or its number.
  std::string Difficulty;
  float MinEnemyPowerMOD = 0;
  float MaxEnemyPowerMOD = 0;
  std::int32_t Reward = 0;
  std::int32_t BagCount = 0;
  std::int32_t StartCount = 0;
  std::int32_t RefreshCount = 0;
  DROMAK_RECORD(PvpEnemyTypeDataRaw, Difficulty, MinEnemyPowerMOD, MaxEnemyPowerMOD, Reward, BagCount, StartCount,
                RefreshCount)
  friend bool operator==(const PvpEnemyTypeDataRaw&, const PvpEnemyTypeDataRaw&) = default;
};

struct PvpRunParams {
  std::string EventId;
  std::int32_t MainPrizeDromakId = 0;
  std::int32_t HistoryMaxRecords = 0;
  bool AllowAttackFromLoginHistoryWindow = false;
  bool AllowRevengeAgainstOwnAttackLoss = false;
  bool AllowRepeatRevenge = false;
};

// RestoreTime can be zero or negative, since the provider logs such a row but still stores it;
// code that divides by it or steps with it has to check first.
struct PvpTicketParams {
  std::int32_t MaxCount = 0;
  engine::TimeSpan RestoreTime;
  std::int32_t PurchaseCount = 0;
  std::int32_t PurchasePriceDefaultUsd = 0;
  std::int32_t PurchasePriceStepUsd = 0;
  std::int32_t PurchasePriceMaxUsd = 0;
};

struct PvpRefreshParams {
  engine::TimeSpan FreeCooldown;
  std::int32_t PriceDefaultUsd = 0;
  std::int32_t PriceStepUsd = 0;
  std::int32_t PriceMaxUsd = 0;
};

// The power and result bounds come from raw columns whose names do not mention offline attacks:
// MinPVPEnemyTeamPowerMOD, MaxPVPEnemyTeamPowerMOD, PVPResultMODMin and PVPResultMODMax.
struct PvpOfflineAttackParams {
  // Keys are exact days, not thresholds.
  std::map<std::int32_t, std::int32_t> AttacksByAbsentDays;
  // Also fills gaps between listed days: with entries 0:1 and 2:5 and a value of 9 here, day 1
  // gives 9, not 1 or 5. Left at 0, unlisted days bring no attacks.
  std::int32_t AttacksForLongAbsence = 0;
  std::int32_t MaxStorageDays = 0;
  float IntervalMod = 0;
  float MinEnemyTeamPowerMod = 0;
  float MaxEnemyTeamPowerMod = 0;
  float ResultModMin = 0;
  float ResultModMax = 0;

  // The count of that day of absence (negatives read as day 0), else the long-absence count.
  std::int32_t GetAttacksCount(std::int32_t absentDays) const {
    // Day -3 looks up key 0; if day 0 is not listed either, the long-absence count applies.
    const auto found = AttacksByAbsentDays.find(absentDays < 0 ? 0 : absentDays);
    return found != AttacksByAbsentDays.end() ? found->second : AttacksForLongAbsence;
  }
};

struct PvpPassParams {
  EPvpInfiniteRewardAvailability InfiniteRewardAvailability = EPvpInfiniteRewardAvailability::All;
  float PremiumPlusRewardMultiplier = 0;
  std::int32_t PremiumPlusStartCurrency = 0;
};

// One accepted table row with its difficulty already parsed. The provider stores it by value both
// in its map and in its ordered list.
struct PvpEnemyTypeParams {
  EPvpEnemyDifficulty Difficulty = EPvpEnemyDifficulty::Green;
  float MinPowerMod = 0;
  float MaxPowerMod = 0;
  std::int32_t Reward = 0;
  std::int32_t BagCount = 0;
  std::int32_t StartCount = 0;
  std::int32_t RefreshCount = 0;
};
