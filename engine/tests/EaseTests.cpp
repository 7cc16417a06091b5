/*
 * Compares the engine's easing curves with reference formulas computed in double. Each Case pairs
 * an Ease value with its formula, and one parameterised test evaluates both at nine sample points,
 * ends included. A separate test covers what the formulas leave out: shares outside 0 to 1, the
 * unset ease and the overshoot of InBack.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace ease_tests {

using engine::tween::Ease;

// Penner's equations in their published (t, b, c, d) form, in double, with b = 0, c = 1, d = 1.
constexpr double kPi = std::numbers::pi;
constexpr double kS = 1.70158;

// Doubling t maps each half of the curve to a range of length 1. For t = 0.75 it becomes 1.5, then
// 0.5 after the subtraction, and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
double PennerInOutQuad(double t) {
  t /= 0.5;
  if (t < 1) return 0.5 * t * t;
  t -= 1;
  return -0.5 * (t * (t - 2) - 1);
}
double PennerInOutCubic(double t) {
  t /= 0.5;
  if (t < 1) return 0.5 * t * t * t;
  t -= 2;
  return 0.5 * (t * t * t + 2);
}
// Four parabolas joined at the limits tested here. The comma operator shifts t first and then
// yields the value: t = 0.5 falls in the second piece, is shifted to about -0.0455 and gives
// 0.015625 + 0.75 = 0.765625.
double PennerOutBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) return t -= 1.5 / 2.75, 7.5625 * t * t + 0.75;
  if (t < 2.5 / 2.75) return t -= 2.25 / 2.75, 7.5625 * t * t + 0.9375;
  return t -= 2.625 / 2.75, 7.5625 * t * t + 0.984375;
}

struct Case {
  Ease ease;
  std::function<double(double)> reference;
};

class EaseFormulas : public ::testing::TestWithParam<Case> {};

TEST_P(EaseFormulas, MatchPennerAtSamplePoints) {
  const Case& c = GetParam();
  for (double t : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
    // The engine works on a float share, so the tolerance leaves room for rounding.
    EXPECT_NEAR(engine::tween::Evaluate(c.ease, static_cast<float>(t)), c.reference(t), 2e-6)
        << engine::tween::EaseName(c.ease) << " at t=" << t;
  }
}

// The last argument names each case after its ease. GoogleTest needs these names to be unique and
// made of characters valid in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Penner, EaseFormulas,
    ::testing::Values(
        Case{Ease::Linear, [](double t) { return t; }},
        Case{Ease::InSine, [](double t) { return -std::cos(t * (kPi / 2)) + 1; }},
        Case{Ease::OutSine, [](double t) { return std::sin(t * (kPi / 2)); }},
        Case{Ease::InOutSine, [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
        Case{Ease::InQuad, [](double t) { return t * t; }},
        Case{Ease::OutQuad, [](double t) { return -t * (t - 2); }}, Case{Ease::InOutQuad, PennerInOutQuad},
        Case{Ease::InCubic, [](double t) { return t * t * t; }},
        Case{Ease::OutCubic, [](double t) { return (t - 1) * (t - 1) * (t - 1) + 1; }},
        Case{Ease::InOutCubic, PennerInOutCubic},
        Case{Ease::OutQuart, [](double t) { return -((t - 1) * (t - 1) * (t - 1) * (t - 1) - 1); }},
        Case{Ease::OutExpo, [](double t) { return t == 1 ? 1 : -std::pow(2, -10 * t) + 1; }},
        Case{Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
        Case{Ease::InBack, [](double t) { return t * t * ((kS + 1) * t - kS); }},
        Case{Ease::OutBack, [](double t) { return (t - 1) * (t - 1) * ((kS + 1) * (t - 1) + kS) + 1; }},
        Case{Ease::OutElastic,
             [](double t) {
               // The end points are returned as they are, because the formula does not land on 1:
               // at t = 1 it gives 1 + 0.5 / 1024, about 1.0005.
               if (t == 0 || t == 1) return t;
               const double p = 0.3, s = p / 4;
               return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
             }},
        Case{Ease::OutBounce, PennerOutBounce},
        Case{Ease::InBounce, [](double t) { return 1 - PennerOutBounce(1 - t); }}),
    [](const auto& info) { return std::string(engine::tween::EaseName(info.param.ease)); });

TEST(Ease, ClampsTheShareAndDefaultsToOutQuad) {
  // Without clamping, squaring would give 0.25 here and 2.25 on the next line.
  EXPECT_FLOAT_EQ(engine::tween::Evaluate(Ease::InQuad, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(engine::tween::Evaluate(Ease::InQuad, 1.5f), 1.0f);
  // At the half-way point OutQuad gives -0.5 * (0.5 - 2) = 0.75, while InQuad would give 0.25.
  EXPECT_FLOAT_EQ(engine::tween::Evaluate(Ease::Unset, 0.5f), 0.75f);
  // Back overshoots below 0 on the way in.
  EXPECT_LT(engine::tween::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace ease_tests
