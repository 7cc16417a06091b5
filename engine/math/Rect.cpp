/*
 * Moves rectangle edges, tests points and other rectangles, and converts between absolute and
 * relative positions. Edges are derived from position plus size, so a negative size swaps minimum
 * and maximum; the allowInverse overloads handle that case.
 */
#include "engine/math/Rect.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

void Rect::SetXMin(float v) {
  // The right edge must be read before x changes, since xMax() depends on x.
  const float right = xMax();
  x = v;
  width = right - x;
}

void Rect::SetYMin(float v) {
  const float top = yMax();
  y = v;
  height = top - y;
}

bool Rect::Contains(Vector2 p) const {
  return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::Contains(Vector2 p, bool allowInverse) const {
  if (!allowInverse) return Contains(p);
  // With x 10 and width -4, this accepts 6 < p.x <= 10: the edge at x stays inclusive.
  const bool inX = width < 0 ? (p.x <= x && p.x > x + width) : (p.x >= x && p.x < x + width);
  const bool inY = height < 0 ? (p.y <= y && p.y > y + height) : (p.y >= y && p.y < y + height);
  return inX && inY;
}

bool Rect::Overlaps(const Rect& o) const {
  // Strict comparisons, so rectangles that merely share an edge do not overlap.
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  if (!allowInverse) return Overlaps(other);
  // Takes a copy, leaving both rectangles unchanged while sizes are made positive.
  auto order = [](Rect r) {
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
  };
  return order(*this).Overlaps(order(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) {
  return {Mathf::LerpUnclamped(r.x, r.xMax(), n.x), Mathf::LerpUnclamped(r.y, r.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) {
  return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
}

std::string Rect::ToString() const {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << r.ToString();
}

}  // namespace engine
