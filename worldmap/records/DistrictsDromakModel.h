/*
 * Holds the saved shape of the character records as two nested maps, district index to Data and
 * character id to DromakData, next to a version string.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"
#include "worldmap/records/DromakData.h"

// Characters received, upgraded and merged per character id, by district.
struct DistrictsDromakModel {
  struct Data {
    engine::OrderedDictionary<std::int32_t, DromakData> DromaksData;
    DROMAK_RECORD(Data, DromaksData)
  };

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsDromakModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsDromakModel, "WorldMap.Records.DistrictsDromakModel")
