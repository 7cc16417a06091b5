#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/serialization/Record.h"
#include "fight/MobInfo.h"

// The fight save. BossfightPower comes over from the legacy save and is kept as it is; nothing reads it.
struct FightModel {
  std::string Version = "1.36.0";
  std::int32_t BossfightPower = -1;
  std::int32_t NextMobPower = -1;
  std::int32_t LostFightsStreak = 0;
  std::int32_t NextLapCount = 0;
  // Null once a won boss fight cleared it.
  std::shared_ptr<MobInfo> GeneratedBossFightData = std::make_shared<MobInfo>();

  DROMAK_RECORD(FightModel, Version, BossfightPower, NextMobPower, LostFightsStreak, NextLapCount,
                GeneratedBossFightData)
};

DROMAK_TYPE(FightModel, "FightModel")
