/*
 * Maps linear progress from 0 to 1 onto an eased value for a chosen curve. Evaluate clamps the
 * progress and picks the formula, delegating the bounce curves to one helper, and EaseName turns
 * the same enum into text. The curves start at 0 and end at 1 up to float rounding, but the back
 * and elastic ones may leave that range on the way. Nothing here keeps state, so calls are
 * independent of each other.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;
// Elastic period for the whole span (0.3) and for the in-out half span (0.45); amplitude 1.
constexpr float kElasticPeriod = 0.3f;
// The longer period goes with InOutElastic's doubled time scale, where u runs from -1 to 1.
constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

// Four parabolas with the same steepness, 7.5625 = 2.75 squared, so the first reaches 1 exactly at
// t = 1/2.75. Each later arc is centred on its subtracted offset and dips to its added constant:
// the second is 0.5/2.75 wide on either side, which adds 0.25 to 0.75 and meets its neighbours at
// 1. Changing one constant alone makes the curve jump.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Progress outside the range holds the end value, and the circular curves rely on it to keep
  // their square roots real.
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = kBackOvershoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    // An ease that was not set behaves as OutQuad: t = 0.5 gives 0.75.
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      // The in-out curves switch formula at t = 0.5, where both halves must give 0.5; here 2 *
      // 0.25 and -1 + 3 * 0.5 agree.
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = t - 1.0f;
      return 1.0f + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      const float u = t - 1.0f;
      return 1.0f + 16.0f * u * u * u * u * u;
    }
    case Ease::InExpo:
      // The power never reaches zero: at t = 0 it would give 2^-10, about 0.001, so the end point
      // is returned exactly. OutExpo has the same gap at t = 1.
      return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic: {
      // The decaying sine is not exactly zero at its far end, so both end points bypass the
      // formula.
      if (t == 0.0f || t == 1.0f) return t;
      const float p = kElasticPeriod;
      const float u = t - 1.0f;
      // The shift by a quarter period puts the sine at -1 when u = 0, so the curve arrives at
      // exactly the peak of its last swing, 1.
      return -(std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const float p = kElasticPeriod;
      return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * kTwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const float p = kElasticInOutPeriod;
      // Both branches meet at u = 0, where the sine is -1: the first gives 0.5 and the second -0.5
      // + 1.
      const float u = 2.0f * t - 1.0f;
      if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * kTwoPi / p);
      return 0.5f * std::pow(2.0f, -10.0f * u) * std::sin((u - p / 4.0f) * kTwoPi / p) + 1.0f;
    }
    case Ease::InBack:
      // With a positive s the value is negative while t < s / (s + 1), which is the pull back
      // before the move.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      // Each half gets its own, larger overshoot because it covers only half the distance.
      const float s2 = s * 1.525f;
      const float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
      const float v = u - 2.0f;
      return 0.5f * (v * v * ((s2 + 1.0f) * v + s2) + 2.0f);
    }
    case Ease::InBounce:
      // The in curve is the out curve turned around in both time and value.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height: t = 0.25 uses
      // OutBounce(0.5) = 0.765625 and gives about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that matches no case; it is treated as linear.
  return t;
}

const char* EaseName(Ease ease) {
  // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators,
  // and a new ease needs its entry at the same position.
  static constexpr const char* kNames[] = {
      "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
      "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
      "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
      "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
      "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};
  const auto i = static_cast<std::size_t>(ease);
  // A value beyond the table gives "?", and so does a negative one, which becomes a huge size_t.
  return i < std::size(kNames) ? kNames[i] : "?";
}

}  // namespace engine::tween
