/*
 * An abstract interface that answers goods totals by value, for one goods id or for all of them,
 * across the districts or within one, and takes in new figures through AddGoodsData.
 */
#pragma once

#include <cstdint>
#include <string>

#include "worldmap/records/GoodsData.h"
#include "worldmap/records/IDistrictRecordsController.h"

// Goods bought and sold per district; every query creates a missing record.
class IDistrictsGoodsDataController : public IDistrictRecordsController {
 public:
  virtual GoodsData GetAllGoodsDataSum() = 0;
  virtual GoodsData GetGoodsDataSum(const std::string& goodsID) = 0;
  virtual GoodsData GetGoodsData(std::int32_t districtIndex, const std::string& goodsID) = 0;
  virtual GoodsData GetAllGoodsData(std::int32_t districtIndex) = 0;
  virtual void AddGoodsData(std::int32_t districtIndex, const std::string& goodsID, const GoodsData& data) = 0;
};
