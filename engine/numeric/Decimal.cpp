#include "engine/numeric/Decimal.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <utility>
#include <ostream>

#include "engine/Exception.h"
#include "engine/numeric/NumberDigits.h"

namespace engine {

namespace {

using u128 = Decimal::Magnitude;

constexpr double kDoublePowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                        1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

[[noreturn]] void ThrowOverflow() {
  throw OverflowError("Value was either too large or too small for a Decimal.");
}

// Wide enough for a product of two magnitudes or a magnitude aligned to 28 more places.
struct Wide {
  std::uint64_t w[4] = {0, 0, 0, 0};  // least significant first

  static Wide From(u128 v) {
    Wide r;
    r.w[0] = static_cast<std::uint64_t>(v);
    r.w[1] = static_cast<std::uint64_t>(v >> 64);
    return r;
  }
  bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  bool FitsMagnitude() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  u128 Low() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
  bool IsOdd() const { return (w[0] & 1) != 0; }

  void MultiplySmall(std::uint64_t k) {
    u128 carry = 0;
    for (auto& limb : w) {
      const u128 p = static_cast<u128>(limb) * k + carry;
      limb = static_cast<std::uint64_t>(p);
      carry = p >> 64;
    }
  }
  // Returns the remainder.
  std::uint32_t DivideSmall(std::uint32_t d) {
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
      const u128 cur = (rem << 64) | w[i];
      w[i] = static_cast<std::uint64_t>(cur / d);
      rem = cur % d;
    }
    return static_cast<std::uint32_t>(rem);
  }
  void AddSmall(std::uint64_t k) {
    for (auto& limb : w) {
      const std::uint64_t before = limb;
      limb += k;
      if (limb >= before) return;
      k = 1;
    }
  }
  static int Compare(const Wide& a, const Wide& b) {
    for (int i = 3; i >= 0; --i)
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
  }
  static Wide Add(const Wide& a, const Wide& b) {
    Wide r;
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
      const u128 s = static_cast<u128>(a.w[i]) + b.w[i] + carry;
      r.w[i] = static_cast<std::uint64_t>(s);
      carry = s >> 64;
    }
    return r;
  }
  // a − b for a ≥ b.
  static Wide Subtract(const Wide& a, const Wide& b) {
    Wide r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint64_t bi = b.w[i] + borrow;
      const bool under = bi < borrow || a.w[i] < bi;
      r.w[i] = a.w[i] - bi;
      borrow = under ? 1 : 0;
    }
    return r;
  }
  static Wide Multiply(u128 a, u128 b) {
    const std::uint64_t x[2] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
    const std::uint64_t y[2] = {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
    Wide r;
    for (int i = 0; i < 2; ++i) {
      u128 carry = 0;
      for (int j = 0; j < 2; ++j) {
        const u128 p = static_cast<u128>(x[i]) * y[j] + r.w[i + j] + carry;
        r.w[i + j] = static_cast<std::uint64_t>(p);
        carry = p >> 64;
      }
      r.w[i + 2] = static_cast<std::uint64_t>(carry);
    }
    return r;
  }
};

Wide Aligned(u128 magnitude, int extraPlaces) {
  Wide w = Wide::From(magnitude);
  for (int i = 0; i < extraPlaces; ++i) w.MultiplySmall(10);
  return w;
}

// Drops digits until the magnitude fits and the scale is at most 28, then rounds half to even.
// `pending` is a digit already dropped by the caller and `sticky` whether anything after it was non-zero.
Decimal Fit(Wide m, int scale, bool negative, std::uint32_t pending = 0, bool sticky = false) {
  for (;;) {
    while (scale > Decimal::kMaxScale || !m.FitsMagnitude()) {
      if (scale <= 0) ThrowOverflow();
      sticky = sticky || pending != 0;
      pending = m.DivideSmall(10);
      --scale;
    }
    const bool up = pending > 5 || (pending == 5 && (sticky || m.IsOdd()));
    if (!up) break;
    m.AddSmall(1);
    pending = 0;
    sticky = false;
    if (m.FitsMagnitude()) break;
  }
  return Decimal::FromParts(m.Low(), scale, negative);
}

