#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers in single precision.
class Mathf {
 public:
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 57.29578f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Abs(float v) { return std::fabs(v); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log10(float v) { return std::log10(v); }
  static float Sin(float r) { return std::sin(r); }
  static float Cos(float r) { return std::cos(r); }
  static float Tan(float r) { return std::tan(r); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  // 1 for zero and positive values, −1 for negative ones.
  static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  // Halves go to the even neighbour.
  static float Round(float v) { return std::nearbyint(v); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  // Halves go to the even neighbour.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  // `t` clamped to [0, 1].
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Lerp of angles in degrees along the shorter way round.
  static float LerpAngle(float a, float b, float t);
  // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // Hermite ease between from and to; `t` clamped to [0, 1].
  static float SmoothStep(float from, float to, float t);

  // `t` wrapped into [0, length].
  static float Repeat(float t, float length);
  // `t` bouncing between 0 and length.
  static float PingPong(float t, float length);
  // Shortest signed difference between two angles in degrees, in (−180, 180].
  static float DeltaAngle(float current, float target);

  // Arrives exactly at `target` once it is within the step; a negative step moves away from it.
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Critically damped spring towards `target`. The caller keeps `currentVelocity` between calls; with
  // ω = 2 / smoothTime and x = ω·dt each step scales by 1 / (1 + x + 0.48x² + 0.235x³) and never
  // overshoots the target. The overload without a delta reads the frame's `Time::deltaTime()`.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity);
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime);

  // Equal within floating-point noise: the difference is below max(1e-6 × the larger magnitude, the
  // smallest positive float).
  static bool Approximately(float a, float b);

  // Smooth 2D gradient noise, deterministic, in [0, 1]; integer points read 0.5.
  static float PerlinNoise(float x, float y);

  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  static int NextPowerOfTwo(int v);
  static int ClosestPowerOfTwo(int v);
};

}  // namespace engine
