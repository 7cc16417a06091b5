/*
 * Creates, converts, composes and interpolates rotations. Euler, eulerAngles, the basis conversion
 * and the spherical blend calculate in double and narrow to float at the end. LookRotation builds
 * an orthonormal basis and turns it into a quaternion, falling back to FromToRotation when its up
 * vector is of no use. The blends, FromToRotation and the basis conversion finish in Normalize,
 * which also supplies the identity for a quaternion with practically no length.
 */
#include "engine/math/Quaternion.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Intermediate results in double keep read-backs and compositions within float noise.
struct Qd {
  double x, y, z, w;
};

Qd Mul(const Qd& a, const Qd& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion ToFloat(const Qd& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Into [0, 360); values that round to 360 in float read 0.
float WrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative angle such as -1e-9 becomes just under 360 in double, then rounds to 360.0f,
  // outside the promised range.
  if (f >= 360.0f) f = 0.0f;
  return f;
}

// Rotation whose columns are the orthonormal basis (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const double m00 = r.x, m10 = r.y, m20 = r.z;
  const double m01 = u.x, m11 = u.y, m21 = u.z;
  const double m02 = f.x, m12 = f.y, m22 = f.z;
  const double trace = m00 + m11 + m22;
  Qd q;
  // Each branch takes the root for the component that is sure to be large, so the division by s
  // stays well conditioned. A half turn about Z has the diagonal (-1, -1, 1) and trace -1; the
  // last branch gets s = 4 and z = 1, while the trace formula would divide by zero.
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(ToFloat(q));
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const double hx = xDeg * kDegToRad * 0.5, hy = yDeg * kDegToRad * 0.5, hz = zDeg * kDegToRad * 0.5;
  const Qd qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Qd qy{0, std::sin(hy), 0, std::cos(hy)};
  const Qd qz{0, 0, std::sin(hz), std::cos(hz)};
  // Z is applied first, then X, then Y.
  return ToFloat(Mul(Mul(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (n == 0) return Vector3::zero();
  qx /= n, qy /= n, qz /= n, qw /= n;
  // The rotation matrix elements the Z-X-Y decomposition needs; R = Ry · Rx · Rz.
  const double m00 = 1 - 2 * (qy * qy + qz * qz);
  const double m02 = 2 * (qx * qz + qw * qy);
  const double m10 = 2 * (qx * qy + qw * qz);
  const double m11 = 1 - 2 * (qx * qx + qz * qz);
  const double m12 = 2 * (qy * qz - qw * qx);
  const double m20 = 2 * (qx * qz - qw * qy);
  const double m22 = 1 - 2 * (qx * qx + qy * qy);
  // Length of the pair that carries cos(x). It is never negative, so x comes out within ±90° and y
  // and z absorb the rest: Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
  const double cosX = std::hypot(m10, m11);
  const double ax = std::atan2(-m12, cosX);
  double ay, az;
  // Below this the float quaternion's own noise decides y and z apart; only their sum or difference
  // is defined, so z is pinned to 0.
  if (cosX < 1e-5) {
    // With z taken as 0 the matrix is Ry · Rx, where m00 is cos(y) and m20 is -sin(y).
    ay = std::atan2(-m20, m00);
    az = 0;
  } else {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  }
  return {WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg), WrapDegrees(az * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const double len = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                               static_cast<double>(axis.z) * axis.z);
  if (len < 1e-12) return identity();
  const double h = angleDeg * kDegToRad * 0.5;
  // Dividing by len normalises the axis in the same step as the scaling by the half-angle sine.
  const double s = std::sin(h) / len;
  return ToFloat({axis.x * s, axis.y * s, axis.z * s, std::cos(h)});
}

// The angle lies in [0, 360], and a negative w gives more than 180. The clamp keeps rounding from
// pushing w outside the domain of acos. Near 0° or 360° the vector part vanishes and no axis can
// be derived, so X is reported.
void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  const Quaternion q = normalized();
  const double cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angleDeg = static_cast<float>(2.0 * std::acos(cw) * kRadToDeg);
  const double s = std::sqrt(1.0 - cw * cw);
  if (s < 1e-6) {
    axis = Vector3::right();
  } else {
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
  }
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const double d = Vector3::Dot(a, b);
  if (d >= 1.0 - 1e-7) return identity();
  // For opposite directions the cross product vanishes, so any perpendicular axis serves for the
  // half turn. Crossing with X fails when a itself lies along X, and Y then takes over.
  if (d <= -1.0 + 1e-7) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // (a × b, 1 + a · b) points along the half-angle quaternion, so normalising replaces any
  // trigonometry. At 90° the vector part has length 1 and w is 1, and both become 0.7071.
  return Normalize(ToFloat({c.x, c.y, c.z, 1.0 + d}));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(upwards, f);
  // With forward parallel to upwards, or upwards zero, there is no right vector to normalise.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as one rotation. The dot is the cosine of half the angle,
  // hence the doubling below; differences under roughly 0.16° read as 0.
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > kEqualDot ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float n = std::sqrt(Dot(q, q));
  if (n < std::numeric_limits<float>::min()) return identity();
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // A negative dot means b is on the far side, so its weight is negated to blend along the shorter
  // arc.
  const float sb = Dot(a, b) < 0 ? -t : t;
  const float sa = 1.0f - t;
  return Normalize({a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  Qd qa{a.x, a.y, a.z, a.w};
  Qd qb{b.x, b.y, b.z, b.w};
  double c = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
  if (c < 0) {
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    c = -c;
  }
  double wa, wb;
  // For nearly equal rotations sin(theta) approaches zero, so linear weights replace the division
  // by it.
  if (c > 0.9999995) {
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(c);
    const double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize(
      ToFloat({qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb}));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero below, and snaps to the target once the rest is too small for Angle to
  // measure.
  if (angle == 0) return to;
  // 90° apart with a limit of 30° gives t = 1/3. The unclamped form is needed because a negative
  // delta makes t negative.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without forming a matrix or an inverse; the shortcut holds for unit quaternions only.
Vector3 operator*(Quaternion q, Vector3 v) {
  // v' = v + w·t + u × t with u the vector part and t = 2 (u × v).
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << q.ToString();
}

}  // namespace engine
