#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "engine/serialization/Record.h"

// A row's item and operator in the form its condition type reads them: parsed once (when the table is
// loaded, or at the row's first check) and kept with the row, so that a check neither parses nor allocates.
// Not part of the table's text.
struct ParsedConditionRow {
  bool parsed = false;
  // The row's operator (the type's default when empty).
  bool (*compare)(float actual, float expected) = nullptr;
  // The comma-separated parts of the item, empties dropped, spaces removed (a composite's ids).
  std::vector<std::string> parts;
  // The parts that name item types, in order.
  std::vector<EItemType> itemTypes;
  // The one value the type reads from the item (an item type, a rarity, a card id, a boolean as 0 or 1);
  // `named` is false when the item names none.
  std::int32_t value = 0;
  bool named = false;
};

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
  // Filled by the row's condition object at its first reading and kept: the item and operator are not
  // read again after it.
  mutable ParsedConditionRow Parsed;
};
