#pragma once

#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// A 3D point or direction in single precision; y is up, z is forward. `==` is approximate (squared
// distance below 1e-10). Converts to and from Vector2 implicitly (z dropped or zero).
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  // Normalising a vector this short or shorter gives zero.
  static constexpr float kNormalizeEpsilon = 1e-5f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 positiveInfinity() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, inf};
  }
  static constexpr Vector3 negativeInfinity() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {-inf, -inf, -inf};
  }

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  void Set(float nx, float ny, float nz) { x = nx, y = ny, z = nz; }

  // The zero vector when the length is 1e-5 or less.
  static Vector3 Normalize(Vector3 v) {
    const float m = v.magnitude();
    return m > kNormalizeEpsilon ? Vector3(v.x / m, v.y / m, v.z / m) : zero();
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
  }
  // `t` clamped to [0, 1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Spherical blend of directions: the angle and the length are interpolated.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // Arrives exactly at `target` once it is within the step; a negative step moves away from it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Turns `current` towards `target` by at most the angle (radians) and changes its length by at most
  // the magnitude delta.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  // Unsigned angle in degrees, cosine clamped to [-1, 1]; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  // Positive when from × to points along `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  static Vector3 Reflect(Vector3 direction, Vector3 normal);
  // Critically damped spring towards `target`; the caller keeps `currentVelocity` between calls. The
  // overloads without a delta read the frame's `Time::deltaTime()`.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed = std::numeric_limits<float>::infinity());

  // "(x.xx, y.yy, z.zz)".
  std::string ToString() const;

  Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
  Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
  Vector3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
  Vector3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }
};

inline Vector3 operator+(Vector3 a, Vector3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(Vector3 a) {
  return {-a.x, -a.y, -a.z};
}
inline Vector3 operator*(Vector3 a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline Vector3 operator*(float s, Vector3 a) {
  return {a.x * s, a.y * s, a.z * s};
}
inline Vector3 operator/(Vector3 a, float s) {
  return {a.x / s, a.y / s, a.z / s};
}
// No componentwise product of 3D vectors (use Scale); without these the Vector2 overloads would be
// picked through the conversion and drop z.
Vector3 operator*(Vector3 a, Vector3 b) = delete;
Vector3 operator/(Vector3 a, Vector3 b) = delete;
inline bool operator==(Vector3 a, Vector3 b) {
  return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector3 a, Vector3 b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace engine
