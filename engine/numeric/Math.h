#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

enum class MidpointRounding { ToEven, AwayFromZero };

// Rounding and conversions with .NET's results, which the stored tables and saves expect. Casts from
// floating point to integers never have undefined behaviour: they truncate toward zero, saturate at the
// target's range and map NaN to 0, the same on every device.
class Math {
 public:
  // Nearest integral value; halves go to the even neighbour unless asked otherwise.
  static double Round(double x, MidpointRounding mode = MidpointRounding::ToEven);
  static float Round(float x, MidpointRounding mode = MidpointRounding::ToEven);
  // x × 10^digits rounded, then ÷ 10^digits, in double (so 0.125 gives 0.12 and 1.005 gives 1).
  // `digits` must be 0..15, else ArgumentOutOfRange.
  static double Round(double x, int digits, MidpointRounding mode = MidpointRounding::ToEven);
  static float Round(float x, int digits, MidpointRounding mode = MidpointRounding::ToEven);

  static double Floor(double x) { return std::floor(x); }
  static float Floor(float x) { return std::floor(x); }
  static double Ceiling(double x) { return std::ceil(x); }
  static float Ceiling(float x) { return std::ceil(x); }
  static double Truncate(double x) { return std::trunc(x); }
  static float Truncate(float x) { return std::trunc(x); }

  // Single-precision rounding to int, saturating: halves to even, down, up.
  static std::int32_t RoundToInt(float x) { return SaturatingCast<std::int32_t>(Round(x)); }
  static std::int32_t FloorToInt(float x) { return SaturatingCast<std::int32_t>(std::floor(x)); }
  static std::int32_t CeilToInt(float x) { return SaturatingCast<std::int32_t>(std::ceil(x)); }

  // Checked conversions: nearest, halves to even; NaN or a result outside the range raises
  // OverflowError "Value was either too large or too small for an Int32." (or Int64).
  static std::int32_t ToInt32(double x);
  static std::int64_t ToInt64(double x);

  // The cast `(T)x`: truncation toward zero, saturated at T's range, NaN → 0.
  template <std::integral T>
  static T SaturatingCast(double x) {
    if (std::isnan(x)) return 0;
    const double t = std::trunc(x);
    // The bounds are powers of two (or zero), so they are exact in double.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (t <= lo) return std::numeric_limits<T>::min();
    if (t >= hiExclusive) return std::numeric_limits<T>::max();
    return static_cast<T>(t);
  }

  // Two's complement arithmetic that wraps around, for the places that count in 32 bits on purpose.
  static std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return Wrap32(std::uint32_t(a) + std::uint32_t(b));
  }
  static std::int32_t WrapSubtract(std::int32_t a, std::int32_t b) {
    return Wrap32(std::uint32_t(a) - std::uint32_t(b));
  }
  static std::int32_t WrapMultiply(std::int32_t a, std::int32_t b) {
    return Wrap32(std::uint32_t(a) * std::uint32_t(b));
  }

  // Arithmetic that stops at the range's ends instead of losing a balance to wrap-around.
  template <std::signed_integral T>
  static T SaturatingAdd(T a, T b) {
    T r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  template <std::signed_integral T>
  static T SaturatingSubtract(T a, T b) {
    T r;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  template <std::signed_integral T>
  static T SaturatingMultiply(T a, T b) {
    T r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  }

 private:
  static std::int32_t Wrap32(std::uint32_t v) { return static_cast<std::int32_t>(v); }
};

}  // namespace engine
