/*
 * Walks the pattern once from left to right, copies plain text and hands one item at a time to the
 * strict formatter, so a bad item spoils only itself. ItemEnd finds where an item stops and which
 * argument it names. FormatTolerant records the pieces kept as text and the arguments that were
 * formatted, and builds its single warning from both at the end.
 */
#include "platform/TolerantFormat.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end (one past the closing brace) of the item that starts at `open`, or npos when it is malformed.
// `index` gets the item's argument index.
std::size_t ItemEnd(std::string_view p, std::size_t open, std::size_t& index) {
  std::size_t pos = open + 1;
  if (pos == p.size() || !IsDigit(p[pos])) return std::string_view::npos;
  index = 0;
  while (pos < p.size() && IsDigit(p[pos])) {
    // The index stops growing once it reaches a million, so it never exceeds 9999999 and cannot
    // overflow; further digits are still skipped.
    if (index < 1000000) index = index * 10 + static_cast<std::size_t>(p[pos] - '0');
    ++pos;
  }
  // Alignment and format are checked by the strict formatter; here only the closing brace is found,
  // skipping doubled braces inside the format text.
  while (pos < p.size()) {
    const char c = p[pos];
    if (c == '{') {
      if (pos + 1 < p.size() && p[pos + 1] == '{') {
        pos += 2;
        continue;
      }
      return std::string_view::npos;
    }
    if (c == '}') {
      // In "{0:a}}b}" the pair at positions 4 and 5 is passed over and the brace at 7 closes the
      // item, so the result is 8.
      if (pos + 1 < p.size() && p[pos + 1] == '}') {
        pos += 2;
        continue;
      }
      return pos + 1;
    }
    ++pos;
  }
  return std::string_view::npos;
}

}  // namespace

std::string FormatTolerant(const engine::CultureInfo& culture, std::string_view pattern,
                           std::span<const engine::Value> args, std::string_view what) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  std::vector<bool> used(args.size(), false);
  std::vector<std::string> kept;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}" and is never
    // taken for an item.
    if ((c == '{' || c == '}') && pos + 1 < pattern.size() && pattern[pos + 1] == c) {
      out += c;
      pos += 2;
      continue;
    }
    if (c == '}') {
      kept.emplace_back("}");
      out += c;
      ++pos;
      continue;
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    std::size_t index = 0;
    const std::size_t end = ItemEnd(pattern, pos, index);
    // Only the brace itself is copied and the scan goes on right behind it, so in "{a {0}" the
    // later item is still formatted.
    if (end == std::string_view::npos) {
      kept.emplace_back("{");
      out += c;
      ++pos;
      continue;
    }
    const std::string_view item = pattern.substr(pos, end - pos);
    bool done = false;
    if (index < args.size()) {
      // The item alone, renumbered to its one argument, through the strict formatter.
      std::size_t digits = 1;
      while (IsDigit(item[digits])) ++digits;
      // "{2,5:N0}" becomes "{0,5:N0}" and gets a span holding just argument 2.
      const std::string single = "{0" + std::string(item.substr(digits));
      try {
        out += engine::text::FormatValues(culture, single, args.subspan(index, 1));
        // Marked only after formatting succeeded, so an argument whose items all failed is listed
        // as unused.
        used[index] = true;
        done = true;
      } catch (const std::exception&) {
      }
    }
    if (!done) {
      kept.emplace_back(item);
      out += item;
    }
    pos = end;
  }
  std::string unused;
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (used[i]) continue;
    if (!unused.empty()) unused += ", ";
    unused += std::to_string(i);
  }
  if (!kept.empty() || !unused.empty()) {
    std::string line = "[Localization] The format of '" + std::string(what) + "' does not fit its arguments:";
    if (!kept.empty()) {
      line += " kept";
      for (const auto& k : kept) line += " " + k;
      line += ";";
    }
    if (!unused.empty()) line += " unused arguments " + unused + ";";
    line += " pattern \"" + std::string(pattern) + "\"";
    engine::Log::Warning(line);
  }
  return out;
}
