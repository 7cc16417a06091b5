#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"
#include "features/offers/EAdTarget.h"

// One row of the AdRewardSettings table: the rewarded-ad budget of one target. Views come back one per
// `RecoveryTime` seconds up to `MaxCount`; at most `DailyLimit` are shown per UTC day.
struct AdRewardSettingsData {
  EAdTarget Target = EAdTarget::FightReward;
  std::int32_t MaxCount = 0;
  // Carried in the row; a refill always adds one view per elapsed period.
  std::int32_t RestoreStep = 0;
  // Seconds per regenerated view; below 1 views never come back by themselves.
  std::int32_t RecoveryTime = 0;
  std::int32_t DailyLimit = 0;
  // The default multiplier of this target's rewards.
  float RewardValue = 0;

  DROMAK_RECORD(AdRewardSettingsData, Target, MaxCount, RestoreStep, RecoveryTime, DailyLimit, RewardValue)

  friend bool operator==(const AdRewardSettingsData&, const AdRewardSettingsData&) = default;
};
