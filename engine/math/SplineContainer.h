#pragma once

#include <vector>

#include "engine/math/Spline.h"
#include "engine/scene/Component.h"

namespace engine {

// Splines placed by the object's transform; the first one is "the" spline of the object. Positions,
// tangents and lengths answer in world space.
class SplineContainer : public Component {
 public:
  std::vector<Spline> splines{Spline()};

  Spline& spline() { return splines.front(); }
  const Spline& spline() const { return splines.front(); }

  Vector3 EvaluatePosition(float t) const { return EvaluatePosition(0, t); }
  Vector3 EvaluatePosition(int index, float t) const;
  // The local derivative carried into world space (scale included).
  Vector3 EvaluateTangent(float t) const { return EvaluateTangent(0, t); }
  Vector3 EvaluateTangent(int index, float t) const;
  float CalculateLength(int index = 0) const;
  // The spline t reached `distance` world units along the spline from its start.
  float DistanceToT(float distance, int index = 0) const;
};

}  // namespace engine
