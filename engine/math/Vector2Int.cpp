/*
 * Implements grid distance, conversion from float vectors and text output.
 */
#include "engine/math/Vector2Int.h"

#include <fmt/format.h>

#include <ostream>

namespace engine {

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
  // Subtracting as integers keeps the difference exact; 16777217 and 16777216 would be the same
  // float.
  const float dx = static_cast<float>(a.x - b.x);
  const float dy = static_cast<float>(a.y - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

// The cast alone truncates towards zero: -0.5 must give -1, not 0.
Vector2Int Vector2Int::FloorToInt(Vector2 v) {
  return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
}

Vector2Int Vector2Int::CeilToInt(Vector2 v) {
  return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y))};
}

// Under the default rounding mode 0.5 gives 0 and 2.5 gives 2.
Vector2Int Vector2Int::RoundToInt(Vector2 v) {
  return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y))};
}

std::string Vector2Int::ToString() const {
  return fmt::format("({}, {})", x, y);
}

std::ostream& operator<<(std::ostream& os, Vector2Int v) {
  return os << v.ToString();
}

}  // namespace engine
