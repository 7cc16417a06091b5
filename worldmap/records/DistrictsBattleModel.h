#pragma once

#include <cstdint>
#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"
#include "core/playevents/EFightType.h"
#include "worldmap/records/BattleData.h"

// Fights won and lost per fight type, by district.
struct DistrictsBattleModel {
  // One district's record; a new one holds zero entries for attacks and defences.
  struct BattleData {
    engine::OrderedDictionary<EFightType, ::BattleData> BattlesData{{EFightType::Attack, {}},
                                                                  {EFightType::Defence, {}}};
    DROMAK_RECORD(BattleData, BattlesData)
  };
  using Data = BattleData;

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsBattleModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsBattleModel, "WorldMap.Records.DistrictsBattleModel")
