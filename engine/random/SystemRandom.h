#pragma once

#include <cstdint>

#include "engine/random/RandomEngine.h"

namespace engine {

// A general-purpose generator object. Default construction takes its seed from the global source, so a
// run under --seed (or a test's seed) repeats it. One object is not thread-safe; give each thread its own.
class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(std::int32_t seed);

  // In [0, 2147483647).
  std::int32_t Next();
  // In [0, maxValue); 0 when maxValue is 0. ArgumentOutOfRange when negative.
  std::int32_t Next(std::int32_t maxValue);
  // In [minValue, maxValue); minValue when they are equal. ArgumentOutOfRange when minValue > maxValue.
  std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
  // In [0, 1).
  double NextDouble();

 private:
  RandomEngine engine_;
};

}  // namespace engine
