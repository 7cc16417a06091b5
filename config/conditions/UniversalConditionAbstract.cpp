/*
 * Turns the text of a condition row into a form that checks can use without parsing it again.
 * Prepare resolves the operator to a function pointer, lets the concrete type read its item
 * through ReadItem, and stores both on the row. The item parsers are static helpers for such
 * overrides; unreadable input is dropped or given a fallback value.
 */
#include "config/conditions/UniversalConditionAbstract.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

namespace {

std::string WithoutSpaces(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

// A 32-bit integer, surrounding white space and a leading sign allowed.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  // from_chars takes neither leading white space nor a plus sign, so both are removed first. The
  // view points into this string, which must outlive it.
  const std::string trimmed = engine::text::Trim(text);
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole text and fit: "12a" stops early and 2147483648 overflows, so
  // both give no value.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

UniversalConditionAbstract::Comparison UniversalConditionAbstract::ParseOperator(std::string_view op,
                                                                                 std::string_view defaultOperator) {
  if (op.empty()) op = defaultOperator;
  // The match is exact, with no trimming: ">" with a space beside it has size 2, matches nothing
  // and falls through to Never.
  if (op.size() == 2) {
    if (op == "!=") return &NotEqual;
    if (op == "<=") return &LessOrEqual;
    if (op == "==") return &Equal;
    if (op == ">=") return &GreaterOrEqual;
  } else if (op.size() == 1) {
    if (op == "<") return &Less;
    if (op == ">") return &Greater;
    if (op == "=") return &Equal;
  }
  return &Never;
}

void UniversalConditionAbstract::Prepare(const UniversalConditionsData& row) {
  ParsedConditionRow parsed;
  parsed.compare = ParseOperator(row.ConditionOperator, kDefaultOperator);
  ReadItem(row.ConditionItem, parsed);
  parsed.parsed = true;
  // The row is const, yet its parsed form is replaced as a whole with the flag already set. A
  // reference to the earlier item types must not be used after another Prepare of the same row.
  row.Parsed = std::move(parsed);
}

std::vector<std::string> UniversalConditionAbstract::ParseItemAsStringArray(std::string_view item) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // For "a, ,b c," the pieces are "a", a lone space, "b c" and an empty tail, and the result is
  // "a" and "bc".
  while (start <= item.size()) {
    const std::size_t comma = item.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? item.size() : comma;
    if (end > start) {
      std::string part = WithoutSpaces(item.substr(start, end - start));
      if (!part.empty()) parts.push_back(std::move(part));
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::vector<std::int32_t> UniversalConditionAbstract::ParseItemAsIntArray(std::string_view item) {
  std::vector<std::int32_t> values;
  for (const std::string& part : ParseItemAsStringArray(item))
    if (const auto value = ParseInt32(part)) values.push_back(*value);
  return values;
}

EItemType UniversalConditionAbstract::ParseItemAsCurrency(std::string_view item) {
  EItemType type = EItemType::None;
  // Failure returns None outright, so the result does not depend on what TryParse leaves in the
  // variable.
  if (!engine::Enum::TryParse(item, type, false)) return EItemType::None;
  return type;
}

std::vector<EItemType> UniversalConditionAbstract::ParseItemAsCurrencyTypes(std::string_view item) {
  std::vector<EItemType> types;
  for (const std::string& part : ParseItemAsStringArray(item)) {
    EItemType type = EItemType::None;
    if (engine::Enum::TryParse(part, type, false)) types.push_back(type);
  }
  return types;
}

std::int32_t UniversalConditionAbstract::ParseItemAsDromakId(std::string_view item) {
  return ParseInt32(item).value_or(INT32_MIN);
}

bool UniversalConditionAbstract::ParseItemAsBool(std::string_view item) {
  const std::string word = engine::text::Trim(item);
  if (engine::text::Equals(word, "true", engine::text::StringComparison::OrdinalIgnoreCase)) return true;
  if (engine::text::Equals(word, "false", engine::text::StringComparison::OrdinalIgnoreCase)) return false;
  engine::Log::Error(fmt::format("Can't parse \"{}\" as bool. Set true by default", item));
  return true;
}
