/*
 * Evaluates splines in local space and then carries positions and tangents into world space, while
 * lengths and distances are measured on samples already placed there.
 */
#include "engine/math/SplineContainer.h"

#include "engine/scene/Transform.h"

namespace engine {

// A negative index becomes a huge size_t, so `at` throws std::out_of_range for it too.
Vector3 SplineContainer::EvaluatePosition(int index, float t) const {
  return transform().TransformPoint(splines.at(static_cast<std::size_t>(index)).EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(int index, float t) const {
  return transform().localToWorldMatrix().MultiplyVector(
      splines.at(static_cast<std::size_t>(index)).EvaluateTangent(t));
}

float SplineContainer::CalculateLength(int index) const {
  return splines.at(static_cast<std::size_t>(index)).GetLength(transform().localToWorldMatrix());
}

float SplineContainer::DistanceToT(float distance, int index) const {
  return splines.at(static_cast<std::size_t>(index)).DistanceToT(transform().localToWorldMatrix(), distance);
}

}  // namespace engine
