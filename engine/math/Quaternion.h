#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Euler angles are degrees applied about Z, then X, then
// Y (roll, pitch, yaw), and read back with each angle in [0, 360). `==` is "within float noise of each
// other" (dot above 1 - 1e-6); q and -q are the same rotation but do not compare equal.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  // Dot products above this count as the same rotation.
  static constexpr float kEqualDot = 0.999999f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  // Degrees about Z, then X, then Y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The angles Euler() would take to build this rotation, each in [0, 360). At x = ±90° (gimbal lock)
  // z reads 0 and y carries the whole turn about the vertical.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

  // `axis` need not be unit length; a zero axis gives the identity.
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // The shortest rotation taking direction `from` to direction `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Z axis along `forward`, Y axis as close to `upwards` as possible. A zero forward gives the identity;
  // a forward parallel to the up vector keeps the forward and picks a perpendicular up.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());

  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Normalised linear blend along the shorter arc; `t` clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Constant angular speed along the shorter arc; `t` clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns `from` towards `to` by at most `maxDegreesDelta`; a negative delta turns away.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)".
  std::string ToString() const;
};

// `a * b` applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);
inline bool operator==(Quaternion a, Quaternion b) {
  return Quaternion::Dot(a, b) > Quaternion::kEqualDot;
}
inline bool operator!=(Quaternion a, Quaternion b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
