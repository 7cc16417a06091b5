#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

// 64-bit FNV-1a, incremental, so a payload can be hashed while it is being written.
class Fnv1a64 {
 public:
  static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;

  Fnv1a64& Add(ByteView bytes) {
    for (const std::uint8_t b : bytes) hash_ = (hash_ ^ b) * kPrime;
    return *this;
  }
  Fnv1a64& Add(std::string_view bytes) { return Add(AsBytes(bytes)); }
  // Each whole 16-bit unit is mixed in at once, not byte by byte.
  Fnv1a64& AddUtf16(std::u16string_view units) {
    for (const char16_t u : units) hash_ = (hash_ ^ static_cast<std::uint64_t>(u)) * kPrime;
    return *this;
  }
  // The UTF-16 units of UTF-8 text.
  Fnv1a64& AddUtf16(std::string_view utf8);

  std::uint64_t Value() const { return hash_; }
  // The same bits, as stores that keep it in a signed 64-bit field see it.
  std::int64_t SignedValue() const { return static_cast<std::int64_t>(hash_); }

 private:
  std::uint64_t hash_ = kOffsetBasis;
};

inline std::uint64_t Fnv1a64Hash(ByteView bytes) {
  return Fnv1a64().Add(bytes).Value();
}
inline std::uint64_t Fnv1a64Hash(std::string_view bytes) {
  return Fnv1a64().Add(bytes).Value();
}
// Over the UTF-16 code units of UTF-8 text.
inline std::uint64_t Fnv1a64HashUtf16(std::string_view utf8) {
  return Fnv1a64().AddUtf16(utf8).Value();
}

}  // namespace engine
