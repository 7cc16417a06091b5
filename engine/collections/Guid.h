#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier, bytes in text order.
class Guid {
 public:
  using ByteArray = std::array<std::uint8_t, 16>;

  // The empty id, all zeros.
  constexpr Guid() = default;
  explicit constexpr Guid(const ByteArray& bytes) : bytes_(bytes) {}

  // A version-4 (random) id from the random module's identifier stream: reproducible under --seed, and
  // never shifting the game's draws.
  static Guid NewGuid();
  // Random bytes made a version-4 id (version and variant bits set).
  static Guid FromRandomBytes(ByteArray bytes);

  // "N" (32 hex digits), "D" (8-4-4-4-12), "B" ({D}) or "P" ((D)); hex digits of either case, white space
  // around allowed. Parse raises FormatError.
  static Guid Parse(std::string_view text);
  static std::optional<Guid> TryParse(std::string_view text);

  // "N", "D" (the default), "B" or "P", lower-case hex; FormatError for another format.
  std::string ToString(std::string_view format = "D") const;

  const ByteArray& Bytes() const { return bytes_; }
  bool IsEmpty() const { return *this == Guid(); }
  // The version nibble (4 for random ids).
  int VersionNumber() const { return bytes_[6] >> 4; }

  auto operator<=>(const Guid&) const = default;

 private:
  ByteArray bytes_{};
};

}  // namespace engine
