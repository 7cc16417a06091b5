#include "engine/text/Uri.h"

#include "engine/text/Utf.h"

namespace engine::text {

namespace {
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

std::string EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string valid = ToValidUtf8(text);
  std::string out;
  out.reserve(valid.size() * 3);
  for (const char ch : valid) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string EscapeUrl(std::string_view text) {
  return EscapeDataString(text);
}

}  // namespace engine::text
