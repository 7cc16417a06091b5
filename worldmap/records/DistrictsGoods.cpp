/*
 * Counts goods bought and sold per district. A purchase or sale event becomes a GoodsData
 * increment, which AddGoodsData adds to the stored entry; the queries read the entries back for
 * one goods id, for one district or, through Total, across districts.
 */
#include "worldmap/records/DistrictsGoods.h"

#include "core/playevents/PlayEvent.h"

const IDistrictsGoodsStorage::GoodsMap& DistrictsGoodsStorage::GetGoodsDataDict(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).GoodsData;
}

GoodsData DistrictsGoodsStorage::GetGoodsData(std::int32_t districtIndex, const std::string& goodsID) {
  return GetEntry(districtIndex, &Record::GoodsData, goodsID);
}

void DistrictsGoodsStorage::SetGoodsData(std::int32_t districtIndex, const std::string& goodsID,
                                         const GoodsData& value) {
  SetEntry(districtIndex, &Record::GoodsData, goodsID, value);
}

void DistrictsGoodsDataController::Subscribe(std::int32_t d) {
  // The handlers run after this call has returned, so d is captured by value. A purchase of 3
  // units adds (3, 0).
  On<PlayEvent_BuyGoods>([this, d](const PlayEvent_BuyGoods& e) { AddGoodsData(d, e.goodID, GoodsData(e.amount, 0)); });
  On<PlayEvent_SellGoods>(
      [this, d](const PlayEvent_SellGoods& e) { AddGoodsData(d, e.goodID, GoodsData(0, e.amount)); });
}

// The current entry is read as a copy, summed field by field and written back whole: (5, 2) plus a
// sale of 4 gives (5, 6).
void DistrictsGoodsDataController::AddGoodsData(std::int32_t d, const std::string& goodsID, const GoodsData& data) {
  districtsStorage->SetGoodsData(d, goodsID, districtsStorage->GetGoodsData(d, goodsID) + data);
}

GoodsData DistrictsGoodsDataController::GetGoodsData(std::int32_t d, const std::string& goodsID) {
  return districtsStorage->GetGoodsData(d, goodsID);
}

// Units of different goods are added together. There is no ContainsData check, so asking about a
// district without a record creates one.
GoodsData DistrictsGoodsDataController::GetAllGoodsData(std::int32_t d) {
  GoodsData total;
  for (const auto& [id, data] : districtsStorage->GetGoodsDataDict(d)) total = total + data;
  return total;
}

GoodsData DistrictsGoodsDataController::GetGoodsDataSum(const std::string& goodsID) {
  return Total<GoodsData>([&](std::int32_t i) { return GetGoodsData(i, goodsID); });
}

GoodsData DistrictsGoodsDataController::GetAllGoodsDataSum() {
  return Total<GoodsData>([&](std::int32_t i) { return GetAllGoodsData(i); });
}
