/*
 * Defines the save model behind DistrictsGoodsStorage, with one record per district index.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"
#include "worldmap/records/GoodsData.h"

// Goods bought and sold per goods id, by district.
struct DistrictsGoodsModel {
  struct Data {
    // The leading :: picks the global struct, since the member has the same name as its value
    // type.
    engine::OrderedDictionary<std::string, ::GoodsData> GoodsData;
    DROMAK_RECORD(Data, GoodsData)
  };

  std::string Version = "1.36.0";
  engine::OrderedDictionary<std::int32_t, Data> DistrictsData;

  DROMAK_RECORD(DistrictsGoodsModel, Version, DistrictsData)
};

DROMAK_TYPE(DistrictsGoodsModel, "WorldMap.Records.DistrictsGoodsModel")