// Digit text of a magnitude.
std::string MagnitudeDigits(u128 v) {
  if (v == 0) return "0";
  char buf[40];
  int n = 0;
  while (v != 0) {
    buf[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  }
  std::string s(static_cast<std::size_t>(n), '0');
  for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = buf[n - 1 - i];
  return s;
}

Decimal FromNumberDigits(const numeric_detail::NumberDigits& d) {
  if (d.count == 0) return Decimal();
  // value = digits × 10^(scale − count); a value too small for 28 places is plain zero.
  const Decimal r = Decimal::FromDigits(d.View(), d.count - d.scale, d.negative);
  return r.IsZero() ? Decimal() : r;
}

Decimal WithoutTrailingZeros(const Decimal& d) {
  u128 m = d.Mantissa();
  int scale = d.Scale();
  while (scale > 0 && m % 10 == 0) {
    m /= 10;
    --scale;
  }
  return Decimal::FromParts(m, scale, d.IsNegative());
}

// Removes `places` fraction digits; answers the first removed digit and whether any later one was set.
u128 DropPlaces(u128 magnitude, int places, std::uint32_t& first, bool& sticky) {
  first = 0;
  sticky = false;
  for (int i = 0; i < places; ++i) {
    sticky = sticky || first != 0;
    first = static_cast<std::uint32_t>(magnitude % 10);
    magnitude /= 10;
  }
  return magnitude;
}

}  // namespace

Decimal Decimal::FromParts(Magnitude magnitude, int scale, bool negative) {
  if (magnitude > kMaxMagnitude) throw ArgumentOutOfRange("Decimal magnitude exceeds 96 bits.");
  if (scale < 0 || scale > kMaxScale)
    throw ArgumentOutOfRange("Decimal's scale value must be between 0 and 28, inclusive.");
  return Decimal(magnitude, scale, negative);
}

Decimal Decimal::FromDigits(std::string_view digits, int scale, bool negative) {
  std::size_t start = 0;
  while (start < digits.size() && digits[start] == '0') ++start;
  digits.remove_prefix(start);
  // Sixty digits stay exact in the wide form; later ones only matter for rounding.
  constexpr std::size_t kKept = 60;
  Wide m;
  const std::size_t kept = digits.size() < kKept ? digits.size() : kKept;
  for (std::size_t i = 0; i < kept; ++i) {
    m.MultiplySmall(10);
    m.AddSmall(static_cast<std::uint64_t>(digits[i] - '0'));
  }
  std::uint32_t pending = 0;
  bool sticky = false;
  if (digits.size() > kept) {
    pending = static_cast<std::uint32_t>(digits[kept] - '0');
    for (std::size_t i = kept + 1; i < digits.size(); ++i) sticky = sticky || digits[i] != '0';
    scale -= static_cast<int>(digits.size() - kept);
  }
  if (m.IsZero()) return Decimal(0, scale < 0 ? 0 : (scale > kMaxScale ? kMaxScale : scale), false);
  for (; scale < 0; ++scale) {
    if (pending != 0 || sticky) ThrowOverflow();
    m.MultiplySmall(10);
    if (!m.FitsMagnitude()) ThrowOverflow();
  }
  return Fit(m, scale, negative, pending, sticky);
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) ThrowOverflow();
  numeric_detail::NumberDigits d;
  numeric_detail::DoubleToDigits(value, 15, d);
  return FromNumberDigits(d);
}

