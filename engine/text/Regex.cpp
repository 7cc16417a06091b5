/*
 * Wraps std::regex for searching and replacing, and groups digits without it. Searches run over
 * the raw bytes of the input, so positions are byte offsets and ToMatch copies the results out.
 * Replace walks the matches, copying the text between them and letting Expand write each
 * substitution. InsertThousandsSeparators instead decodes code points, because its word and digit
 * tests need whole characters.
 */
#include "engine/text/Regex.h"

#include "engine/Exception.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

// The base must be the start of the searched input, since the position is measured from it. All
// text is copied, so the result outlives the input.
RegexMatch ToMatch(const std::cmatch& m, const char* base) {
  RegexMatch out;
  out.position = static_cast<std::size_t>(m[0].first - base);
  out.length = static_cast<std::size_t>(m[0].length());
  out.value = m[0].str();
  for (std::size_t g = 1; g < m.size(); ++g)
    out.groups.push_back(m[g].matched ? std::optional<std::string>(m[g].str()) : std::nullopt);
  return out;
}

// A group that does not exist or took no part in the match adds nothing.
void AppendGroup(std::string& out, const std::cmatch& m, std::size_t g) {
  if (g < m.size() && m[g].matched) out.append(m[g].first, m[g].second);
}

void Expand(std::string& out, std::string_view replacement, const std::cmatch& m, std::string_view input) {
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    if (c != '$' || i + 1 == replacement.size()) {
      out += c;
      continue;
    }
    const char n = replacement[i + 1];
    if (n == '$') {
      out += '$';
      ++i;
    } else if (n == '&') {
      AppendGroup(out, m, 0);
      ++i;
    } else if (n == '`') {
      // This runs from the start of the whole input, not from the end of the previous match.
      out.append(input.data(), m[0].first);
      ++i;
    } else if (n == '\'') {
      out.append(m[0].second, input.data() + input.size());
      ++i;
    } else if (n >= '0' && n <= '9') {
      // The longest run of digits that still names a group.
      std::size_t group = 0, used = 0, value = 0;
      // At most two digits are read, and the last value that names a group wins. With one group,
      // "$12" gives group 1 followed by a literal "2", while "$01" uses both digits for group 1.
      for (std::size_t k = i + 1;
           k < replacement.size() && k <= i + 2 && replacement[k] >= '0' && replacement[k] <= '9'; ++k) {
        value = value * 10 + static_cast<std::size_t>(replacement[k] - '0');
        if (value < m.size()) {
          group = value;
          used = k - i;
        }
      }
      if (used == 0) {
        // Only the dollar sign is written here; the digits follow as ordinary characters on the
        // next turns.
        out += c;
        continue;
      }
      AppendGroup(out, m, group);
      i += used;
    } else {
      out += c;
    }
  }
}

bool IsWordChar(char32_t cp) {
  return cp == U'_' || IsLetterOrDigit(cp);
}

}  // namespace

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern) {
  auto flags = std::regex::ECMAScript;
  if ((static_cast<unsigned>(options) & static_cast<unsigned>(RegexOptions::IgnoreCase)) != 0)
    flags |= std::regex::icase;
  try {
    regex_.assign(pattern_, flags);
  } catch (const std::regex_error& e) {
    // Callers see the engine's own exception type instead of the library's.
    throw ArgumentError("Invalid pattern '" + pattern_ + "': " + e.what());
  }
}

bool Regex::IsMatch(std::string_view input) const {
  return std::regex_search(input.data(), input.data() + input.size(), regex_);
}

bool Regex::IsFullMatch(std::string_view input) const {
  return std::regex_match(input.data(), input.data() + input.size(), regex_);
}

std::optional<RegexMatch> Regex::Match(std::string_view input) const {
  std::cmatch m;
  if (!std::regex_search(input.data(), input.data() + input.size(), m, regex_)) return std::nullopt;
  return ToMatch(m, input.data());
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
  std::vector<RegexMatch> out;
  // The default-constructed iterator marks the end. The iterator itself moves on after an empty
  // match, so the loop finishes.
  for (std::cregex_iterator it(input.data(), input.data() + input.size(), regex_), end; it != end; ++it)
    out.push_back(ToMatch(*it, input.data()));
  return out;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
  std::string out;
  const char* tail = input.data();
  for (std::cregex_iterator it(input.data(), input.data() + input.size(), regex_), end; it != end; ++it) {
    out.append(tail, (*it)[0].first);
    Expand(out, replacement, *it, input);
    // The tail is the first input byte not yet copied; without a match it stays at the start and
    // the whole input is returned unchanged.
    tail = (*it)[0].second;
  }
  out.append(tail, input.data() + input.size());
  return out;
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern) {
  // The pattern is compiled on every call, so a caller that repeats one should keep an instance.
  return Regex(pattern).IsMatch(input);
}

std::string Regex::Replace(std::string_view input, std::string_view pattern, std::string_view replacement) {
  return Regex(pattern).Replace(input, replacement);
}

std::string Regex::Escape(std::string_view text) {
  static constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}# ";
  std::string out;
  for (const char c : text) {
    // The set is pure ASCII, so bytes of multi-byte characters pass through unescaped.
    if (kSpecial.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string InsertThousandsSeparators(std::string_view text, std::string_view separator) {
  // Decode once; a position qualifies when both neighbours are word characters or both are not
  // (\B), and the digits from there to the end of the run are a positive multiple of three.
  std::vector<std::pair<std::size_t, char32_t>> chars;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    // Decoding advances the cursor, hence the copy of the offset taken before it.
    chars.emplace_back(at, DecodeUtf8(text, pos));
  }
  std::vector<std::size_t> runLeft(chars.size() + 1, 0);  // digits from index k onward
  // Filled from the back, so each entry builds on the next; the extra last slot stays 0. "1234"
  // gives 4, 3, 2, 1, 0.
  for (std::size_t k = chars.size(); k-- > 0;) runLeft[k] = IsDigit(chars[k].second) ? runLeft[k + 1] + 1 : 0;

  std::string out;
  // Each separator needs three digits of its own, so one per three bytes is an upper bound.
  out.reserve(text.size() + text.size() / 3 * separator.size());
  for (std::size_t k = 0; k <= chars.size(); ++k) {
    const bool wordBefore = k > 0 && IsWordChar(chars[k - 1].second);
    const bool wordAfter = k < chars.size() && IsWordChar(chars[k].second);
    // In "1234567" the counts 6 and 3 qualify, giving "1,234,567" with a comma. "123" gets no
    // leading separator, because its start is a word boundary. Decimal points have no special
    // role: "0.1234" becomes "0.1,234".
    if (wordBefore == wordAfter && runLeft[k] > 0 && runLeft[k] % 3 == 0) out += separator;
    if (k < chars.size()) {
      // The original bytes are copied up to the next character's offset rather than encoded again.
      const std::size_t end = k + 1 < chars.size() ? chars[k + 1].first : text.size();
      out.append(text.substr(chars[k].first, end - chars[k].first));
    }
  }
  return out;
}

}  // namespace engine::text
