/*
 * Declares the storage and the controller for goods traded per district. The controller turns
 * trade events into increments and stores the new totals through IDistrictsGoodsStorage, so it
 * depends on the interface and not on the storage class; its queries read from the same storage.
 */
#pragma once

#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsGoodsModel.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"
#include "worldmap/records/IDistrictsGoodsStorage.h"

class DistrictsGoodsStorage final : public DistrictRecordsStorage<DistrictsGoodsModel, IDistrictsGoodsStorage> {
 public:
  // A reference into the stored record, whereas GetGoodsData below returns a copy.
  const GoodsMap& GetGoodsDataDict(std::int32_t districtIndex) override;
  GoodsData GetGoodsData(std::int32_t districtIndex, const std::string& goodsID) override;
  void SetGoodsData(std::int32_t districtIndex, const std::string& goodsID, const GoodsData& value) override;
};

// Credits the units of every goods purchase and sale to the goods id.
class DistrictsGoodsDataController final
    : public DistrictRecordsController<IDistrictsGoodsStorage, IDistrictsGoodsDataController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsGoodsDataController>;
  using Inject = engine::di::Deps<IDistrictsGoodsStorage>;
  using DistrictRecordsController::DistrictRecordsController;

  GoodsData GetAllGoodsDataSum() override;
  GoodsData GetGoodsDataSum(const std::string& goodsID) override;
  GoodsData GetGoodsData(std::int32_t districtIndex, const std::string& goodsID) override;
  GoodsData GetAllGoodsData(std::int32_t districtIndex) override;
  // Public, so counts can also be credited without a play event.
  void AddGoodsData(std::int32_t districtIndex, const std::string& goodsID, const GoodsData& data) override;

 protected:
  // Unsubscribe is not overridden, so the end of listening is left to the base controller.
  void Subscribe(std::int32_t districtIndex) override;
};
