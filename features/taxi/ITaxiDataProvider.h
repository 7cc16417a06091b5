#pragma once

#include <cstdint>

#include "features/taxi/TaxiData.h"

// The Taxi rows by district.
class ITaxiDataProvider {
 public:
  virtual ~ITaxiDataProvider() = default;
  // The row of the current district; false when there is none.
  virtual bool TryGetTaxiData(TaxiData& data) const = 0;
  virtual bool TryGetTaxiData(std::int32_t districtIndex, TaxiData& data) const = 0;
};
