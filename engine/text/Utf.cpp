#include "engine/text/Utf.h"

#include "engine/Exception.h"

namespace engine::text {

namespace {

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Unit position → byte offset for the two edges of a range: `Start` skips a character that the
// position falls inside, `End` stops before it.
enum class Edge { Start, End };

std::size_t ByteOffset(std::string_view text, std::size_t units, Edge edge) {
  std::size_t pos = 0, seen = 0;
  while (pos < text.size() && seen < units) {
    std::size_t next = pos;
    const char32_t cp = DecodeUtf8(text, next);
    const std::size_t width = cp > 0xFFFF ? 2 : 1;
    if (seen + width > units) return edge == Edge::Start ? next : pos;
    seen += width;
    pos = next;
  }
  return pos;
}

std::size_t UnitsBefore(std::string_view text, std::size_t bytes) {
  return Utf16Length(text.substr(0, bytes));
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int need;
  char32_t cp;
  unsigned char lo = 0x80, hi = 0xBF;  // the valid range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    ++pos;
    return ReplacementChar;
  }
  ++pos;
  for (int k = 0; k < need; ++k) {
    if (pos >= text.size()) return ReplacementChar;
    const auto b = static_cast<unsigned char>(text[pos]);
    if (k == 0 ? (b < lo || b > hi) : !IsContinuation(b)) return ReplacementChar;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  DecodeUtf8(text, next);
  return next - pos;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = ReplacementChar;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  AppendUtf8(out, cp);
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t from = pos;
    if (DecodeUtf8(bytes, pos) == ReplacementChar &&
        (pos - from != 3 || bytes.compare(from, 3, "\xEF\xBF\xBD") != 0))
      return false;
  }
  return true;
}

std::string ToValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t from = pos;
    const char32_t cp = DecodeUtf8(bytes, pos);
    if (cp == ReplacementChar)
      AppendUtf8(out, cp);
    else
      out.append(bytes.substr(from, pos - from));
  }
  return out;
}

std::string_view StripBom(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = DecodeUtf8(text, pos);
    if (cp > 0xFFFF) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, u);  // a lone surrogate comes out as U+FFFD
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) units += DecodeUtf8(text, pos) > 0xFFFF ? 2 : 1;
  return units;
}

std::string Utf16Substring(std::string_view text, std::size_t start) {
  if (start > Utf16Length(text))
    throw ArgumentOutOfRange("startIndex cannot be larger than length of string. (Parameter 'startIndex')");
  return ToValidUtf8(text.substr(ByteOffset(text, start, Edge::Start)));
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length) {
  const std::size_t total = Utf16Length(text);
  if (start > total)
    throw ArgumentOutOfRange("startIndex cannot be larger than length of string. (Parameter 'startIndex')");
  if (length > total - start)
    throw ArgumentOutOfRange(
        "Index and length must refer to a location within the string. (Parameter 'length')");
  const std::size_t from = ByteOffset(text, start, Edge::Start);
  const std::size_t to = ByteOffset(text, start + length, Edge::End);
  return to > from ? ToValidUtf8(text.substr(from, to - from)) : std::string();
}

std::string Utf16Left(std::string_view text, std::size_t count) {
  return ToValidUtf8(text.substr(0, ByteOffset(text, count, Edge::End)));
}

std::string Utf16Reverse(std::string_view text) {
  std::u32string chars;
  for (std::size_t pos = 0; pos < text.size();) chars += DecodeUtf8(text, pos);
  std::string out;
  out.reserve(text.size());
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) AppendUtf8(out, *it);
  return out;
}

int Utf16IndexOf(std::string_view text, std::string_view value, std::size_t start) {
  if (start > Utf16Length(text))
    throw ArgumentOutOfRange(
        "Index was out of range. Must be non-negative and less than the size of the collection. "
        "(Parameter 'startIndex')");
  const std::size_t from = ByteOffset(text, start, Edge::Start);
  const std::size_t at = text.find(value, from);
  return at == std::string_view::npos ? -1 : static_cast<int>(UnitsBefore(text, at));
}

int Utf16LastIndexOf(std::string_view text, std::string_view value) {
  const std::size_t at = text.rfind(value);
  return at == std::string_view::npos ? -1 : static_cast<int>(UnitsBefore(text, at));
}

}  // namespace engine::text
