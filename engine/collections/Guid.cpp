/*
 * Creates, parses and prints 128-bit ids. Parsing and printing both walk the 16 bytes from first
 * to last and put the dashes before bytes 4, 6, 8 and 10. New ids start as random bytes, of which
 * a few bits are then overwritten to mark version and variant.
 */
#include "engine/collections/Guid.h"

#include "engine/Exception.h"
#include "engine/random/Random.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

// 32 hex digits, with a "-" after the 8th, 12th, 16th and 20th when `dashes`.
bool ParseDigits(std::string_view text, bool dashes, Guid::ByteArray& out) {
  // The exact length keeps the unchecked indexing below in bounds: 32 digits, plus 4 dashes when
  // they are expected.
  if (text.size() != (dashes ? 36u : 32u)) return false;
  std::size_t i = 0;
  for (int b = 0; b < 16; ++b) {
    if (dashes && (b == 4 || b == 6 || b == 8 || b == 10)) {
      if (text[i++] != '-') return false;
    }
    const int hi = text::HexDigitValue(static_cast<unsigned char>(text[i++]));
    const int lo = text::HexDigitValue(static_cast<unsigned char>(text[i++]));
    // A character that is no hex digit shows as a negative value. out may be partly filled by
    // then, so callers use it only on true.
    if (hi < 0 || lo < 0) return false;
    out[b] = static_cast<std::uint8_t>(hi << 4 | lo);
  }
  return true;
}

}  // namespace

Guid Guid::NewGuid() {
  ByteArray bytes{};
  Random::FillIdentifierBytes(bytes);
  return FromRandomBytes(bytes);
}

Guid Guid::FromRandomBytes(ByteArray bytes) {
  // The high nibble becomes 4 and the low one stays random: 0xAB turns into 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  // The top two bits become 10, so 0xFF turns into 0xBF and the fourth group starts with 8, 9, a
  // or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  text = text::TrimAscii(text);
  ByteArray bytes{};
  bool ok = false;
  // The length alone picks the form; 38 is the dashed form plus a pair of brackets, which must
  // match.
  if (text.size() == 32) {
    ok = ParseDigits(text, false, bytes);
  } else if (text.size() == 36) {
    ok = ParseDigits(text, true, bytes);
  } else if (text.size() == 38 &&
             ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    ok = ParseDigits(text.substr(1, 36), true, bytes);
  }
  if (!ok) return std::nullopt;
  return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
  if (auto guid = TryParse(text)) return *guid;
  throw FormatError("Unrecognized Guid format.");
}

std::string Guid::ToString(std::string_view format) const {
  static constexpr char kHex[] = "0123456789abcdef";
  // A format longer than one character becomes '?', which the check below refuses.
  const char f = format.empty() ? 'D' : format.size() == 1 ? format[0] : '?';
  const bool dashes = f == 'D' || f == 'd' || f == 'B' || f == 'b' || f == 'P' || f == 'p';
  if (!dashes && f != 'N' && f != 'n') {
    throw FormatError("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
  }
  std::string text;
  // The longest form: 32 digits, 4 dashes and 2 brackets.
  text.reserve(38);
  if (f == 'B' || f == 'b') text += '{';
  if (f == 'P' || f == 'p') text += '(';
  for (int b = 0; b < 16; ++b) {
    if (dashes && (b == 4 || b == 6 || b == 8 || b == 10)) text += '-';
    text += kHex[bytes_[b] >> 4];
    text += kHex[bytes_[b] & 15];
  }
  if (f == 'B' || f == 'b') text += '}';
  if (f == 'P' || f == 'p') text += ')';
  return text;
}

}  // namespace engine
