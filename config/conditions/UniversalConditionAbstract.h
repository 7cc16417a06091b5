#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/conditions/IUniversalCondition.h"
#include "config/conditions/UniversalConditionsData.h"
#include "core/EItemType.h"

// Base of every condition class: the shared comparisons and the parsers of a row's argument. The
// argument is the normalised ConditionItem (trimmed, inner spaces removed). A row is parsed once, by
// Prepare (the operator, and the item as the type's ReadItem reads it), and its checks read the parsed form.
class UniversalConditionAbstract : public IUniversalCondition {
 public:
  using Comparison = bool (*)(float actual, float expected);

  // Every comparing type defaults to this operator.
  static constexpr std::string_view kDefaultOperator = ">=";

  // The comparison named by the operator (the default when it is empty); an unknown operator gives a
  // comparison that is never true.
  static Comparison ParseOperator(std::string_view op, std::string_view defaultOperator);
  void Prepare(const UniversalConditionsData& row) final;
  // The row's parsed form, read first when it has not been.
  const ParsedConditionRow& Parsed(const UniversalConditionsData& row) {
    if (!row.Parsed.parsed) Prepare(row);
    return row.Parsed;
  }
  // The live quantity first, the row's value second, through the row's parsed operator.
  bool Compare(const UniversalConditionsData& row, float actual) {
    return Parsed(row).compare(actual, row.ConditionValue);
  }

  static bool Greater(float actual, float expected) { return actual > expected; }
  static bool Less(float actual, float expected) { return actual < expected; }
  static bool Equal(float actual, float expected) { return actual == expected; }
  static bool GreaterOrEqual(float actual, float expected) { return actual >= expected; }
  static bool LessOrEqual(float actual, float expected) { return actual <= expected; }
  static bool NotEqual(float actual, float expected) { return actual != expected; }
  static bool Never(float, float) { return false; }

  // The comma-separated parts, empty ones dropped, spaces removed.
  static std::vector<std::string> ParseItemAsStringArray(std::string_view item);
  // The parts that read as 32-bit integers, in order.
  static std::vector<std::int32_t> ParseItemAsIntArray(std::string_view item);
  // The item type named (case-sensitively) or numbered by the item; None when it names none.
  static EItemType ParseItemAsCurrency(std::string_view item);
  // Every part that names an item type, in order.
  static std::vector<EItemType> ParseItemAsCurrencyTypes(std::string_view item);
  // The card id; the smallest 32-bit integer when the item is no integer.
  static std::int32_t ParseItemAsDromakId(std::string_view item);
  // "true" or "false" in any case; anything else logs an error and counts as true.
  static bool ParseItemAsBool(std::string_view item);

 protected:
  // Reads the item into the parsed form the type's checks use; most types read nothing.
  virtual void ReadItem(std::string_view item, ParsedConditionRow& parsed) {
    (void)item;
    (void)parsed;
  }
};
