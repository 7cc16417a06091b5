#pragma once

#include <string>

#include "engine/collections/OrderedDictionary.h"
#include "goals/trackers/BaseEventTracker.h"
#include "goals/trackers/TrackerKeys.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"

// The record of the goods base over one event class: one counter per goods id, the empty id being the
// catch-all key.
template <class T>
struct EventTracker_GoodsData : EventTrackerData {
  engine::OrderedDictionary<std::string, int> goods;
  DROMAK_DERIVED_RECORD(EventTracker_GoodsData, EventTrackerData, goods)
};

// Adds amounts per goods id: every goods under one key (empty `item`) or the listed ids.
template <class T>
class EventTracker_Goods : public BaseEventTracker<T, EventTracker_GoodsData<T>> {
 public:
  using Data = EventTracker_GoodsData<T>;

  float Progress() override { return this->ProgressOfMap(this->data->goods); }

  bool OnCallback(const std::string& goodsID, int value) {
    if (value == -1) return false;
    auto& goods = this->data->goods;
    int* counter = this->info.item.empty() ? &goods.GetOrAdd(std::string()) : goods.Find(goodsID);
    if (!counter) return false;
    *counter += value;
    return true;
  }

 protected:
  std::shared_ptr<IDistrictsGoodsDataController> _districtsGoodsDataController() const {
    return TrackerDetail::Located<IDistrictsGoodsDataController>();
  }

  // One goods id's count from the game state; the catch-all key asks for the empty id.
  virtual int GetGoodsData(const std::string&) { return 0; }

  void OnInit() override {
    if (this->info.item.empty()) {
      this->data->goods.Set(std::string(), 0);
    } else {
      TrackerKeys::AddTextKeys(this->data->goods, this->info.item, "EventTracker_Goods", this->info.Id);
    }
  }

  void OldProgressCheck() override {
    for (const std::string& key : this->data->goods.Keys()) this->data->goods.Set(key, GetGoodsData(key));
  }
};
