#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Fight table: the battle balance of one district and fight type, read into a BattleInfoData.
// `Type` names an EFightType member.
namespace Fight::Data {

struct FightData {
  std::int32_t Id = 0;
  std::int32_t MapId = 0;
  std::string Type;
  float DeltaPowerUp = 0;
  float MinPowerUp = 0;
  float MaxPowerUp = 0;
  float PowerDown = 0;
  float MaxPowerDown = 0;
  std::int32_t MinLaps = 0;
  std::int32_t MaxLaps = 0;
  std::int32_t MaxMobsOnBoard = 0;
  std::int32_t MobsQtyPerLap = 0;
  float MinLootFactor = 0;
  float MaxLootFactor = 0;
  float MinRewardFactor = 0;
  float MaxRewardFactor = 0;
  float MinDmgFactor = 0;
  float MaxDmgFactor = 0;
  float MinHpFactor = 0;
  float MaxHpFactor = 0;

  DROMAK_RECORD(FightData, Id, MapId, Type, DeltaPowerUp, MinPowerUp, MaxPowerUp, PowerDown, MaxPowerDown, MinLaps,
                MaxLaps, MaxMobsOnBoard, MobsQtyPerLap, MinLootFactor, MaxLootFactor, MinRewardFactor,
                MaxRewardFactor, MinDmgFactor, MaxDmgFactor, MinHpFactor, MaxHpFactor)

  friend bool operator==(const FightData&, const FightData&) = default;
};

}  // namespace Fight::Data

DROMAK_TYPE(Fight::Data::FightData, "Fight.Data.FightData")
