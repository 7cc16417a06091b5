#pragma once

#include "features/homeinterior/IHomeInteriorStorage.h"

// Least form until HomeInteriorStorage exists. The home has no save yet: no rooms, no furniture level.
class HomeInteriorStorageStandIn final : public IHomeInteriorStorage {
 public:
  bool IsRoomsInitialized() const override { return false; }
  std::int32_t GetMaxFurnitureLevel() const override { return 0; }
};
