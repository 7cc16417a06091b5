#pragma once

#include <cstdint>
#include <string_view>

namespace engine::numeric_detail {

// A number as decimal digits: value = 0.d1d2d3... × 10^scale, with its sign. Zero has no digits. The
// digits are NUL-terminated so that the formatting loops can read one past the last.
struct NumberDigits {
  static constexpr int kCapacity = 40;
  char digits[kCapacity + 1] = {};
  int count = 0;
  int scale = 0;
  bool negative = false;
  // Decimal values keep trailing zeros of their scale ("1.10"); others have none.
  bool isDecimal = false;

  std::string_view View() const { return {digits, static_cast<std::size_t>(count)}; }
  void Set(std::string_view text);
  void Clear() {
    count = 0;
    digits[0] = '\0';
  }
};

// |v| (finite) correctly rounded to `precision` (1..17) significant digits, an exact tie going away
// from zero; trailing zeros dropped. The sign is taken from v.
void DoubleToDigits(double v, int precision, NumberDigits& out);

// Digits of an unsigned integer, exact, trailing zeros kept.
void UnsignedToDigits(std::uint64_t v, NumberDigits& out);

}  // namespace engine::numeric_detail
