/*
 * Defines the 2D float vector as a small value type: cheap operations are inline here, and the
 * longer ones are only declared. Operators and static functions return new values, while
 * Normalize, Set and the compound assignments change the vector in place. Lengths build on
 * magnitude or its squared form, and inequality on the tolerant equality.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>

namespace engine {

// A 2D point or direction in single precision. `==` is approximate (squared distance below 1e-10), so
// values that went through a little arithmetic still compare equal.
struct Vector2 {
  float x = 0;
  float y = 0;

  // Normalising a vector this short or shorter gives zero.
  static constexpr float kNormalizeEpsilon = 1e-5f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static constexpr Vector2 positiveInfinity() {
    // Useful as the starting value of a running Min, as negativeInfinity is for a running Max.
    return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  }
  static constexpr Vector2 negativeInfinity() { return {-positiveInfinity().x, -positiveInfinity().y}; }

  // There is no range check: an index other than 0 gives y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Enough for comparing lengths, without the square root. A component beyond about 1.8e19
  // overflows to infinity when squared.
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    const float m = magnitude();
    // The threshold also keeps a zero vector from dividing by zero.
    return m > kNormalizeEpsilon ? Vector2(x / m, y / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Set(float nx, float ny) { x = nx, y = ny; }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // fmin and fmax return the other operand when one is NaN, so a single NaN component does not
  // spread.
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
  // `t` clamped to [0, 1].
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // `t` outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Arrives exactly at `target` once it is within the step; a negative step moves away from it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to);
  // Shortens a longer vector to maxLength and keeps its direction.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  // `currentVelocity` is state passed by reference; keep a separate one for each value being
  // smoothed.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

  // "(x.xx, y.yy)".
  std::string ToString() const;

  Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
  Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
  Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
  Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(Vector2 a) {
  return {-a.x, -a.y};
}
inline Vector2 operator*(Vector2 a, float s) {
  return {a.x * s, a.y * s};
}
inline Vector2 operator*(float s, Vector2 a) {
  return {a.x * s, a.y * s};
}
// Componentwise.
inline Vector2 operator*(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(Vector2 a, float s) {
  return {a.x / s, a.y / s};
}
// Componentwise; a zero component in `b` gives infinity or NaN in that component.
inline Vector2 operator/(Vector2 a, Vector2 b) {
  return {a.x / b.x, a.y / b.y};
}
// Not transitive: x = 0 equals 0.000009, and that equals 0.000018, yet 0 and 0.000018 differ. An
// infinite or NaN component compares unequal even to itself, since the difference is NaN.
inline bool operator==(Vector2 a, Vector2 b) {
  return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace engine
