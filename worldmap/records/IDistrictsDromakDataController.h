#pragma once

#include <cstdint>

#include "worldmap/records/DromakData.h"
#include "worldmap/records/IDistrictRecordsController.h"

class IDistrictsDromakDataController : public IDistrictRecordsController {
 public:
  // From the roster, not the district records: the first owned card of the id gives one copy, its level,
  // its level minus 1 as upgrades and its rank as merges; zeros when the card is not owned.
  virtual DromakData GetDromakData(std::int32_t id) = 0;
};