Decimal Decimal::FromFloat(float value) {
  if (!std::isfinite(value)) ThrowOverflow();
  // The float's binary exponent: below 2^-94 even 28 places hold less than half a unit; from 2^96 on
  // nothing fits.
  const int exponent = static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF) - 126;
  if (exponent < -94) return Decimal();
  if (exponent > 96) ThrowOverflow();
  // Scale the value in double to a seven-digit integer and round that half to even (4256452.5f gives
  // 4256452). The power comes from the exponent × log10(2) in 16-bit fixed point, so it can fall one
  // short and the integer then rounds up to 10^7, eight digits.
  double scaled = std::fabs(static_cast<double>(value));
  int power = 6 - ((exponent * 19728) >> 16);
  if (power >= 0) {
    if (power > kMaxScale) power = kMaxScale;
    scaled *= kDoublePowersOf10[power];
  } else if (power != -1 || scaled >= 1e7) {
    scaled /= kDoublePowersOf10[-power];
  } else {
    power = 0;
  }
  if (scaled < 1e6 && power < kMaxScale) {
    scaled *= 10;
    ++power;
  }
  auto digits = static_cast<std::uint32_t>(Math::Round(scaled));
  if (digits == 0) return Decimal();
  const bool negative = value < 0;
  if (power < 0) {
    u128 magnitude = digits;
    for (int i = power; i < 0; ++i) magnitude *= 10;
    if (magnitude > kMaxMagnitude) ThrowOverflow();
    return Decimal(magnitude, 0, negative);
  }
  // Trailing zeros go in steps of four, two and one place, at most six and never below the units, so
  // 0.0001f, which rounds to 10000000 × 10^-11, keeps one (0.00010).
  int droppable = power < 6 ? power : 6;
  for (const auto& [places, unit] : {std::pair{4, 10000u}, std::pair{2, 100u}, std::pair{1, 10u}}) {
    if (droppable >= places && digits % unit == 0) {
      digits /= unit;
      power -= places;
      droppable -= places;
    }
  }
  return Decimal(digits, power, negative);
}

double Decimal::ToDouble() const {
  std::string text = MagnitudeDigits(magnitude_);
  text += "e-";
  text += std::to_string(scale_);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return negative_ ? -v : v;
}

std::int64_t Decimal::ToInt64() const {
  const u128 whole = Truncate(*this).magnitude_;
  if (negative_) {
    if (whole > (static_cast<u128>(1) << 63)) ThrowOverflow();
    return static_cast<std::int64_t>(-static_cast<__int128>(whole));
  }
  if (whole > static_cast<u128>(INT64_MAX)) ThrowOverflow();
  return static_cast<std::int64_t>(whole);
}

std::int32_t Decimal::ToInt32() const {
  const u128 whole = Truncate(*this).magnitude_;
  if (whole > (negative_ ? static_cast<u128>(2147483648u) : static_cast<u128>(INT32_MAX)))
    throw OverflowError("Value was either too large or too small for an Int32.");
  return static_cast<std::int32_t>(negative_ ? -static_cast<std::int64_t>(whole)
                                             : static_cast<std::int64_t>(whole));
}

std::string Decimal::ToInvariantDigits() const {
  std::string digits = MagnitudeDigits(magnitude_);
  if (scale_ > 0) {
    if (digits.size() <= static_cast<std::size_t>(scale_))
      digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(scale_), ".");
  }
  return negative_ ? "-" + digits : digits;
}

Decimal Decimal::Truncate(const Decimal& d) {
  std::uint32_t first;
  bool sticky;
  return Decimal(DropPlaces(d.magnitude_, d.scale_, first, sticky), 0, d.negative_);
}

Decimal Decimal::Floor(const Decimal& d) {
  std::uint32_t first;
  bool sticky;
  u128 whole = DropPlaces(d.magnitude_, d.scale_, first, sticky);
  if (d.negative_ && (first != 0 || sticky)) ++whole;
  return Decimal(whole, 0, d.negative_);
}

Decimal Decimal::Ceiling(const Decimal& d) {
  std::uint32_t first;
  bool sticky;
  u128 whole = DropPlaces(d.magnitude_, d.scale_, first, sticky);
  if (!d.negative_ && (first != 0 || sticky)) ++whole;
  return Decimal(whole, 0, d.negative_);
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
  if (decimals < 0 || decimals > kMaxScale)
    throw ArgumentOutOfRange(
        "Decimal can only round to between 0 and 28 digits of precision. (Parameter 'decimals')");
  if (d.scale_ <= decimals) return d;
  std::uint32_t first;
  bool sticky;
  u128 kept = DropPlaces(d.magnitude_, d.scale_ - decimals, first, sticky);
  const bool up = mode == MidpointRounding::AwayFromZero
                      ? first >= 5
                      : first > 5 || (first == 5 && (sticky || (kept & 1) != 0));
  if (up) ++kept;  // cannot overflow: a dropped digit leaves room for one more
  return Decimal(kept, decimals, d.negative_);
}

