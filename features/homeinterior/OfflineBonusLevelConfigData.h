#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One row of the OfflineBonus table: the offline bonus of a band of hero levels.
struct OfflineBonusLevelConfigData {
  // The band's lowest and highest hero level, both inclusive.
  std::int32_t MinLevel = 0;
  std::int32_t MaxLevel = 0;
  // Roubles paid per income interval.
  std::int32_t Rubles = 0;
  // The cap of the pool of offline seconds.
  std::int32_t LimitSeconds = 0;
  // The multiplier of the claim with a rewarded ad.
  float AdMultiplier = 0;
  // Seconds the game must have been closed before the bonus is shown.
  std::int32_t MinOfflineTimeToShow = 0;
  // The length of one income interval in seconds.
  float IncomeIntervalSeconds = 0;
  // The universal condition that unlocks the bonus; empty: always unlocked.
  std::string ConditionId;

  DROMAK_RECORD(OfflineBonusLevelConfigData, MinLevel, MaxLevel, Rubles, LimitSeconds, AdMultiplier,
                MinOfflineTimeToShow, IncomeIntervalSeconds, ConditionId)

  friend bool operator==(const OfflineBonusLevelConfigData&, const OfflineBonusLevelConfigData&) = default;
};
