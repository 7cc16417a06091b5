#pragma once

#include <string_view>

// Small text helpers shared by the enumeration and JSON code.
namespace engine::detail {

// Cuts Unicode white space (U+0009–000D, 0020, 0085, 00A0, 1680, 2000–200A, 2028, 2029, 202F, 205F,
// 3000) from both ends of UTF-8 text.
std::string_view TrimWhiteSpace(std::string_view text);

// Ordinal comparison ignoring case (simple invariant case mapping), as member and enumeration names are
// matched.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::detail
