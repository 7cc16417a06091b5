#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// One control point of a cubic Bézier spline; the tangents are offsets from the knot's position.
struct BezierKnot {
  Vector3 position;
  Vector3 tangentIn;
  Vector3 tangentOut;
};

// A chain of cubic Bézier curves through its knots, open or closed. The parameter t runs from 0 at the
// first knot to 1 at the end, in proportion to the length travelled, so t = distance / length.
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<BezierKnot> knots, bool closed = false);
  // Through the points: straight segments, or smooth ones with tangents of a third of the neighbour span.
  static Spline FromPoints(const std::vector<Vector3>& points, bool closed = false, bool smooth = true);

  const std::vector<BezierKnot>& knots() const { return knots_; }
  void SetKnots(std::vector<BezierKnot> knots);
  bool closed() const { return closed_; }
  void SetClosed(bool closed);
  int CurveCount() const;

  float GetLength() const { return length_; }
  Vector3 EvaluatePosition(float t) const;
  // The derivative of the curve under t's point with respect to that curve's own parameter; not normalised.
  Vector3 EvaluateTangent(float t) const;
  // t after `distance` along the spline from its start, clamped to [0, 1].
  float DistanceToT(float distance) const;

  // The same measurements with the spline placed by a transform (possibly scaling unevenly).
  float GetLength(const Matrix4x4& toWorld) const;
  float DistanceToT(const Matrix4x4& toWorld, float distance) const;

 private:
  // Samples per curve for the length tables.
  static constexpr int kSamples = 32;
  void Rebuild();
  // Curve index and its own parameter for a spline t.
  void Locate(float t, int& curve, float& u) const;
  Vector3 CurvePoint(int curve, float u) const;
  Vector3 CurveDerivative(int curve, float u) const;
  // Cumulative lengths at every sample (kSamples + 1 per curve, shared ends) in a space.
  std::vector<float> Table(const Matrix4x4* toWorld) const;
  float TableToT(const std::vector<float>& table, float distance) const;

  std::vector<BezierKnot> knots_;
  bool closed_ = false;
  std::vector<float> table_;
  float length_ = 0;
};

}  // namespace engine
