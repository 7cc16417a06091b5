/*
 * Draws through the two-argument Range, then rounds the result in double precision.
 */
#include "core/MRandom.h"

#include "engine/numeric/Math.h"

float MRandom::Range(float min, float max, int precision) {
  const float r = Range(min, max);
  return static_cast<float>(engine::Math::Round(static_cast<double>(r), precision));
}
