#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "goals/trackers/EventTracker.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsTileDataController.h"

namespace TrackerDetail {
// The service bound under S, resolved at each call; none without a locator or a binding.
template <class S>
std::shared_ptr<S> Located() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<S>() : nullptr;
}
// The district index of the scope: the text with every "map" (any case) removed, read as a whole number.
// Logs a warning naming the row and answers -1 (all districts) when no number is left.
std::int32_t ParseScope(const EventTrackerInfo& info);
// Logs that a saved record of another class than the kind's was refused.
void ReportForeignRecord(const std::type_info& given, const std::type_info& expected);
// min below min, else max above max, else the value (so max wins when max < min).
float Clamp(float value, float min, float max);
// The count over the goal, not clamped; 0 without a goal (g ≤ 0).
float OverGoal(int count, int goal);
}  // namespace TrackerDetail

// The tracker over one play event class TEvent with its record class TData: the scope parse, the live
// record, the recount before a single subscription, and the progress formula. Kinds override OnInit,
// OldProgressCheck, Progress and Callback.
template <class TEvent, class TData>
class BaseEventTracker : public EventTracker {
 public:
  BaseEventTracker() : data(std::make_shared<TData>()) {}
  ~BaseEventTracker() override {
    // The bus holds this tracker's address: a tracker dropped while active leaves the bus with it.
    if (_isSubscribed) MEvent::Unsubscribe<TEvent>(this);
  }
  BaseEventTracker(const BaseEventTracker&) = delete;
  BaseEventTracker& operator=(const BaseEventTracker&) = delete;

  const EventTrackerInfo* Info() const override { return &info; }

  void Init(const EventTrackerInfo& rowInfo, OnCallbackFn onCallback) override {
    info = rowInfo;
    OnCallback = std::move(onCallback);
    if (!info.progressCheck.empty()) {
      oldProgressCheck = true;
      mapIndex = TrackerDetail::ParseScope(info);
    }
    OnInit();
  }

  int Goal() override { return info.value; }
  float Progress() override { return ProgressOf(std::vector<int>{}); }

  void Activate(bool progressCheck) override {
    if (oldProgressCheck && progressCheck) OldProgressCheck();
    if (_isSubscribed) return;
    _isSubscribed = true;
    // A delivery under way calls a copy of the listener list: a tracker its owner destroyed from an
    // earlier listener of the same event is skipped, one merely deactivated still hears the event.
    MEvent::Subscribe<TEvent>(this, [this, alive = std::weak_ptr<const void>(_alive)](const TEvent& e) {
      if (!alive.expired()) Callback(e);
    });
  }

  void Deactivate() override {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    MEvent::Unsubscribe<TEvent>(this);
  }

  void SetData(std::shared_ptr<EventTrackerData> saved) override {
    const EventTrackerData* held = saved.get();
    if (!held || typeid(*held) != typeid(TData)) {
      TrackerDetail::ReportForeignRecord(held ? typeid(*held) : typeid(void), typeid(TData));
      return;
    }
    data = std::static_pointer_cast<TData>(std::move(saved));
  }
  std::shared_ptr<EventTrackerData> GetData() override { return data; }

  void CallOldProgressCheck() override { OldProgressCheck(); }

  bool IsSubscribed() const { return _isSubscribed; }
  std::int32_t MapIndex() const { return mapIndex; }

 protected:
  virtual void OnInit() {}
  virtual void OldProgressCheck() {}
  virtual void Callback(const TEvent&) {
    if (OnCallback) OnCallback(*this);
  }

  // The progress formula over the numbers of a range, in 32-bit floats. n is `count` unless it is -1,
  // else the number of values; with `countIndividual` each value counts clamped to 0..g and the sum is
  // divided by n × g (by n alone when g is 0); without, the share of values at or above g. Nothing to
  // divide by answers 0.
  template <class Range, class Value>
  float ProgressOver(const Range& values, Value valueOf, int count = -1, bool countIndividual = true) const {
    std::int64_t number = 0;
    for (const auto& entry : values) {
      (void)entry;
      ++number;
    }
    if (number == 0) return 0.0f;
    const std::int64_t n = count != -1 ? count : number;
    const int g = info.value;
    if (n <= 0) return 0.0f;
    float sum = 0.0f;
    if (!countIndividual) {
      for (const auto& entry : values)
        if (valueOf(entry) >= g) sum += 1.0f;
      return sum / static_cast<float>(n);
    }
    if (g == 0) {
      for (const auto& entry : values) sum += static_cast<float>(valueOf(entry));
      return sum / static_cast<float>(n);
    }
    for (const auto& entry : values)
      sum += TrackerDetail::Clamp(static_cast<float>(valueOf(entry)), 0.0f, static_cast<float>(g));
    return sum / static_cast<float>(n * g);
  }
  float ProgressOf(const std::vector<int>& values, int count = -1, bool countIndividual = true) const {
    return ProgressOver(values, [](int v) { return v; }, count, countIndividual);
  }
  template <class Map>
  float ProgressOfMap(const Map& map, int count = -1, bool countIndividual = true) const {
    return ProgressOver(map, [](const auto& entry) { return entry.second; }, count, countIndividual);
  }

  // Calls the owner back, as the base Callback does.
  void Notify() {
    if (OnCallback) OnCallback(*this);
  }

  // The per-district records, resolved at each use.
  std::shared_ptr<IDistrictsEconomyController> _districtsEconomyController() const {
    return TrackerDetail::Located<IDistrictsEconomyController>();
  }
  std::shared_ptr<IDistrictsBattleDataController> _districtsBattleDataController() const {
    return TrackerDetail::Located<IDistrictsBattleDataController>();
  }
  std::shared_ptr<IDistrictsTileDataController> _districtsTileDataController() const {
    return TrackerDetail::Located<IDistrictsTileDataController>();
  }
  std::shared_ptr<IDistrictsCompletedDataController> _districtsCompletedDataController() const {
    return TrackerDetail::Located<IDistrictsCompletedDataController>();
  }

  EventTrackerInfo info;
  OnCallbackFn OnCallback;
  std::shared_ptr<TData> data;
  bool oldProgressCheck = false;
  std::int32_t mapIndex = -1;

 private:
  bool _isSubscribed = false;
  std::shared_ptr<const void> _alive = std::make_shared<char>();
};
