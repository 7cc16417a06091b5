#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the LiveOpsBotsCommon table: one behaviour variant of a bot group; a group may have several.
struct BotCommonData {
  std::string BotGroup;
  // Minutes between timed gains; below 1 is raised to 1 at load.
  std::int32_t UpdatePeriodMinutes = 0;
  std::int32_t ProgressStartMin = 0;
  std::int32_t ProgressStartMax = 0;
  float ProgressUpdateMin = 0;
  float ProgressUpdateMax = 0;
  float DynamicTargetPercentMin = 0;
  float DynamicTargetPercentMax = 0;
  // Catch-up starts only below target × (1 − threshold).
  float DynamicActivationThreshold = 0;
  // The share of the gap to the target one catch-up closes.
  float DynamicCatchupPercent = 0;
  float MaxDynamicGainPerUpdate = 0;

  DROMAK_RECORD(BotCommonData, BotGroup, UpdatePeriodMinutes, ProgressStartMin, ProgressStartMax, ProgressUpdateMin,
                ProgressUpdateMax, DynamicTargetPercentMin, DynamicTargetPercentMax, DynamicActivationThreshold,
                DynamicCatchupPercent, MaxDynamicGainPerUpdate)

  friend bool operator==(const BotCommonData&, const BotCommonData&) = default;
};

// A row of the LiveOpsBotsProfile table: comma-separated nickname names.
struct BotProfileData {
  std::string BotsName;
  DROMAK_RECORD(BotProfileData, BotsName)
  friend bool operator==(const BotProfileData&, const BotProfileData&) = default;
};
