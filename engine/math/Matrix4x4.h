#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4×4 matrix for column vectors (p' = M · p), stored column by column. Projection matrices follow
// the OpenGL convention: view space looks down −Z and clip depth runs from −1 (near) to 1 (far).
struct Matrix4x4 {
  // Column-major: m[col * 4 + row].
  std::array<float, 16> m{};

  constexpr Matrix4x4() = default;
  // Four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }

  Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
  Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  // Translation, then rotation, then scale read right to left: M = T · R · S.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Vertical field of view in degrees.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);

  Matrix4x4 transpose() const;
  // The zero matrix when singular.
  Matrix4x4 inverse() const;
  static Matrix4x4 Inverse(const Matrix4x4& a) { return a.inverse(); }
  float determinant() const;
  bool isIdentity() const;
  // The rotation of an orthogonal upper 3×3 (scale removed).
  Quaternion rotation() const;
  // Column lengths of the upper 3×3, negative x when the matrix mirrors.
  Vector3 lossyScale() const;

  // With the projective divide.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine: the bottom row is taken as (0, 0, 0, 1).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Direction only: no translation.
  Vector3 MultiplyVector(Vector3 v) const;

  std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
