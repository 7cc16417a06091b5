/*
 * Declares the storage contract for the district economy, which DistrictsEconomyStorage implements
 * and DistrictsEconomyController works through. Earned and spent amounts are separate books, for
 * currencies as a whole container and for collectables as a count per kind.
 */
#pragma once

#include <cstdint>

#include "core/playevents/Collectable.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/collections/OrderedDictionary.h"
#include "worldmap/records/IDistrictRecordsStorage.h"

class IDistrictsEconomyStorage : public IDistrictRecordsStorage {
 public:
  using CollectablesMap = engine::OrderedDictionary<Collectable, std::int32_t>;
  // The stored containers themselves, not copies.
  virtual const CurrencyContainer& GetCurrenciesEarned(std::int32_t districtIndex) = 0;
  // Takes the whole new container and not a difference, so a caller adding to it starts from the
  // current one.
  virtual void SetCurrenciesEarned(std::int32_t districtIndex, const CurrencyContainer& value) = 0;
  virtual const CurrencyContainer& GetCurrenciesSpent(std::int32_t districtIndex) = 0;
  virtual void SetCurrenciesSpent(std::int32_t districtIndex, const CurrencyContainer& value) = 0;
  virtual const CollectablesMap& GetCollectablesEarnedDict(std::int32_t districtIndex) = 0;
  // A missing collectable is written as 0 first.
  virtual std::int32_t GetCollectablesEarned(std::int32_t districtIndex, Collectable entity) = 0;
  // The value is the new count, so an addition needs a read first.
  virtual void SetCollectablesEarned(std::int32_t districtIndex, Collectable entity, std::int32_t value) = 0;
  virtual const CollectablesMap& GetCollectablesSpentDict(std::int32_t districtIndex) = 0;
  virtual std::int32_t GetCollectablesSpent(std::int32_t districtIndex, Collectable entity) = 0;
  // Spent counts are written as positive numbers, not as negative earnings.
  virtual void SetCollectablesSpent(std::int32_t districtIndex, Collectable entity, std::int32_t value) = 0;
};
