#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// One row of the DromakUnlockConditions table as it is stored: comma texts.
struct DromakUnlockConditionDataRaw {
  std::string Id;
  // Universal condition ids; all must hold.
  std::string Conditions;
  // Character ids the row unlocks.
  std::string Dromaks;

  DROMAK_RECORD(DromakUnlockConditionDataRaw, Id, Conditions, Dromaks)
};

// The row with its texts split at every comma, empty pieces kept, nothing trimmed.
struct DromakUnlockConditionData {
  std::string Id;
  std::vector<std::string> Conditions;
  std::vector<std::string> Dromaks;

  static DromakUnlockConditionData FromRaw(const DromakUnlockConditionDataRaw& raw);
};
