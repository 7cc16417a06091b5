/*
 * Serves bounded integers and fractions from a RandomEngine of its own, so that after construction
 * its draws neither use nor shift the global source.
 */
#include "engine/random/SystemRandom.h"

#include <limits>

#include "engine/Exception.h"
#include "engine/random/Random.h"

namespace engine {

SystemRandom::SystemRandom() : engine_(Random::Source()->NextSeed()) {}

// The seed is sign-extended, so -1 seeds with all 64 bits set.
SystemRandom::SystemRandom(std::int32_t seed)
    : engine_(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))) {}

std::int32_t SystemRandom::Next() {
  return static_cast<std::int32_t>(engine_.Below(std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SystemRandom::Next(std::int32_t maxValue) {
  if (maxValue < 0) throw ArgumentOutOfRange("'maxValue' must be greater than or equal to zero.");
  return static_cast<std::int32_t>(engine_.Below(static_cast<std::uint32_t>(maxValue)));
}

std::int32_t SystemRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
  if (minValue > maxValue) throw ArgumentOutOfRange("'minValue' cannot be greater than maxValue.");
  // Subtracted in 64 bits, since the span may not fit an int32: from -2147483648 to 2147483647 it
  // is 4294967295, which still fits the unsigned bound. Equal ends give 0, for which Below returns
  // 0.
  const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxValue) - minValue);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(minValue) + engine_.Below(width));
}

double SystemRandom::NextDouble() {
  return engine_.NextDouble();
}

}  // namespace engine
