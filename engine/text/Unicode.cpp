#include "engine/text/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/globalization/CultureInfo.h"

namespace engine::text {

namespace {

struct Range {
  std::uint32_t first, last;
};
struct CaseRun {
  std::uint32_t first, last;
  int stride;
  int delta;
};

#include "engine/text/UnicodeTables.inc"

template <std::size_t N>
bool InRanges(const Range (&table)[N], char32_t cp) {
  const auto it = std::upper_bound(std::begin(table), std::end(table), static_cast<std::uint32_t>(cp),
                                   [](std::uint32_t v, const Range& r) { return v < r.first; });
  return it != std::begin(table) && cp <= std::prev(it)->last;
}

// Runs are sorted by their first character but stride-2 runs may interleave, so every run that
// starts at or before `cp` is a candidate.
template <std::size_t N>
char32_t MapRuns(const CaseRun (&table)[N], char32_t cp) {
  for (const CaseRun& r : table) {
    if (r.first > cp) break;
    if (cp <= r.last && (cp - r.first) % r.stride == 0)
      return static_cast<char32_t>(static_cast<int>(cp) + r.delta);
  }
  return cp;
}

constexpr char32_t kDotlessI = U'\u0131';
constexpr char32_t kDottedCapitalI = U'\u0130';

}  // namespace

bool IsWhiteSpace(char32_t cp) {
  if (cp <= 0xFF) return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0;
  return cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

bool IsDigit(char32_t cp) {
  return cp < 0x80 ? IsAsciiDigit(cp) : InRanges(kDigitRanges, cp);
}

bool IsLetter(char32_t cp) {
  if (cp < 0x80) return (cp | 0x20) >= U'a' && (cp | 0x20) <= U'z';
  return InRanges(kLetterRanges, cp);
}

bool IsLetterOrDigit(char32_t cp) {
  return IsLetter(cp) || IsDigit(cp);
}

char32_t ToUpperInvariant(char32_t cp) {
  if (cp < 0x80) return cp >= U'a' && cp <= U'z' ? cp - 32 : cp;
  if (cp == kDotlessI) return cp;
  return MapRuns(kUpperRuns, cp);
}

char32_t ToLowerInvariant(char32_t cp) {
  if (cp < 0x80) return cp >= U'A' && cp <= U'Z' ? cp + 32 : cp;
  return MapRuns(kLowerRuns, cp);  // U+0130 has no simple lower-case mapping, so it stays
}

char32_t ToUpper(char32_t cp, const CultureInfo& culture) {
  if (culture.turkishCasing && cp == U'i') return kDottedCapitalI;
  if (cp == kDotlessI) return culture.IsInvariant() ? cp : U'I';
  return ToUpperInvariant(cp);
}

char32_t ToLower(char32_t cp, const CultureInfo& culture) {
  if (culture.turkishCasing) {
    if (cp == U'I') return kDotlessI;
    if (cp == kDottedCapitalI) return U'i';
  }
  return ToLowerInvariant(cp);
}

}  // namespace engine::text
