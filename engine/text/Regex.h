#pragma once

#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class RegexOptions : unsigned { None = 0, IgnoreCase = 1 };

struct RegexMatch {
  // Byte offset and length of the whole match in the input.
  std::size_t position = 0;
  std::size_t length = 0;
  std::string value;
  // Groups 1..n; an absent value for a group that took no part in the match.
  std::vector<std::optional<std::string>> groups;
};

// ECMAScript regular expressions over UTF-8 bytes, for the ASCII patterns the game uses. Immutable
// once built, so one instance may be used from any thread.
class Regex {
 public:
  // Throws ArgumentError for a malformed pattern.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

  const std::string& Pattern() const { return pattern_; }
  // A match anywhere in the input.
  bool IsMatch(std::string_view input) const;
  // The whole input matches.
  bool IsFullMatch(std::string_view input) const;
  std::optional<RegexMatch> Match(std::string_view input) const;
  std::vector<RegexMatch> Matches(std::string_view input) const;
  // Replaces every match. In `replacement`: "$1".."$99" (the longest number naming a group; an
  // unknown number stays literal), "$0" and "$&" the match, "$`" and "$'" the text before and after,
  // "$$" a dollar sign.
  std::string Replace(std::string_view input, std::string_view replacement) const;

  static bool IsMatch(std::string_view input, std::string_view pattern);
  static std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement);
  // Backslashes in front of every character with a meaning in a pattern.
  static std::string Escape(std::string_view text);

 private:
  std::string pattern_;
  std::regex regex_;
};

// What replacing "\B(?=(\d{3})+(?!\d))" by `separator` gives: a separator before every group of
// three digits counted from the end of a digit run, where the position is not a word boundary
// (Unicode letters, digits and '_' are word characters, as in the platform's regex).
std::string InsertThousandsSeparators(std::string_view text, std::string_view separator);

}  // namespace engine::text
