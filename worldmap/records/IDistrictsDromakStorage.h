#pragma once

#include <cstdint>

#include "engine/collections/OrderedDictionary.h"
#include "worldmap/records/DromakData.h"
#include "worldmap/records/IDistrictRecordsStorage.h"

class IDistrictsDromakStorage : public IDistrictRecordsStorage {
 public:
  using DromaksMap = engine::OrderedDictionary<std::int32_t, DromakData>;
  virtual const DromaksMap& GetDromakDataDict(std::int32_t districtIndex) = 0;
  // A missing character id is written as zeros first.
  virtual DromakData GetDromakData(std::int32_t districtIndex, std::int32_t id) = 0;
  // The record of the highest district index that holds the id; zeros, logged, when none does. Creates
  // nothing.
  virtual DromakData GetDromakDataAtAnyDistrict(std::int32_t id) = 0;
  virtual void SetDromakData(std::int32_t districtIndex, std::int32_t id, const DromakData& value) = 0;
};
