#pragma once

namespace engine {
struct CultureInfo;
}

namespace engine::text {

// White space as the platform's trimming and IsWhiteSpace saw it: U+0009–000D, 0020, 0085, 00A0,
// 1680, 2000–200A, 2028, 2029, 202F, 205F, 3000.
bool IsWhiteSpace(char32_t cp);
// ' ' and '\t'–'\r' only: the white space the number, date and identifier parsers skip.
constexpr bool IsAsciiWhiteSpace(char32_t cp) {
  return cp == U' ' || (cp >= U'\t' && cp <= U'\r');
}
// '0'–'9' only: what the number and date parsers accept.
constexpr bool IsAsciiDigit(char32_t cp) {
  return cp >= U'0' && cp <= U'9';
}
// The value of an ASCII hexadecimal digit, either case; -1 for anything else.
constexpr int HexDigitValue(char32_t cp) {
  if (cp >= U'0' && cp <= U'9') return static_cast<int>(cp - U'0');
  if (cp >= U'a' && cp <= U'f') return static_cast<int>(cp - U'a') + 10;
  if (cp >= U'A' && cp <= U'F') return static_cast<int>(cp - U'A') + 10;
  return -1;
}
// Unicode decimal digits (category Nd).
bool IsDigit(char32_t cp);
// Unicode letters (categories Lu, Ll, Lt, Lm, Lo).
bool IsLetter(char32_t cp);
bool IsLetterOrDigit(char32_t cp);

// Simple (one-to-one) case mappings for Latin, Greek, Cyrillic and Armenian; other characters are
// returned unchanged. Invariant casing leaves the Turkish ı and İ alone, as the platform did; a
// culture with Turkish casing maps i↔İ and ı↔I.
char32_t ToUpperInvariant(char32_t cp);
char32_t ToLowerInvariant(char32_t cp);
char32_t ToUpper(char32_t cp, const CultureInfo& culture);
char32_t ToLower(char32_t cp, const CultureInfo& culture);

}  // namespace engine::text
