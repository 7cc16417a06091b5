#pragma once

#include <string>

#include "engine/numeric/Value.h"
#include "engine/serialization/Record.h"

// A row of the Misc table: the name of an EMiscType member and its value, kept as the JSON reader
// produced it (integer, real, text or boolean).
struct MiscInfoData {
  std::string Name;
  engine::Value Value;
  DROMAK_RECORD(MiscInfoData, Name, Value)
};
