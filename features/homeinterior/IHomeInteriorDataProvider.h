#pragma once

#include <cstdint>
#include <vector>

#include "startup/foundation/Initializables.h"

struct FurnitureInfo;

// The furniture items of the HomeInterior table, read once in the configuration phase of the start-up.
class IHomeInteriorDataProvider : public IConfigDataProviderInitializer {
 public:
  // The record of a furniture id; null for an id the table lacks.
  virtual const FurnitureInfo* GetFurnitureInfo(std::int32_t index) const = 0;
  // The distinct furniture ids in order of first appearance.
  virtual std::vector<std::int32_t> GetIndexes() const = 0;
};
