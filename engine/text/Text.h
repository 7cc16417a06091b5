#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct CultureInfo;
}

namespace engine::text {

// Text is UTF-8. Ordinal means by UTF-16 code unit, as the platform compared; ignoring case means
// both sides upper-cased with the invariant simple mappings first.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

enum class SplitOptions : unsigned { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };
constexpr SplitOptions operator|(SplitOptions a, SplitOptions b) {
  return static_cast<SplitOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Trimming drops Unicode white space (engine/text/Unicode.h), or the characters of `chars` when that
// is not empty.
std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
std::string Trim(std::string_view s, std::u32string_view chars);
std::string TrimStart(std::string_view s, std::u32string_view chars);
std::string TrimEnd(std::string_view s, std::u32string_view chars);
// Trim without a copy: a view into `s`.
std::string_view TrimView(std::string_view s);
// Drops ASCII white space (IsAsciiWhiteSpace) from both ends; a view into `s`.
std::string_view TrimAscii(std::string_view s);

bool IsNullOrEmpty(const char* s);
inline bool IsNullOrEmpty(std::string_view s) {
  return s.empty();
}
inline bool IsNullOrEmpty(const std::string& s) {
  return s.empty();
}
inline bool IsNullOrEmpty(const std::optional<std::string>& s) {
  return !s || s->empty();
}
bool IsNullOrWhiteSpace(std::string_view s);
bool IsNullOrWhiteSpace(const char* s);
inline bool IsNullOrWhiteSpace(const std::string& s) {
  return IsNullOrWhiteSpace(std::string_view(s));
}
inline bool IsNullOrWhiteSpace(const std::optional<std::string>& s) {
  return !s || IsNullOrWhiteSpace(*s);
}

// Every separator splits, so neighbours give empty items unless RemoveEmptyEntries; TrimEntries trims
// each item first. An empty string separator does not split.
std::vector<std::string> Split(std::string_view s, char32_t separator,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Splits at any of the characters.
std::vector<std::string> SplitAny(std::string_view s, std::u32string_view separators,
                                  SplitOptions options = SplitOptions::None);

template <typename Range>
std::string Join(std::string_view separator, const Range& items) {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += separator;
    out += std::string_view(item);
    first = false;
  }
  return out;
}
inline std::string Join(std::string_view separator, std::initializer_list<std::string_view> items) {
  return Join<std::initializer_list<std::string_view>>(separator, items);
}

// Every occurrence, left to right, ordinal. An empty `oldValue` throws ArgumentError.
std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue);

bool Contains(std::string_view s, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);
bool StartsWith(std::string_view s, std::string_view value,
                StringComparison comparison = StringComparison::Ordinal);
bool EndsWith(std::string_view s, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);
// Index in UTF-16 units, or -1.
int IndexOf(std::string_view s, std::string_view value,
            StringComparison comparison = StringComparison::Ordinal);
bool Equals(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::Ordinal);
// Negative, zero or positive.
int Compare(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::Ordinal);

// Case mapping of every character (engine/text/Unicode.h); lengths in UTF-16 units never change.
std::string ToUpperInvariant(std::string_view s);
std::string ToLowerInvariant(std::string_view s);
std::string ToUpper(std::string_view s, const CultureInfo& culture);
std::string ToLower(std::string_view s, const CultureInfo& culture);

}  // namespace engine::text
