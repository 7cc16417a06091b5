/*
 * Evaluates a gradient by sampling two independent key lists, one for colour and one for alpha,
 * with the same search. SetKeys sorts both lists, and Sample depends on that order.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

#include "engine/Exception.h"

namespace engine {

namespace {

// Keys sorted by time; `lerp(a, b, s)` blends two key values.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
  // An empty list yields the fallback: white for colour, 1 for alpha.
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key not earlier than t. With two keys at 0.5, t = 0.5 gives the first,
    // while any later t blends from the second, which makes a hard step.
    if (t > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Fixed takes the key that ends the interval: with keys at 0, 0.5 and 1, t = 0.3 gives the one
    // at 0.5.
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    // For keys at 0.2 and 0.6, t = 0.3 gives s = 0.25.
    const float s = span > 0.0f ? (t - a.time) / span : 1.0f;
    return mix(get(a), get(b), s);
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient() {
  colorKeys_ = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
  alphaKeys_ = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  // Checked before anything is assigned, so a throw leaves the old keys in place.
  if (colorKeys.size() > kMaxKeys || alphaKeys.size() > kMaxKeys)
    throw ArgumentError("Gradient can have at most 8 color keys and 8 alpha keys.");
  // The stable sort keeps keys of equal time in the caller's order, which decides the sides of a
  // step.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  const Color rgb = Sample(
      colorKeys_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
  const float alpha = Sample(
      alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float s) { return a + (b - a) * s; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
