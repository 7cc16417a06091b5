/*
 * Provides trimming, splitting, replacing, searching, case mapping and comparison for UTF-8 text.
 * Trimming, case mapping and Compare decode whole characters, while ordinal searches and
 * replacements work directly on bytes. The trims share two boundary scans, and both ways of
 * splitting pass their pieces through AddItem, which applies the options. Searches that ignore
 * case fold both sides to invariant upper case first, whereas Compare folds character by character
 * as it goes.
 */
#include "engine/text/Text.h"

#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

// An empty set stands for white space, so a public trim given no characters strips white space
// too.
bool InSet(char32_t cp, std::u32string_view chars) {
  return chars.empty() ? IsWhiteSpace(cp) : chars.find(cp) != std::u32string_view::npos;
}

// Byte offset after the leading run of trimmed characters.
std::size_t TrimmedStart(std::string_view s, std::u32string_view chars) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    // Decode through a second cursor, so the first one stays at the start of the character that
    // ends the run.
    std::size_t next = pos;
    if (!InSet(DecodeUtf8(s, next), chars)) break;
    pos = next;
  }
  return pos;
}

// Byte offset where the trailing run of trimmed characters starts.
std::size_t TrimmedEnd(std::string_view s, std::u32string_view chars, std::size_t from) {
  std::size_t end = from;
  // Scans forward and moves the end behind each character that is kept. For "  a b  " with a start
  // of 2, the end goes to 3, then 5, leaving "a b". If nothing is kept, the end equals the start
  // and the result is empty.
  for (std::size_t pos = from; pos < s.size();) {
    if (!InSet(DecodeUtf8(s, pos), chars)) end = pos;
  }
  return end;
}

std::string Trimmed(std::string_view s, std::u32string_view chars, bool start, bool end) {
  const std::size_t from = start ? TrimmedStart(s, chars) : 0;
  const std::size_t to = end ? TrimmedEnd(s, chars, from) : s.size();
  return std::string(s.substr(from, to - from));
}

template <typename F>
std::string MapChars(std::string_view s, F map) {
  // One code point maps to exactly one, so a mapping cannot expand a character into several; the
  // byte length may still change.
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) AppendUtf8(out, map(DecodeUtf8(s, pos)));
  return out;
}

std::string Fold(std::string_view s) {
  return MapChars(s, [](char32_t c) { return ToUpperInvariant(c); });
}

// Keys that order code points the way their UTF-16 units order: U+E000..U+FFFF above supplementary
// characters, whose first unit is a surrogate.
std::uint32_t Utf16OrderKey(char32_t cp) {
  if (cp < 0xD800) return cp;
  // Supplementary characters get keys 0xD800 to 0x10D7FF. U+E000 becomes 0x10E000 below, which is
  // above them all.
  if (cp >= 0x10000) return cp - 0x10000 + 0xD800;
  return cp + 0x100000;
}

void AddItem(std::vector<std::string>& out, std::string_view item, SplitOptions options) {
  const auto has = [&](SplitOptions o) {
    return (static_cast<unsigned>(options) & static_cast<unsigned>(o)) != 0;
  };
  // Trimming comes before the empty test, so with both options set an item of nothing but white
  // space is dropped.
  std::string value = has(SplitOptions::TrimEntries) ? Trim(item) : std::string(item);
  if (has(SplitOptions::RemoveEmptyEntries) && value.empty()) return;
  out.push_back(std::move(value));
}

}  // namespace

std::string Trim(std::string_view s) {
  return Trimmed(s, {}, true, true);
}
std::string TrimStart(std::string_view s) {
  return Trimmed(s, {}, true, false);
}
std::string TrimEnd(std::string_view s) {
  return Trimmed(s, {}, false, true);
}
std::string Trim(std::string_view s, std::u32string_view chars) {
  return Trimmed(s, chars, true, true);
}
std::string TrimStart(std::string_view s, std::u32string_view chars) {
  return Trimmed(s, chars, true, false);
}
std::string TrimEnd(std::string_view s, std::u32string_view chars) {
  return Trimmed(s, chars, false, true);
}

std::string_view TrimView(std::string_view s) {
  // The result points into the argument and copies nothing, so the caller must keep the underlying
  // text alive.
  const std::size_t from = TrimmedStart(s, {});
  return s.substr(from, TrimmedEnd(s, {}, from) - from);
}

std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && IsAsciiWhiteSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiWhiteSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsNullOrEmpty(const char* s) {
  return s == nullptr || *s == '\0';
}

bool IsNullOrWhiteSpace(std::string_view s) {
  // Empty text counts as white space, since both sides are then 0.
  return TrimmedStart(s, {}) == s.size();
}
bool IsNullOrWhiteSpace(const char* s) {
  return s == nullptr || IsNullOrWhiteSpace(std::string_view(s));
}

