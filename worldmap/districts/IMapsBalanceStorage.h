#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "worldmap/districts/EMapValueKind.h"

// Integer values kept per district: roubles earned in total, the last balance and the last authority.
// A kind that names none of the three is logged and answered as an empty map: reads find nothing, writes
// change, save and raise nothing.
class IMapsBalanceStorage {
 public:
  virtual ~IMapsBalanceStorage() = default;

  // Raised when a loaded or restored model replaces the current one.
  virtual engine::Event<>& OnModelUpdated() = 0;
  // Raised after a map changed, with its kind; after a restored model replaced the current one, once for
  // every kind in member order.
  virtual engine::Event<EMapValueKind>& OnValueChanged() = 0;
  // 0 when the district has no entry.
  virtual std::int32_t Get(EMapValueKind kind, std::int32_t districtIndex) const = 0;
  // Stores the value, saves and raises OnValueChanged, also for the stored value.
  virtual void Set(EMapValueKind kind, std::int32_t districtIndex, std::int32_t value) = 0;
  // Saves and raises only when it removed an entry; answers whether it did.
  virtual bool Remove(EMapValueKind kind, std::int32_t districtIndex) = 0;
  // Saves and raises only when the map had entries.
  virtual void Clear(EMapValueKind kind) = 0;
  virtual bool ContainsKey(EMapValueKind kind, std::int32_t districtIndex) const = 0;
  virtual bool TryGetValue(EMapValueKind kind, std::int32_t districtIndex, std::int32_t& value) const = 0;
};
