#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/numeric/Math.h"

namespace engine {

// A .NET-compatible decimal, for the amounts the tables and saves store exactly: a 96-bit magnitude, a scale
// of 0..28 decimal places and a sign. +, − and × are exact while the result fits, otherwise rounded (halves
// to even) to the places that fit; ÷ gives up to 28–29 significant digits. Results outside
// ±79228162514264337593543950335 raise OverflowError; ÷ 0 raises DivideByZero. The scale is kept as written
// ("1.10" stays 1.10), equality ignores it; a quotient that is not exact at the operands' places drops
// its trailing zeros, and a zero product of a wide operand is plain 0 (see operator* and operator/).
// Text conversions live in NumberFormat.h and NumberParse.h.
class Decimal {
 public:
  using Magnitude = unsigned __int128;
  static constexpr int kMaxScale = 28;
  static constexpr Magnitude kMaxMagnitude = (static_cast<Magnitude>(1) << 96) - 1;

  constexpr Decimal() = default;
  template <std::integral T>
  requires(!std::same_as<T, bool>) constexpr Decimal(
      T value) {  // NOLINT: integers convert implicitly, so amounts mix with integer literals
    if constexpr (std::signed_integral<T>) {
      negative_ = value < 0;
      magnitude_ =
          negative_ ? static_cast<Magnitude>(-(static_cast<__int128>(value))) : static_cast<Magnitude>(value);
    } else {
      magnitude_ = static_cast<Magnitude>(value);
    }
  }

  // magnitude × 10^−scale with the sign; ArgumentOutOfRange outside the magnitude or scale range.
  static Decimal FromParts(Magnitude magnitude, int scale, bool negative);
  // The double's 15 significant digits (its "G15" text) without trailing zeros, rounded to 28 places;
  // OverflowError for non-finite values or beyond the range.
  static Decimal FromDouble(double value);
  // The float's 7 significant digits, the seventh rounded half to even on the float's exact value
  // (-4256452.5f gives -4256452), at most 28 places, then up to six trailing zeros dropped (0.53f gives
  // 0.53; 0.0001f, whose digits round up to eight, keeps one: 0.00010). OverflowError as FromDouble.
  static Decimal FromFloat(float value);
  // ASCII digits (any count, leading zeros allowed) × 10^−scale, rounded half to even to what fits;
  // OverflowError when the integer part does not fit. The parsers build on it.
  static Decimal FromDigits(std::string_view digits, int scale, bool negative);

  static constexpr Decimal Zero() { return Decimal(); }
  static constexpr Decimal One() { return Decimal(1); }
  static constexpr Decimal MaxValue() { return Decimal(kMaxMagnitude, 0, false); }
  static constexpr Decimal MinValue() { return Decimal(kMaxMagnitude, 0, true); }

  constexpr Magnitude Mantissa() const { return magnitude_; }
  constexpr int Scale() const { return scale_; }
  constexpr bool IsNegative() const { return negative_; }
  constexpr bool IsZero() const { return magnitude_ == 0; }

  // Nearest double / float.
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  // The cast: truncated toward zero; OverflowError outside the range.
  std::int64_t ToInt64() const;
  std::int32_t ToInt32() const;
  // The magnitude in decimal digits with the point and sign ("-1.10"), culture-free, for tests and logs.
  std::string ToInvariantDigits() const;

  static Decimal Truncate(const Decimal& d);
  static Decimal Floor(const Decimal& d);
  static Decimal Ceiling(const Decimal& d);
  // Rounds to `decimals` places (0..28, else ArgumentOutOfRange); a value with fewer places is unchanged.
  static Decimal Round(const Decimal& d, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
  static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
  Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
  Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
  Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  constexpr Decimal(Magnitude magnitude, int scale, bool negative)
      : magnitude_(magnitude), scale_(scale), negative_(negative && magnitude != 0) {}

  Magnitude magnitude_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

// The invariant digits, for test output and logs.
std::ostream& operator<<(std::ostream& os, const Decimal& d);

}  // namespace engine
