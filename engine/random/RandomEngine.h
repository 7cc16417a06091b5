#pragma once

#include <cstdint>

namespace engine {

// The engine's pseudo-random bit generator (xoshiro256**, seeded through splitmix64): fast, small, the
// same sequence for a seed on every platform. Not for secrets. Not thread-safe.
class RandomEngine {
 public:
  explicit RandomEngine(std::uint64_t seed);

  std::uint64_t NextUInt64();
  std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }
  // Uniform in [0, bound) without modulo bias; 0 for a bound of 0.
  std::uint32_t Below(std::uint32_t bound);
  // Uniform in [0, 1) on the 2^-53 grid.
  double NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }
  // Uniform in [0, 1] on the 2^-24 grid, both ends included.
  float NextFloatInclusive() { return static_cast<float>(Below((1u << 24) + 1)) * 0x1.0p-24f; }

 private:
  std::uint64_t s_[4];
};

// A 64-bit seed from the operating system's entropy.
std::uint64_t EntropySeed();

}  // namespace engine
