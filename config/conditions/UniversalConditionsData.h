#pragma once

#include <string>

#include "engine/serialization/Record.h"

// A row of the universal conditions table: the id features ask by, the type that evaluates it, its
// argument, the value compared with and the comparison operator (empty for the type's default).
struct UniversalConditionsData {
  std::string ConditionID;
  std::string ConditionType;
  std::string ConditionItem;
  float ConditionValue = 0.0f;
  std::string ConditionOperator;
  DROMAK_RECORD(UniversalConditionsData, ConditionID, ConditionType, ConditionItem, ConditionValue,
                ConditionOperator)
};
