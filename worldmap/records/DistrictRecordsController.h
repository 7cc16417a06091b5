#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/MEvent.h"
#include "core/WrappingAdd.h"

// The controller shape the seven kinds share. `TStorage` is the kind's storage interface, `TInterface`
// its controller interface, which begins with IDistrictRecordsController. A kind lists its handlers in
// Subscribe, each holding the district it writes to.
template <class TStorage, class TInterface>
class DistrictRecordsController : public TInterface {
 public:
  explicit DistrictRecordsController(std::shared_ptr<TStorage> districtsStorage)
      : districtsStorage(std::move(districtsStorage)) {}
  // The bus keeps no handler into a destroyed controller.
  ~DistrictRecordsController() override {
    for (; _subscriptions > 0; --_subscriptions) MEvent::Unsubscribe(Listener());
  }

  void SubscribeOnEvents(std::int32_t districtIndex) override {
    if (!districtsStorage->ContainsData(districtIndex)) districtsStorage->CreateData(districtIndex);
    Subscribe(districtIndex);
    ++_subscriptions;
  }

  // One listener-wide unsubscribe: the first subscription of each event class goes.
  void UnSubscribeFromEvents(std::int32_t districtIndex) override {
    Unsubscribe(districtIndex);
    MEvent::Unsubscribe(Listener());
    if (_subscriptions > 0) --_subscriptions;
  }

  bool ContainsData(std::int32_t districtIndex) override { return districtsStorage->ContainsData(districtIndex); }
  void CreateData(std::int32_t districtIndex) override { districtsStorage->CreateData(districtIndex); }

 protected:
  // Adds the kind's bus handlers for the district.
  virtual void Subscribe(std::int32_t districtIndex) = 0;
  // What a kind detaches beside the bus.
  virtual void Unsubscribe(std::int32_t) {}

  template <class TEvent>
  void On(std::function<void(const TEvent&)> handler) {
    MEvent::Subscribe<TEvent>(Listener(), std::move(handler));
  }

  // The one-district answers of every district with a record, in DataIndexes order, added up: value
  // records by their addition, counts as 32-bit sums that wrap around.
  template <class T, class PerDistrict>
  T Total(PerDistrict&& perDistrict) const {
    T total{};
    for (const std::int32_t index : districtsStorage->DataIndexes()) {
      if constexpr (std::is_integral_v<T>)
        total = WrappingAdd(total, perDistrict(index));
      else
        total = total + perDistrict(index);
    }
    return total;
  }

  std::shared_ptr<TStorage> districtsStorage;

 private:
  const void* Listener() const { return static_cast<const void*>(this); }

  int _subscriptions = 0;
};
