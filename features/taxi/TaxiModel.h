#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/serialization/Record.h"

// One district's taxi: whether its tip was shown, the rides held and the key of its recovery countdown.
struct TaxiDistrictSave {
  bool TipShowed = false;
  std::int32_t RidesLeft = 0;
  std::string RecoveryKey;
  DROMAK_RECORD(TaxiDistrictSave, TipShowed, RidesLeft, RecoveryKey)
};

// The taxi's save: the districts that have an entry, by index.
struct TaxiModel {
  std::string Version = "1.43.0";
  std::map<std::int32_t, TaxiDistrictSave> Districts;
  DROMAK_RECORD(TaxiModel, Version, Districts)
};

DROMAK_TYPE(TaxiModel, "Taxi.TaxiModel")
