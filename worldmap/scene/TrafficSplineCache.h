#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class SplineContainer;
}

// Positions and tangents of a route's spline sampled evenly in its parameter, so that vehicles read a clamp,
// one multiplication and one interpolation per lookup instead of evaluating the curve. One per route, shared
// by all its vehicles.
class TrafficSplineCache {
 public:
  static constexpr float SamplesPerUnit = 4.0f;
  static constexpr int MinSamples = 64;
  static constexpr int MaxSamples = 1024;

  explicit TrafficSplineCache(const engine::SplineContainer& spline);

  float Length() const { return length_; }
  int SampleCount() const { return _lastIndex + 1; }
  // At the spline's own parameter t, clamped to [0, 1].
  engine::Vector3 EvaluatePosition(float t) const { return Sample(_positions, t); }
  engine::Vector3 EvaluateTangent(float t) const { return Sample(_tangents, t); }

 private:
  engine::Vector3 Sample(const std::vector<engine::Vector3>& samples, float t) const;

  std::vector<engine::Vector3> _positions;
  std::vector<engine::Vector3> _tangents;
  int _lastIndex = 0;
  float length_ = 0;
};
