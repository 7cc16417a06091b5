#pragma once

#include <cstdint>

#include "core/playevents/Collectable.h"
#include "economy/currency/CurrencyContainer.h"
#include "worldmap/records/IDistrictRecordsController.h"

// Currencies and collectables earned and spent per district; the collectable None stands for all of
// them. A district without a record answers zero and stays without one.
class IDistrictsEconomyController : public IDistrictRecordsController {
 public:
  virtual CurrencyContainer GetCurrencyDataSum(bool earned) = 0;
  virtual CurrencyContainer GetCurrencyData(std::int32_t districtIndex, bool earned) = 0;
  virtual std::int32_t GetCollectableCountSum(Collectable entity) = 0;
  virtual std::int32_t GetCollectableEarnedSum(Collectable entity) = 0;
  virtual std::int32_t GetCollectableSpentSum(Collectable entity) = 0;
  virtual std::int32_t GetCollectableCount(std::int32_t districtIndex, Collectable entity) = 0;
  virtual std::int32_t GetCollectableEarned(std::int32_t districtIndex, Collectable entity) = 0;
  virtual std::int32_t GetCollectableSpent(std::int32_t districtIndex, Collectable entity) = 0;
};
