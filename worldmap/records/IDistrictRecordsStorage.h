#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"

// What every storage of per-district records answers first: a save model of district index to district
// record. Any operation of a kind that names a district creates the missing record and marks the model
// changed.
class IDistrictRecordsStorage {
 public:
  virtual ~IDistrictRecordsStorage() = default;
  // Raised when a loaded or restored model replaces the whole model.
  virtual engine::Event<>& OnModelUpdated() = 0;
  // The districts that have a record, as a new array, in the order the records were created or read.
  virtual std::vector<std::int32_t> DataIndexes() const = 0;
  virtual bool ContainsData(std::int32_t districtIndex) const = 0;
  // Adds a record with the kind's defaults; an existing record is logged as an error and kept.
  virtual void CreateData(std::int32_t districtIndex) = 0;
};
