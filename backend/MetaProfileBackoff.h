#pragma once

#include <cstdint>

// The retry delay of the backend clients: base doubled per attempt, capped at the maximum.
class MetaProfileBackoff {
 public:
  static constexpr int MaxExponent = 16;
  // min(2^k × base, max) in single precision, k the attempt clamped to 0..MaxExponent.
  static float GetDelaySeconds(std::int32_t attempt, float baseSeconds, float maxSeconds);
};
