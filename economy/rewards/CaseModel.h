#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// One unopened case of the old inventory, read as it was saved. `count` is kept as stored; a case
// becomes one lootbox whatever it says.
struct CaseData {
  std::string caseID;
  std::int32_t count = 0;

  DROMAK_RECORD(CaseData, caseID, count)
};

// The cases carried over from the legacy save, held until the game has turned them into lootboxes.
struct CaseModel {
  std::string Version = "1.36.0";
  std::vector<::CaseData> CaseData;

  DROMAK_RECORD(CaseModel, Version, CaseData)
};

DROMAK_TYPE(CaseModel, "Items.CaseModel")
