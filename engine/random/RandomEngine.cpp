/*
 * Turns one 64-bit seed into four state words and steps them for each draw, so that equal seeds
 * replay equal sequences.
 */
#include "engine/random/RandomEngine.h"

#include <bit>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

RandomEngine::RandomEngine(std::uint64_t seed) {
  // splitmix64 never yields an all-zero state, which xoshiro could not leave.
  for (auto& word : s_) word = SplitMix64(seed);
}

std::uint64_t RandomEngine::NextUInt64() {
  const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = std::rotl(s_[3], 45);
  return result;
}

std::uint32_t RandomEngine::Below(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Lemire's multiply-and-reject.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    // This is 2^32 mod bound, worked out in 32 bits. For a bound of 6 it is 4, so a draw whose low
    // word is 0 to 3 is taken again, which leaves each result the same number of accepted draws.
    // The threshold is below bound, so a low word of bound or more skips the division.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt32()) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
