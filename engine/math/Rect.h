#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned 2D rectangle by position (its minimum corner) and size. In screen and canvas space
// y is up, so (x, y) is the bottom-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }

  // Edge setters keep the opposite edge in place.
  void SetXMin(float v);
  void SetYMin(float v);
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  void SetPosition(Vector2 p) { x = p.x, y = p.y; }
  void SetSize(Vector2 s) { width = s.x, height = s.y; }
  void SetCenter(Vector2 c) { x = c.x - width / 2, y = c.y - height / 2; }
  void Set(float nx, float ny, float w, float h) { x = nx, y = ny, width = w, height = h; }

  // Minimum edges inclusive, maximum edges exclusive.
  bool Contains(Vector2 point) const;
  // Also accepts a rectangle with a negative width or height, as its mirror.
  bool Contains(Vector2 point, bool allowInverse) const;
  bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
  bool Overlaps(const Rect& other) const;
  bool Overlaps(const Rect& other, bool allowInverse) const;

  // (0, 0) is the minimum corner, (1, 1) the maximum.
  static Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized);
  static Vector2 PointToNormalized(const Rect& r, Vector2 point);

  // "(x:x.xx, y:y.yy, width:w.ww, height:h.hh)".
  std::string ToString() const;
};

// Exact, like the fields it compares.
inline bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
