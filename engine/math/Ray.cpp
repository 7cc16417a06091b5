/*
 * Formats a ray as text, with the stream operator delegating to ToString.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::string Ray::ToString() const {
  return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString();
}

std::ostream& operator<<(std::ostream& os, const Ray& r) {
  return os << r.ToString();
}

}  // namespace engine
