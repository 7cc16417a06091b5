/*
 * An abstract store of goods figures keyed by district index and then by goods id, which lends a
 * district's whole map as a read-only reference but hands out a single record by value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "worldmap/records/GoodsData.h"
#include "worldmap/records/IDistrictRecordsStorage.h"

class IDistrictsGoodsStorage : public IDistrictRecordsStorage {
 public:
  using GoodsMap = engine::OrderedDictionary<std::string, GoodsData>;
  virtual const GoodsMap& GetGoodsDataDict(std::int32_t districtIndex) = 0;
  // A missing goods id is written as zeros first.
  virtual GoodsData GetGoodsData(std::int32_t districtIndex, const std::string& goodsID) = 0;
  virtual void SetGoodsData(std::int32_t districtIndex, const std::string& goodsID, const GoodsData& value) = 0;
};
