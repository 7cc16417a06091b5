/*
 * Trims and compares UTF-8 text for name matching. Trimming decodes whole characters, while
 * comparison takes a bytewise path for ASCII and uses the Unicode routine otherwise.
 */
#include "engine/enum/TextHelpers.h"

#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"

namespace engine::detail {
namespace {

char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  // `begin` at the text's size means nothing but white space so far. For "  a b " the scan ends
  // with begin 2 and end 5, keeping the inner space.
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    if (text::IsWhiteSpace(text::DecodeUtf8(text, pos))) continue;
    if (begin == text.size()) begin = at;
    end = pos;
  }
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Names are nearly always ASCII; fold those here and leave the rest to the Unicode case tables.
  bool ascii = true;
  for (char c : a) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  for (char c : b) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) return text::Equals(a, b, text::StringComparison::OrdinalIgnoreCase);
  // Valid only after the non-ASCII case has left: there, upper and lower case may differ in byte
  // length.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  }
  return true;
}

}  // namespace engine::detail
