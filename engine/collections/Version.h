#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An application version of 2 to 4 components. A missing build or revision is -1 and compares lower than
// any present one, so "1.36" < "1.36.0".
class Version {
 public:
  // "0.0".
  Version() = default;
  // ArgumentOutOfRange for a negative component.
  Version(std::int32_t major, std::int32_t minor);
  Version(std::int32_t major, std::int32_t minor, std::int32_t build);
  Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);

  // 2 to 4 "."-separated components of ASCII digits, each at most 2147483647, nothing else. Parse raises
  // ArgumentError for the wrong number of components, FormatError for other characters and
  // OverflowError for a component too large.
  static Version Parse(std::string_view text);
  static std::optional<Version> TryParse(std::string_view text);

  std::int32_t Major() const { return major_; }
  std::int32_t Minor() const { return minor_; }
  std::int32_t Build() const { return build_; }
  std::int32_t Revision() const { return revision_; }

  // The present components joined by ".".
  std::string ToString() const;

  // Component by component.
  auto operator<=>(const Version&) const = default;

 private:
  std::int32_t major_ = 0;
  std::int32_t minor_ = 0;
  std::int32_t build_ = -1;
  std::int32_t revision_ = -1;
};

}  // namespace engine
