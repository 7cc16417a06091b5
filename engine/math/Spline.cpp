/*
 * Evaluates cubic Bézier splines by distance travelled instead of by raw curve parameter. The
 * constructor and both setters end in Rebuild, which samples the curves into a table of cumulative
 * local lengths. Locate searches that table to turn t into a curve and its u, which CurvePoint or
 * CurveDerivative then evaluates. Measurements under a transform build a temporary table of placed
 * samples and map back through the local one; this works because entry i stands for the same curve
 * parameter in both.
 */
#include "engine/math/Spline.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : knots_(std::move(knots)), closed_(closed) {
  Rebuild();
}

Spline Spline::FromPoints(const std::vector<Vector3>& points, bool closed, bool smooth) {
  std::vector<BezierKnot> knots;
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) {
    BezierKnot k{points[i], Vector3::zero(), Vector3::zero()};
    if (smooth && n > 1) {
      const Vector3 prev = i > 0 ? points[i - 1] : (closed ? points[n - 1] : points[i]);
      const Vector3 next = i < n - 1 ? points[i + 1] : (closed ? points[0] : points[i]);
      // For points at x = 0, 3 and 6 the middle knot gets handles of 1, so its control points sit
      // at 2 and 4. At an open end the point stands in for its missing neighbour, which halves the
      // handle to 0.5 here.
      const Vector3 t = (next - prev) / 6.0f;
      k.tangentOut = t;
      k.tangentIn = -t;
    }
    knots.push_back(k);
  }
  return Spline(std::move(knots), closed);
}

void Spline::SetKnots(std::vector<BezierKnot> knots) {
  knots_ = std::move(knots);
  Rebuild();
}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  Rebuild();
}

int Spline::CurveCount() const {
  const int n = static_cast<int>(knots_.size());
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

Vector3 Spline::CurvePoint(int curve, float u) const {
  const BezierKnot& a = knots_[curve];
  // The modulo serves the closing curve: with 4 knots, curve 3 runs from knot 3 back to knot 0.
  const BezierKnot& b = knots_[(curve + 1) % knots_.size()];
  const Vector3 p0 = a.position, p1 = a.position + a.tangentOut, p2 = b.position + b.tangentIn,
                p3 = b.position;
  const float v = 1 - u;
  return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

Vector3 Spline::CurveDerivative(int curve, float u) const {
  const BezierKnot& a = knots_[curve];
  const BezierKnot& b = knots_[(curve + 1) % knots_.size()];
  const Vector3 p0 = a.position, p1 = a.position + a.tangentOut, p2 = b.position + b.tangentIn,
                p3 = b.position;
  const float v = 1 - u;
  return (p1 - p0) * (3 * v * v) + (p2 - p1) * (6 * v * u) + (p3 - p2) * (3 * u * u);
}

std::vector<float> Spline::Table(const Matrix4x4* toWorld) const {
  std::vector<float> table;
  const int curves = CurveCount();
  if (curves == 0) return table;
  // Samples are placed before they are measured, because uneven scale stretches each chord by its
  // direction and no single factor could correct local lengths afterwards.
  auto place = [toWorld](Vector3 p) { return toWorld ? toWorld->MultiplyPoint3x4(p) : p; };
  table.reserve(curves * kSamples + 1);
  table.push_back(0);
  Vector3 previous = place(CurvePoint(0, 0));
  for (int c = 0; c < curves; ++c) {
    for (int s = 1; s <= kSamples; ++s) {
      const Vector3 p = place(CurvePoint(c, static_cast<float>(s) / kSamples));
      table.push_back(table.back() + Vector3::Distance(previous, p));
      previous = p;
    }
  }
  return table;
}

void Spline::Rebuild() {
  table_ = Table(nullptr);
  length_ = table_.empty() ? 0 : table_.back();
}

// Turns a distance in `table`'s space into the local share of length that Locate expects. Take a
// path of 1 along x, then 1 along y, with x scaled by 2: distance 2 of 3 is the corner, sample 32,
// where the local length is 1 of 2, so t is 0.5 and not 0.67.
float Spline::TableToT(const std::vector<float>& table, float distance) const {
  if (table.size() < 2 || table.back() <= 0) return 0;
  const float d = Mathf::Clamp(distance, 0.0f, table.back());
  // Starting at the second entry keeps i - 1 valid, and the clamp above keeps the search from
  // running off the end.
  const auto it = std::lower_bound(table.begin() + 1, table.end(), d);
  const std::size_t i = static_cast<std::size_t>(it - table.begin());
  const float span = table[i] - table[i - 1];
  const float f = span > 0 ? (d - table[i - 1]) / span : 0;
  // Position in samples, then as a share of the reference (local) length at that sample.
  const float sample = static_cast<float>(i - 1) + f;
  const int lo = static_cast<int>(sample);
  const int hi = std::min(lo + 1, static_cast<int>(table_.size()) - 1);
  const float local = Mathf::LerpUnclamped(table_[lo], table_[hi], sample - static_cast<float>(lo));
  return length_ > 0 ? Mathf::Clamp01(local / length_) : 0;
}

// Needs at least one curve, since the search starts at the table's second entry; callers test
// CurveCount first.
void Spline::Locate(float t, int& curve, float& u) const {
  // From spline t (share of length) to a sample position, then to the curve and its parameter.
  const float d = Mathf::Clamp01(t) * length_;
  const auto it = std::lower_bound(table_.begin() + 1, table_.end(), d);
  const std::size_t i = std::min(static_cast<std::size_t>(it - table_.begin()), table_.size() - 1);
  const float span = table_[i] - table_[i - 1];
  const float f = span > 0 ? (d - table_[i - 1]) / span : 0;
  const float sample = static_cast<float>(i - 1) + f;
  // At t = 1 on two curves the sample is 64 and 64 / 32 gives curve 2, so the cap picks curve 1,
  // with u = 1.
  curve = std::min(static_cast<int>(sample / kSamples), CurveCount() - 1);
  u = Mathf::Clamp01((sample - static_cast<float>(curve * kSamples)) / kSamples);
}

Vector3 Spline::EvaluatePosition(float t) const {
  if (knots_.empty()) return Vector3::zero();
  if (CurveCount() == 0) return knots_[0].position;
  int curve;
  float u;
  Locate(t, curve, u);
  return CurvePoint(curve, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
  if (CurveCount() == 0) return Vector3::zero();
  int curve;
  float u;
  Locate(t, curve, u);
  return CurveDerivative(curve, u);
}

float Spline::DistanceToT(float distance) const {
  return TableToT(table_, distance);
}

// Resamples the curves on each call; nothing is cached per transform.
float Spline::GetLength(const Matrix4x4& toWorld) const {
  const auto table = Table(&toWorld);
  return table.empty() ? 0 : table.back();
}

float Spline::DistanceToT(const Matrix4x4& toWorld, float distance) const {
  return TableToT(Table(&toWorld), distance);
}

}  // namespace engine
