/*
 * Defines the four-float vector with inline arithmetic and implicit conversions from Vector2 and
 * Vector3 and back to Vector3. The fourth component gets no special treatment: length, dot
 * product, blending and equality count it like the others.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// Four floats: homogeneous points, shader parameters, packed rectangles.
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0) {}
  // w becomes 0, which in homogeneous terms is a direction that translation leaves alone; a point
  // needs w = 1 set explicitly.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0), w(0) {}
  // Drops w without dividing by it, so a projected point needs its perspective divide first.
  constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  // There is no range check: an index other than 0, 1 or 2 gives w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const {
    const float m = magnitude();
    // The same threshold as in the smaller vectors; it keeps a zero vector from dividing by zero.
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : zero();
  }

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);

  std::string ToString() const;
};

inline Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(Vector4 a) {
  return {-a.x, -a.y, -a.z, -a.w};
}
inline Vector4 operator*(Vector4 a, float s) {
  return {a.x * s, a.y * s, a.z * s, a.w * s};
}
inline Vector4 operator*(float s, Vector4 a) {
  return a * s;
}
inline Vector4 operator/(Vector4 a, float s) {
  return {a.x / s, a.y / s, a.z / s, a.w / s};
}
// Rejected at compile time; a componentwise product has to be written as Scale.
Vector4 operator*(Vector4 a, Vector4 b) = delete;
// The tolerance applies to the combined squared difference, so small errors in several components
// add up.
inline bool operator==(Vector4 a, Vector4 b) {
  return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector4 a, Vector4 b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace engine