std::vector<std::string> Split(std::string_view s, char32_t separator, SplitOptions options) {
  // The view covers the parameter itself, which lives until the call returns.
  return SplitAny(s, std::u32string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, SplitOptions options) {
  std::vector<std::string> out;
  if (separator.empty()) {
    // An empty separator would be found at every position without advancing the search, so the
    // text is treated as a single item, still subject to the options.
    AddItem(out, s, options);
    return out;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(separator, from)) != std::string_view::npos; from = at + separator.size())
    AddItem(out, s.substr(from, at - from), options);
  // The rest after the last separator is an item even when empty: "a," split at "," gives "a" and
  // "" unless empty entries are removed.
  AddItem(out, s.substr(from), options);
  return out;
}

std::vector<std::string> SplitAny(std::string_view s, std::u32string_view separators, SplitOptions options) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t at = pos;
    // Decoding moves the cursor past the character, so the item ends at the saved offset and the
    // next one starts at the cursor. An empty separator set matches nothing and yields the whole
    // text.
    if (separators.find(DecodeUtf8(s, pos)) != std::u32string_view::npos) {
      AddItem(out, s.substr(from, at - from), options);
      from = pos;
    }
  }
  AddItem(out, s.substr(from), options);
  return out;
}

std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue) {
  // An empty search text would match without advancing, and the loop below would never end.
  if (oldValue.empty()) throw ArgumentError("String cannot be of zero length. (Parameter 'oldValue')");
  std::string out;
  std::size_t from = 0;
  // The search resumes behind each match in the source, so inserted text is not searched again and
  // matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
  for (std::size_t at; (at = s.find(oldValue, from)) != std::string_view::npos; from = at + oldValue.size()) {
    out.append(s.substr(from, at - from));
    out.append(newValue);
  }
  out.append(s.substr(from));
  return out;
}

bool Contains(std::string_view s, std::string_view value, StringComparison comparison) {
  if (comparison == StringComparison::Ordinal) return s.find(value) != std::string_view::npos;
  return Fold(s).find(Fold(value)) != std::string::npos;
}

bool StartsWith(std::string_view s, std::string_view value, StringComparison comparison) {
  // The substring is cut at the end of a shorter text, which then simply compares unequal.
  if (comparison == StringComparison::Ordinal) return s.substr(0, value.size()) == value;
  const std::string fs = Fold(s), fv = Fold(value);
  return std::string_view(fs).substr(0, fv.size()) == fv;
}

bool EndsWith(std::string_view s, std::string_view value, StringComparison comparison) {
  if (comparison == StringComparison::Ordinal)
    return s.size() >= value.size() && s.substr(s.size() - value.size()) == value;
  const std::string fs = Fold(s), fv = Fold(value);
  // The size test must come first, as the subtraction would wrap for a longer value.
  return fs.size() >= fv.size() && std::string_view(fs).substr(fs.size() - fv.size()) == fv;
}

int IndexOf(std::string_view s, std::string_view value, StringComparison comparison) {
  // Folding maps one character to one character of the same UTF-16 width, so unit indexes carry over.
  if (comparison == StringComparison::Ordinal) return Utf16IndexOf(s, value);
  return Utf16IndexOf(Fold(s), Fold(value));
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
  // Going through Compare avoids building two folded copies and stops at the first difference.
  return comparison == StringComparison::Ordinal ? a == b : Compare(a, b, comparison) == 0;
}

int Compare(std::string_view a, std::string_view b, StringComparison comparison) {
  const bool fold = comparison == StringComparison::OrdinalIgnoreCase;
  // Two cursors are needed, because characters that fold alike can take different numbers of
  // bytes.
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca = DecodeUtf8(a, i), cb = DecodeUtf8(b, j);
    if (fold) {
      ca = ToUpperInvariant(ca);
      cb = ToUpperInvariant(cb);
    }
    // Equality is tested on the characters, and the order keys are worked out only for the first
    // pair that differs.
    if (ca != cb) return Utf16OrderKey(ca) < Utf16OrderKey(cb) ? -1 : 1;
  }
  // One text is now a prefix of the other, and the longer one sorts last.
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

std::string ToUpperInvariant(std::string_view s) {
  return Fold(s);
}
std::string ToLowerInvariant(std::string_view s) {
  // The call inside the lambda takes a char32_t and so picks the single-character overload; it
  // does not recurse.
  return MapChars(s, [](char32_t c) { return ToLowerInvariant(c); });
}
std::string ToUpper(std::string_view s, const CultureInfo& culture) {
  return MapChars(s, [&](char32_t c) { return ToUpper(c, culture); });
}
std::string ToLower(std::string_view s, const CultureInfo& culture) {
  return MapChars(s, [&](char32_t c) { return ToLower(c, culture); });
}

}  // namespace engine::text
