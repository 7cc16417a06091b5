/*
 * Turns dotted text into Version values and back. Parse and TryParse share one scanner that
 * reports failure as a code; Parse maps the code to an exception, while TryParse answers an empty
 * optional. Both then build the result with the constructor that matches the number of components
 * read, so absent components stay -1.
 */
#include "engine/collections/Version.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/Exception.h"

namespace engine {
namespace {

enum class ParseFailure { None, Count, Format, Overflow };

// `parts` and `count` are meaningful only when the result is None. "1.36.0" has two dots, so the
// loop runs three times and leaves parts {1, 36, 0, 0} with count 3. Dots are counted first, so
// "abc" is a Count failure, not a Format one.
ParseFailure ParseComponents(std::string_view text, std::array<std::int32_t, 4>& parts, int& count) {
  const auto dots = std::count(text.begin(), text.end(), '.');
  if (dots < 1 || dots > 3) return ParseFailure::Count;
  count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
    // Catches "1..2" and also "1.": there `start` equals the text's size, for which substr gives
    // an empty part.
    if (part.empty()) return ParseFailure::Format;
    std::int64_t value = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return ParseFailure::Format;
      value = value * 10 + (c - '0');
      // Testing after each digit keeps `value` far inside 64 bits, however long the component is.
      if (value > std::numeric_limits<std::int32_t>::max()) return ParseFailure::Overflow;
    }
    parts[count++] = static_cast<std::int32_t>(value);
    if (dot == std::string_view::npos) return ParseFailure::None;
    start = dot + 1;
  }
}

Version FromParts(const std::array<std::int32_t, 4>& p, int count) {
  switch (count) {
    case 2:
      return Version(p[0], p[1]);
    case 3:
      return Version(p[0], p[1], p[2]);
    default:
      return Version(p[0], p[1], p[2], p[3]);
  }
}

void CheckComponent(std::int32_t value, const char* name) {
  if (value < 0)
    throw ArgumentOutOfRange(
        std::string("Version's parameters must be greater than or equal to zero. (Parameter '") + name +
        "')");
}

}  // namespace

Version::Version(std::int32_t major, std::int32_t minor) : major_(major), minor_(minor) {
  CheckComponent(major, "major");
  CheckComponent(minor, "minor");
}

// Delegation checks major and minor first; build_ stays -1 until its own check has passed.
Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build) : Version(major, minor) {
  CheckComponent(build, "build");
  build_ = build;
}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision)
    : Version(major, minor, build) {
  CheckComponent(revision, "revision");
  revision_ = revision;
}

Version Version::Parse(std::string_view text) {
  std::array<std::int32_t, 4> parts{};
  int count = 0;
  switch (ParseComponents(text, parts, count)) {
    case ParseFailure::Count:
      throw ArgumentError("Version string portion was too short or too long.");
    case ParseFailure::Format:
      throw FormatError("Input string was not in a correct format.");
    case ParseFailure::Overflow:
      throw OverflowError("Value was either too large or too small for an Int32.");
    case ParseFailure::None:
      break;
  }
  return FromParts(parts, count);
}

std::optional<Version> Version::TryParse(std::string_view text) {
  std::array<std::int32_t, 4> parts{};
  int count = 0;
  if (ParseComponents(text, parts, count) != ParseFailure::None) return std::nullopt;
  return FromParts(parts, count);
}

std::string Version::ToString() const {
  std::string text = std::to_string(major_) + "." + std::to_string(minor_);
  // Zero is a present component, so 1.36.0 prints as "1.36.0" and 1.36 as "1.36".
  if (build_ >= 0) text += "." + std::to_string(build_);
  if (revision_ >= 0) text += "." + std::to_string(revision_);
  return text;
}

}  // namespace engine
