/*
 * Computes a capped exponential delay: attempt 3 with base 2 and maximum 10 gives 16, cut to 10.
 */
#include "backend/MetaProfileBackoff.h"

#include <algorithm>
#include <cmath>

float MetaProfileBackoff::GetDelaySeconds(std::int32_t attempt, float baseSeconds, float maxSeconds) {
  const int k = std::clamp(attempt, 0, MaxExponent);
  const float delay = std::ldexp(1.0f, k) * baseSeconds;
  return std::min(delay, maxSeconds);
}
