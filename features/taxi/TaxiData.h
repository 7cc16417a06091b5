#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// A Taxi row: the rides of one district. `CostValue` is the energy of one ride; `Limit` the most rides
// held; every `TimeRestore` seconds `RidesRestore` rides come back. `RestoreCost` is read but not used.
struct TaxiData {
  std::int32_t DistrictId = 0;
  std::int32_t UnlockQuestsPercent = 0;
  std::int32_t CostValue = 0;
  std::int32_t Limit = 0;
  std::int32_t RidesRestore = 0;
  std::int32_t TimeRestore = 0;
  std::int32_t RestoreCost = 0;

  DROMAK_RECORD(TaxiData, DistrictId, UnlockQuestsPercent, CostValue, Limit, RidesRestore, TimeRestore, RestoreCost)

  friend bool operator==(const TaxiData&, const TaxiData&) = default;
};
