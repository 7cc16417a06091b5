/*
 * Implements the longer scalar helpers: wrapping, angles, easing, damped motion, noise and powers
 * of two. Repeat is the base of the periodic ones; the angle functions use it to find the shorter
 * way round and then hand over to their linear counterparts or finish the sum themselves. Nothing
 * is kept between calls: SmoothDamp's velocity lives with the caller, and the noise reads a
 * constant table.
 */
#include "engine/math/Mathf.h"

#include <cstdint>

#include "engine/Time.h"

namespace engine {

float Mathf::LerpAngle(float a, float b, float t) {
  // From 350 to 10 the difference of -340 wraps to 20, so halfway is 360. The result itself is not
  // wrapped back into one turn.
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
  // Avoids dividing by zero. A reversed range works too: 15 between 20 and 10 gives 0.5.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // 3t² - 2t³ has zero slope at both ends, so motion starts and stops gently; t = 0.25 becomes
  // 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
  // Floor, unlike truncation, wraps negatives upwards: -30 in 360 gives 330. The clamp catches
  // rounding at the edges, so `length` itself can be returned.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 4, a `t` of 5 has passed the top by 1 and reads 3.
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Only differences above 180 are turned round, so an exact half turn stays +180. From 10 to 350
  // the wrapped 340 becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Strictly within the step the caller's own `target` is returned, so 350 moving to 10 ends on 10
  // and not on 370. Until then the result may run past 360.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A zero step would divide by zero in the overshoot guard; nothing moves in it anyway.
  if (deltaTime <= 0) return current;
  // Keeps omega finite when the smoothing time is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Kept because `target` is moved closer below when the speed limit applies, while the overshoot
  // check needs the real goal.
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits the gap the spring feels, and with it the speed: for a smoothing time of 0.5 and a top
  // speed of 10, a gap of 100 acts like one of 5.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step passed the goal from either side; the value then lands on the goal and the
  // velocity becomes zero.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // The target is restated as the nearest equivalent angle to `current`, so the linear spring
  // takes the shorter way; the result may leave 0..360.
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                    deltaTime);
}

bool Mathf::Approximately(float a, float b) {
  // Epsilon keeps the bound above zero, so that 0 and 0 pass the strict comparison.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon);
}

namespace {

// Ken Perlin's reference permutation; read-only, so safe from any thread.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Hash(int xi, int yi) {
  // Both masks keep the index inside the 256 entries, so a neighbour at 256 wraps to 0 and the
  // pattern repeats every 256 units.
  return kPermutation[(kPermutation[xi & 255] + yi) & 255];
}

double Fade(double t) {
  // Its first and second derivatives are zero at 0 and 1, so neighbouring cells join without
  // visible creases.
  return t * t * t * (t * (t * 6 - 15) + 10);
}

// One of eight gradients, dotted with the offset from its lattice point.
double Gradient(int hash, double x, double y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

double LerpD(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  const double fx = std::floor(static_cast<double>(x));
  const double fy = std::floor(static_cast<double>(y));
  // Widened to long long because a large float's floor may not fit an int. The mask turns -1 into
  // 255, so the lattice continues unbroken below zero.
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  const double dx = x - fx;
  const double dy = y - fy;
  const double u = Fade(dx);
  const double v = Fade(dy);
  // Blends the two corners at yi along x; n1 does the same at yi + 1, and the two are then blended
  // along y. At an integer point the only corner with weight has a zero offset, which gives 0
  // before the shift to 0.5.
  const double n0 = LerpD(Gradient(Hash(xi, yi), dx, dy), Gradient(Hash(xi + 1, yi), dx - 1, dy), u);
  const double n1 =
      LerpD(Gradient(Hash(xi, yi + 1), dx, dy - 1), Gradient(Hash(xi + 1, yi + 1), dx - 1, dy - 1), u);
  // The raw value lies within [-1, 1]; halve it into [0, 1].
  const double n = LerpD(n0, n1, v);
  return Clamp01(static_cast<float>(0.5 + 0.5 * n));
}

int Mathf::NextPowerOfTwo(int v) {
  // Zero and negative values give 1. Above that, exact powers are kept: 8 stays 8 and 5 becomes 8.
  if (v <= 1) return 1;
  unsigned int p = 1;
  while (p < static_cast<unsigned int>(v)) p <<= 1;
  return static_cast<int>(p);
}

int Mathf::ClosestPowerOfTwo(int v) {
  if (v <= 1) return 1;
  const int next = NextPowerOfTwo(v);
  const int prev = next >> 1;
  // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
  return (v - prev) < (next - v) ? prev : next;
}

}  // namespace engine
