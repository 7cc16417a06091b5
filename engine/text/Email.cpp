/*
 * Checks an address by its grammar alone, using byte-level scans after one UTF-8 check. The local
 * part is read first, as a quoted string or a dot sequence, which fixes where "@" stands. What
 * follows must then be a dot sequence of label characters.
 */
#include "engine/text/Email.h"

#include "engine/text/Utf.h"

namespace engine::text {

namespace {

// RFC 5322 atext, with non-ASCII allowed as internationalized addresses do.
bool IsAtext(unsigned char c) {
  if (c >= 0x80) return true;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsLabelChar(unsigned char c) {
  return c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '_';
}

// atom *("." atom), each atom at least one character.
bool IsDotSequence(std::string_view s, bool (*allowed)(unsigned char)) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '.') {
      // Looking back one byte stays in range, because a leading dot was refused above.
      if (s[i - 1] == '.') return false;
    } else if (!allowed(c)) {
      return false;
    }
  }
  return true;
}

// A quoted local part from s[0] == '"'; returns its length or 0.
std::size_t QuotedLength(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '"') return i + 1;
    if (c == '\\') {
      // The byte after a backslash is skipped unexamined, so an escaped quote does not end the
      // string; a backslash at the very end fails.
      if (++i >= s.size()) return 0;
      continue;
    }
    if (c < 0x20 && c != '\t') return 0;
    if (c == 0x7F) return 0;
  }
  return 0;
}

}  // namespace

bool IsEmailAddress(std::string_view text) {
  if (text.empty() || !IsValidUtf8(text)) return false;
  std::size_t at;
  if (text.front() == '"') {
    const std::size_t quoted = QuotedLength(text);
    // The length counts both quotes, so below 3 means nothing between them. It is also the index
    // of the byte after the closing quote.
    if (quoted == 0 || quoted < 3 || quoted >= text.size() || text[quoted] != '@') return false;
    at = quoted;
  } else {
    at = text.find('@');
    if (at == std::string_view::npos || !IsDotSequence(text.substr(0, at), IsAtext)) return false;
  }
  return IsDotSequence(text.substr(at + 1), IsLabelChar);
}

}  // namespace engine::text
