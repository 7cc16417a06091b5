/*
 * Builds transform and projection matrices, combines and inverts them, and applies them to points
 * and directions. Storage is column-major, so element (row, col) sits at m[col * 4 + row] and the
 * translation occupies m[12] to m[14]; code that indexes m directly relies on that layout. A
 * default-constructed matrix is all zeros, so the builders write just the elements that differ
 * from zero. Rotations come in through Rotate and go back out through Quaternion::LookRotation.
 */
#include "engine/math/Matrix4x4.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

void Matrix4x4::SetColumn(int col, Vector4 v) {
  m[col * 4] = v.x, m[col * 4 + 1] = v.y, m[col * 4 + 2] = v.z, m[col * 4 + 3] = v.w;
}

// A row is spread through storage with a stride of four: row 1 is m[1], m[5], m[9] and m[13].
void Matrix4x4::SetRow(int row, Vector4 v) {
  m[row] = v.x, m[4 + row] = v.y, m[8 + row] = v.z, m[12 + row] = v.w;
}

// Expands a unit quaternion into its 3×3 matrix. The input is not normalised here, so another
// length would distort the result. For 90° about Z, z = w = 0.7071, which makes zz and wz both 1:
// r(0, 0) becomes 0 and r(1, 0) becomes 1, so +X turns to +Y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r;
  r(0, 0) = 1 - (yy + zz), r(0, 1) = xy - wz, r(0, 2) = xz + wy;
  r(1, 0) = xy + wz, r(1, 1) = 1 - (xx + zz), r(1, 2) = yz - wx;
  r(2, 0) = xz - wy, r(2, 1) = yz + wx, r(2, 2) = 1 - (xx + yy);
  r(3, 3) = 1;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity();
  r(0, 3) = v.x, r(1, 3) = v.y, r(2, 3) = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r;
  r(0, 0) = v.x, r(1, 1) = v.y, r(2, 2) = v.z, r(3, 3) = 1;
  return r;
}

// Gives Translate · Rotate · Scale without the two matrix products. Multiplying by a scale on the
// right scales columns, hence one factor per column. The position is written after the loop and
// stays unscaled.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    r(row, 0) *= scale.x;
    r(row, 1) *= scale.y;
    r(row, 2) *= scale.z;
  }
  r(0, 3) = position.x, r(1, 3) = position.y, r(2, 3) = position.z;
  return r;
}

// Maps each range linearly onto [-1, 1]. With left 0 and right 800, x = 0 lands on -1 and x = 800
// on 2 - 1 = 1. The two bounds of a pair must differ, because their difference is the divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  r(3, 3) = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  const float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = cot / aspect;
  r(1, 1) = cot;
  // These two terms put the near plane at -1 and the far plane at 1 after the divide. With zNear 1
  // and zFar 3 they are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Copies -z into clip w, so the later divide shrinks distant points. r(3, 3) has to stay 0 for
  // this.
  r(3, 2) = -1;
  return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2 * zNear / (right - left);
  r(1, 1) = 2 * zNear / (top - bottom);
  // The offsets for an off-centre window sit in the z column, not the translation column, so
  // dividing by w = -z turns them into a constant shift. Symmetric bounds make both 0.
  r(0, 2) = (right + left) / (right - left);
  r(1, 2) = (top + bottom) / (top - bottom);
  r(2, 2) = -(zFar + zNear) / (zFar - zNear);
  r(2, 3) = -2 * zFar * zNear / (zFar - zNear);
  r(3, 2) = -1;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion in double; a singular matrix answers zero.
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = m[i];
  double inv[16];
  // inv collects the signed cofactors already transposed (the adjugate), so dividing by the
  // determinant is all that remains. The index pattern works for row or column storage alike,
  // since the inverse of a transpose is the transpose of the inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The first column of the matrix times the first row of the adjugate, which reuses cofactors
  // computed above.
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // r is still all zeros here. Only an exact zero or a non-finite determinant stops the inversion;
  // a nearly singular matrix is still inverted and can yield very large elements.
  if (det == 0 || !std::isfinite(det)) return r;
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
  return r;
}

float Matrix4x4::determinant() const {
  // Laplace expansion along the first row, in double.
  auto at = [this](int row, int col) { return static_cast<double>((*this)(row, col)); };
  // Determinant of the 3×3 block left after dropping row 0 and skipCol. For skipCol 1, c becomes
  // {0, 2, 3}.
  auto minor3 = [&](int skipCol) {
    int c[3], k = 0;
    for (int col = 0; col < 4; ++col)
      if (col != skipCol) c[k++] = col;
    return at(1, c[0]) * (at(2, c[1]) * at(3, c[2]) - at(2, c[2]) * at(3, c[1])) -
           at(1, c[1]) * (at(2, c[0]) * at(3, c[2]) - at(2, c[2]) * at(3, c[0])) +
           at(1, c[2]) * (at(2, c[0]) * at(3, c[1]) - at(2, c[1]) * at(3, c[0]));
  };
  double det = 0;
  for (int col = 0; col < 4; ++col) det += (col % 2 ? -1 : 1) * at(0, col) * minor3(col);
  return static_cast<float>(det);
}

bool Matrix4x4::isIdentity() const {
  // Compares the floats exactly, so a product that is identity up to rounding can answer false.
  return m == identity().m;
}

// Reads just the Y and Z columns. LookRotation normalises them and rebuilds X from a cross
// product, so scale drops out and a mirrored X column has no influence; lossyScale reports the
// mirroring instead.
Quaternion Matrix4x4::rotation() const {
  const Vector3 up(m[4], m[5], m[6]);
  const Vector3 forward(m[8], m[9], m[10]);
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
  const Vector3 c0(m[0], m[1], m[2]), c1(m[4], m[5], m[6]), c2(m[8], m[9], m[10]);
  float sx = c0.magnitude();
  // The triple product has the sign of the 3×3 determinant, which is negative for a mirroring
  // matrix. The mirrored axis itself cannot be recovered: a scale of (2, -3, 4) reads back as (-2,
  // 3, 4), and rotation() makes up the difference with a half turn about Z.
  if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0) sx = -sx;
  return {sx, c1.magnitude(), c2.magnitude()};
}

// An affine matrix leaves w at 1, so the divide changes nothing and MultiplyPoint3x4 gives the
// same point for less work.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1);
  const float w = 1.0f / r.w;
  return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

std::string Matrix4x4::ToString() const {
  std::string s;
  for (int row = 0; row < 4; ++row) {
    s += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(row, 0), (*this)(row, 1), (*this)(row, 2),
                     (*this)(row, 3));
  }
  return s;
}

// The product applies b first, then a, as column vectors require.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int col = 0; col < 4; ++col)
    if (a.GetColumn(col) != b.GetColumn(col)) return false;
  return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
  return os << m.ToString();
}

}  // namespace engine