Decimal Decimal::operator-() const {
  return Decimal(magnitude_, scale_, !negative_);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
  const Wide x = Aligned(a.magnitude_, scale - a.scale_);
  const Wide y = Aligned(b.magnitude_, scale - b.scale_);
  if (a.negative_ == b.negative_) return Fit(Wide::Add(x, y), scale, a.negative_);
  const int cmp = Wide::Compare(x, y);
  if (cmp == 0) return Decimal(0, scale, false);
  return cmp > 0 ? Fit(Wide::Subtract(x, y), scale, a.negative_)
                 : Fit(Wide::Subtract(y, x), scale, b.negative_);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  const int scale = a.scale_ + b.scale_;
  const bool negative = a.negative_ != b.negative_;
  constexpr u128 kWord = static_cast<u128>(1) << 32;
  if (a.magnitude_ < kWord && b.magnitude_ < kWord) {
    // Two one-word magnitudes: their product stays below 2^64, so more than 19 places beyond 28 leave
    // less than half a unit, which is plain zero. Otherwise a zero product keeps the places it was given
    // (1.5 × 0 is 0.0, up to 28 of them).
    if (scale > Decimal::kMaxScale + 19) return Decimal();
    return Fit(Wide::Multiply(a.magnitude_, b.magnitude_), scale, negative);
  }
  // A wider operand times zero is plain zero, whatever the places (4529610.5589 × 0 is 0).
  const Wide product = Wide::Multiply(a.magnitude_, b.magnitude_);
  if (product.IsZero()) return Decimal();
  return Fit(product, scale, negative);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.magnitude_ == 0) throw DivideByZero();
  const bool negative = a.negative_ != b.negative_;
  if (a.magnitude_ == 0) return Decimal(0, a.scale_ > b.scale_ ? a.scale_ - b.scale_ : 0, false);
  const u128 divisor = b.magnitude_;
  u128 q = a.magnitude_ / divisor;
  u128 r = a.magnitude_ % divisor;
  // A quotient that is exact at the operands' own places keeps them (1.00 / 1 is 1.00); any other one
  // loses its trailing zeros (7.60 / -2.1 is -3.619047619047619047619047619, an underflow is 0).
  const bool inexact = r != 0;
  int scale = a.scale_ - b.scale_;
  // Long division one decimal place at a time; every intermediate stays below 2^100.
  std::uint32_t pending = 0;
  bool sticky = false;
  while (scale < 0 || (r != 0 && scale < Decimal::kMaxScale)) {
    const u128 digit = (r * 10) / divisor;
    const u128 next = q * 10 + digit;
    if (next > Decimal::kMaxMagnitude) {
      if (scale < 0) ThrowOverflow();
      pending = static_cast<std::uint32_t>(digit);
      sticky = (r * 10) % divisor != 0;
      r = 0;
      break;
    }
    q = next;
    r = (r * 10) % divisor;
    ++scale;
  }
  if (r != 0) {
    // Out of places: the next digit and what remains after it decide the rounding.
    pending = static_cast<std::uint32_t>((r * 10) / divisor);
    sticky = (r * 10) % divisor != 0;
  }
  const Decimal quotient = Fit(Wide::From(q), scale, negative, pending, sticky);
  return inexact ? WithoutTrailingZeros(quotient) : quotient;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const bool aZero = a.magnitude_ == 0;
  const bool bZero = b.magnitude_ == 0;
  if (aZero && bZero) return std::strong_ordering::equal;
  if (a.negative_ != b.negative_)
    return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
  int cmp = Wide::Compare(Aligned(a.magnitude_, scale - a.scale_), Aligned(b.magnitude_, scale - b.scale_));
  if (a.negative_) cmp = -cmp;
  return cmp < 0 ? std::strong_ordering::less
                 : (cmp > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) {
  return os << d.ToInvariantDigits();
}

}  // namespace engine
