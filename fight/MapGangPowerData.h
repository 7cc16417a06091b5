#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// A row of the MapGangPower table: the gang power caps of one district. Rows are found by their position,
// which is the district index; MapId only names the district for whoever edits the table.
struct MapGangPowerData {
  std::int32_t MapId = 0;
  std::int32_t MinPower = 0;
  // The base cap of a claim gang's total power.
  std::int32_t MaxPower = 0;
  // The cap of a boss gang's total power and of each boss member's target.
  std::int32_t BossMaxPower = 0;

  DROMAK_RECORD(MapGangPowerData, MapId, MinPower, MaxPower, BossMaxPower)

  friend bool operator==(const MapGangPowerData&, const MapGangPowerData&) = default;
};

DROMAK_TYPE(MapGangPowerData, "Fight.Gangs.MapGangPowerData")
