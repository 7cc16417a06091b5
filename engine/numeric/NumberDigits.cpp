#include "engine/numeric/NumberDigits.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::numeric_detail {

namespace {

using u128 = unsigned __int128;

// Whether v (positive, finite) equals digits × 10^exp10 exactly, digits being a decimal integer
// below 10^18. Compares the odd parts and the powers of two of both sides.
bool IsExactly(double v, std::uint64_t digits, int exp10) {
  int e2;
  const double frac = std::frexp(v, &e2);
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
  e2 -= 53;
  const int mZeros = __builtin_ctzll(m);
  m >>= mZeros;
  e2 += mZeros;
  const int dZeros = __builtin_ctzll(digits);
  const std::uint64_t dOdd = digits >> dZeros;
  // digits × 10^exp10 = dOdd × 5^exp10 × 2^(dZeros + exp10)
  if (e2 != dZeros + exp10) return false;
  const int k = exp10 < 0 ? -exp10 : exp10;
  if (k > 27) return false;  // 5^28 alone exceeds any 64-bit odd part
  u128 pow5 = 1;
  for (int i = 0; i < k; ++i) pow5 *= 5;
  // exp10 >= 0: m == dOdd × 5^k; exp10 < 0: m × 5^k == dOdd.
  return exp10 >= 0 ? static_cast<u128>(m) == static_cast<u128>(dOdd) * pow5
                    : static_cast<u128>(m) * pow5 == static_cast<u128>(dOdd);
}

// Splits the output of to_chars(scientific) into its digits and decimal exponent.
int ParseScientific(const char* first, const char* last, char* digits, int& count) {
  count = 0;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  int exp = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exp);
  return exp;
}

}  // namespace

void NumberDigits::Set(std::string_view text) {
  count = static_cast<int>(text.size());
  std::memcpy(digits, text.data(), text.size());
  digits[count] = '\0';
}

void DoubleToDigits(double v, int precision, NumberDigits& out) {
  out.negative = std::signbit(v);
  out.isDecimal = false;
  out.scale = 0;
  out.Clear();
  const double a = std::fabs(v);
  if (a == 0.0) return;

  char buf[64];
  // One digit more than asked shows which way the last kept digit goes.
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision);
  char digits[24];
  int n;
  int exp = ParseScientific(buf, r.ptr, digits, n);
  bool roundUp = digits[precision] > '5';
  if (digits[precision] == '5') {
    std::uint64_t whole = 0;
    for (int i = 0; i <= precision; ++i) whole = whole * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    if (IsExactly(a, whole, exp - precision)) {
      roundUp = true;
    } else {
      // Not a tie, so rounding straight to `precision` digits decides correctly.
      r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision - 1);
      exp = ParseScientific(buf, r.ptr, digits, n);
      roundUp = false;
      digits[precision] = '0';
    }
  }
  n = precision;
  if (roundUp) {
    int i = n - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';
      for (int j = 1; j < n; ++j) digits[j] = '0';
      ++exp;
    }
  }
  while (n > 0 && digits[n - 1] == '0') --n;
  out.Set(std::string_view(digits, static_cast<std::size_t>(n)));
  out.scale = exp + 1;
}

void UnsignedToDigits(std::uint64_t v, NumberDigits& out) {
  out.isDecimal = false;
  out.scale = 0;
  out.Clear();
  if (v == 0) return;
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.Set(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
  out.scale = out.count;
}

}  // namespace engine::numeric_detail
