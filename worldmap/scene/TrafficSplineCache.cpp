/*
 * Samples a spline once at even parameter steps, then answers lookups by blending the two nearest
 * samples linearly.
 */
#include "worldmap/scene/TrafficSplineCache.h"

#include <algorithm>
#include <cmath>

#include "engine/math/SplineContainer.h"

TrafficSplineCache::TrafficSplineCache(const engine::SplineContainer& spline) : length_(spline.CalculateLength()) {
  // A length of 50 gives 200 samples; 10 would give 40 and is raised to 64; 300 would give 1200
  // and is capped at 1024. The minimum also keeps the division by the last index below away from
  // zero.
  const float wanted = std::ceil(length_ * SamplesPerUnit);
  // Compared as a float first: a huge length must not overflow the conversion.
  const int n = wanted >= static_cast<float>(MaxSamples) ? MaxSamples
                                                          : std::max(static_cast<int>(wanted), MinSamples);
  _lastIndex = n - 1;
  _positions.resize(static_cast<std::size_t>(n));
  _tangents.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(_lastIndex);
    _positions[static_cast<std::size_t>(i)] = spline.EvaluatePosition(u);
    _tangents[static_cast<std::size_t>(i)] = spline.EvaluateTangent(u);
  }
}

engine::Vector3 TrafficSplineCache::Sample(const std::vector<engine::Vector3>& samples, float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  const float f = t * static_cast<float>(_lastIndex);
  const int i = static_cast<int>(f);
  // At t = 1 there is no right-hand neighbour to blend with. With 64 samples, t = 0.5 gives 31.5,
  // halfway between samples 31 and 32.
  if (i >= _lastIndex) return samples[static_cast<std::size_t>(_lastIndex)];
  const engine::Vector3 a = samples[static_cast<std::size_t>(i)];
  const engine::Vector3 b = samples[static_cast<std::size_t>(i) + 1];
  const float k = f - static_cast<float>(i);
  return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}
