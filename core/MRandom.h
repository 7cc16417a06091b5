#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/random/Random.h"

// An item chosen by a relative weight (not a probability).
class IWeightedRandomItem {
 public:
  virtual ~IWeightedRandomItem() = default;
  virtual float Chance() const = 0;
};

// The game's one entry for random numbers and picks; every draw comes from the engine's global random
// source, which only start-up (or a test) seeds.
class MRandom {
 public:
  // [min, max).
  static int Range(int minInclusive, int maxExclusive) {
    return engine::Random::Range(minInclusive, maxExclusive);
  }
  static int Range(engine::Vector2Int minMaxRange) { return Range(minMaxRange.x, minMaxRange.y); }
  // [min, max], both ends included.
  static float Range(float min, float max) { return engine::Random::Range(min, max); }
  static float Range(engine::Vector2 minMaxRange) { return Range(minMaxRange.x, minMaxRange.y); }
  // Rounded to `precision` decimals, halves to even.
  static float Range(float min, float max, int precision);
  // [0, 1], both ends included.
  static float value() { return engine::Random::value(); }
  static bool Bool() { return Range(0, 2) == 1; }
  static bool Chance(float chance) { return Range(0.0f, 1.0f) < chance; }

  // ArgumentOutOfRange for an empty list.
  template <typename T>
  static const T& RandomItem(const std::vector<T>& items) {
    return At(items, static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
  }

  // Items are pointers (raw or smart) to IWeightedRandomItem; the empty pointer when there are none.
  // A draw of exactly 0 picks the first item, even with a zero chance.
  template <typename Ptr>
  static Ptr WeightedRandom(const std::vector<Ptr>& items) {
    if (items.empty()) {
      engine::Log::Error("[MRandom]: WeightedRandom items is null or empty.");
      return Ptr{};
    }
    float sum = 0;
    for (const auto& item : items) sum += item->Chance();
    const float r = Range(0.0f, sum);
    float total = 0;
    for (const auto& item : items) {
      total += item->Chance();
      if (r <= total) return item;
    }
    // Float summation can leave the walk short of the draw.
    return items.back();
  }

  // A key of a map from key to weight, in the map's enumeration order. Leading zero weights are never
  // chosen; a zero sum fails with ArgumentOutOfRange.
  template <typename Map>
  requires requires(const Map& m) { m.begin()->second + 0; }
  static typename Map::key_type WeightedRandom(const Map& items) {
    float sum = 0;
    for (const auto& [key, weight] : items) sum += static_cast<float>(weight);
    // The draw lies above zero, so no walk can stop without a positive sum.
    if (!(sum > 0)) ThrowOutOfRange();
    const float r = Range(std::numeric_limits<float>::denorm_min(), sum);
    float total = 0;
    for (const auto& [key, weight] : items) {
      total += static_cast<float>(weight);
      if (!(r > total)) return key;
    }
    ThrowOutOfRange();
  }

  // The item at the index of the weight the draw falls into; T{} (and an error) for arrays of different
  // lengths, ArgumentOutOfRange for a zero sum.
  template <typename T>
  static T WeightedRandom(const std::vector<float>& chances, const std::vector<T>& items) {
    if (chances.size() != items.size()) {
      engine::Log::Error("Chances and Items arrays should be equal length!");
      return T{};
    }
    float sum = 0;
    for (float chance : chances) sum += chance;
    if (!(sum > 0)) ThrowOutOfRange();
    const float r = Range(std::numeric_limits<float>::denorm_min(), sum);
    float total = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
      total += chances[i];
      if (total >= r) return items[i];
    }
    ThrowOutOfRange();
  }

  // One payload of a reward container (anything with parallel `Payload` strings and `Weights` ints);
  // "" with an error line for a missing container or inconsistent weights. Never throws.
  template <typename RewardContainer>
  static std::string WeightedRandom(const RewardContainer* rewardContainer) {
    if (!rewardContainer) {
      engine::Log::Error("Items list is empty.");
      return "";
    }
    const auto& weights = rewardContainer->Weights;
    const auto& payload = rewardContainer->Payload;
    long long total = 0;
    for (int weight : weights) total += weight;
    if (total < 1) {
      engine::Log::Error("Total weight must be greater than zero.");
      return "";
    }
    if (weights.size() != payload.size()) {
      engine::Log::Error("Weights and Payload count mismatch.");
      return "";
    }
    const int r = Range(0, static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      sum += weights[i];
      if (r < sum) return payload[i];
    }
    return payload.back();
  }

 private:
  template <typename T>
  static const T& At(const std::vector<T>& items, std::size_t index) {
    if (index >= items.size()) ThrowOutOfRange();
    return items[index];
  }
  [[noreturn]] static void ThrowOutOfRange() {
    throw engine::ArgumentOutOfRange(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
  }
};
