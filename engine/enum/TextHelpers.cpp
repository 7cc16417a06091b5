#include "engine/enum/TextHelpers.h"

#include <cstdint>

#include "engine/text/Text.h"

namespace engine::detail {
namespace {

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Length of the well-formed white-space sequence starting at `pos`, 0 when there is none.
std::size_t WhiteAt(std::string_view s, std::size_t pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(pos);
  if (b < 0x80) return IsWhiteSpace(b) ? 1 : 0;
  if ((b & 0xE0) == 0xC0 && pos + 1 < s.size() && (byte(pos + 1) & 0xC0) == 0x80) {
    char32_t c = (char32_t(b & 0x1F) << 6) | (byte(pos + 1) & 0x3F);
    return IsWhiteSpace(c) ? 2 : 0;
  }
  if ((b & 0xF0) == 0xE0 && pos + 2 < s.size() && (byte(pos + 1) & 0xC0) == 0x80 &&
      (byte(pos + 2) & 0xC0) == 0x80) {
    char32_t c = (char32_t(b & 0x0F) << 12) | (char32_t(byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F);
    return IsWhiteSpace(c) ? 3 : 0;
  }
  return 0;
}

char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t n = WhiteAt(text, begin);
    if (n == 0) break;
    begin += n;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back to the start of the last code point (at most 3 bytes for the white-space set).
    std::size_t start = end - 1;
    while (start > begin && end - start < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
      --start;
    if (WhiteAt(text, start) != end - start) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Names are nearly always ASCII; fold those here and leave the rest to the Unicode case tables.
  bool ascii = true;
  for (char c : a) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  for (char c : b) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) return text::Equals(a, b, text::StringComparison::OrdinalIgnoreCase);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  }
  return true;
}

}  // namespace engine::detail
