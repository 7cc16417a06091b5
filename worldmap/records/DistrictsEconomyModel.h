/*
 * Defines the save model of the district economy: a version string and an ordered map from
 * district index to the four books of one district, which DistrictsEconomyStorage keeps.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/playevents/Collectable.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"

// Currencies and collectables earned and spent, by district; spent amounts are kept positive.
struct DistrictsEconomyModel {
  struct Data {
    // Both containers start from CurrencyContainer::Zero(), so a new record has a zero balance to
    // add to.
    CurrencyContainer CurrenciesEarned = CurrencyContainer::Zero();
    CurrencyContainer CurrenciesSpent = CurrencyContainer::Zero();
    engine::OrderedDictionary<Collectable, std::int32_t> CollectablesEarned;
    engine::OrderedDictionary<Collectable, std::int32_t> CollectablesSpent;
    DROMAK_RECORD(Data, CurrenciesEarned, CurrenciesSpent, CollectablesEarned, CollectablesSpent)
  };

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsEconomyModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsEconomyModel, "WorldMap.Records.DistrictsEconomyModel")
