#pragma once

#include <cstdint>
#include <type_traits>

// Flag tests on enumerations over 32-bit integers.
class FlagUtils {
 public:
  // Whether value AND mask, read as a signed 32-bit integer, is above zero: bit 31 alone makes it
  // negative and so counts as not set.
  template <class T>
  requires(std::is_enum_v<T> && sizeof(T) == 4) static bool IsSet(T value, T mask) {
    const auto bits = static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(mask);
    return static_cast<std::int32_t>(bits) > 0;
  }
};
