#include "engine/numeric/Math.h"

#include "engine/Exception.h"

namespace engine {

namespace {

constexpr double kPowersOf10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Rounds to an integral value without depending on the floating-point environment's mode.
double RoundIntegral(double x, MidpointRounding mode) {
  if (!std::isfinite(x)) return x;
  // On the magnitude the fraction is exact: |x| and its integral part lie in one binade, or the part is
  // zero. (x − floor(x) is not: for −0.49999999999999994 it rounds to exactly 0.5.)
  const double magnitude = std::fabs(x);
  const double whole = std::trunc(magnitude);
  const double fraction = magnitude - whole;
  const bool up = fraction > 0.5 || (fraction == 0.5 && (mode == MidpointRounding::AwayFromZero ||
                                                         std::fmod(whole, 2.0) != 0.0));
  // The sign stays, also on a negative value that rounds to zero, as the platform keeps it.
  return std::copysign(up ? whole + 1.0 : whole, x);
}

}  // namespace

double Math::Round(double x, MidpointRounding mode) {
  return RoundIntegral(x, mode);
}

float Math::Round(float x, MidpointRounding mode) {
  return static_cast<float>(RoundIntegral(static_cast<double>(x), mode));
}

double Math::Round(double x, int digits, MidpointRounding mode) {
  if (digits < 0 || digits > 15)
    throw ArgumentOutOfRange("Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
  // Beyond 1e16 every double is integral already and scaling could overflow.
  if (std::fabs(x) >= 1e16) return x;
  const double power = kPowersOf10[digits];
  return RoundIntegral(x * power, mode) / power;
}

float Math::Round(float x, int digits, MidpointRounding mode) {
  return static_cast<float>(Round(static_cast<double>(x), digits, mode));
}

std::int32_t Math::ToInt32(double x) {
  const double r = RoundIntegral(x, MidpointRounding::ToEven);
  if (!(r >= -2147483648.0 && r <= 2147483647.0))
    throw OverflowError("Value was either too large or too small for an Int32.");
  return static_cast<std::int32_t>(r);
}

std::int64_t Math::ToInt64(double x) {
  const double r = RoundIntegral(x, MidpointRounding::ToEven);
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
    throw OverflowError("Value was either too large or too small for an Int64.");
  return static_cast<std::int64_t>(r);
}

}  // namespace engine
