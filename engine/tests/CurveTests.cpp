/*
 * Checks curve evaluation between keys, outside them and with unusual key sets. Keys are written
 * as time, value, incoming tangent, outgoing tangent, and expected numbers come from the cubic
 * Hermite formula or from simple interpolation.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"

namespace curve_tests {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurve, HermiteBetweenKeysWithTheirTangents) {
  // v0 = 0, out0 = 2, v1 = 1, in1 = 0 over d = 2; s = 0.25 at t = 0.5.
  AnimationCurve c({{0, 0, 0, 2}, {2, 1, 0, 0}});
  const float s = 0.25f, d = 2;
  // The tangent term gives 0.140625 * 2 * 2 = 0.5625 and the end value adds 0.15625, so 0.71875 is
  // expected. Tangents are slopes per unit of time, hence the factor d.
  const float expected = (s * s * s - 2 * s * s + s) * d * 2 + (-2 * s * s * s + 3 * s * s) * 1;
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), expected);
  EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
}

TEST(AnimationCurve, FactoriesAndDegenerateKeySets) {
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 10, 2, 20).Evaluate(0.5f), 12.5f);
  const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s² − 2s³
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.7f), 3);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0) << "no key";
  EXPECT_FLOAT_EQ(AnimationCurve({{5, 7, 0, 0}}).Evaluate(-100), 7) << "one key";
}

TEST(AnimationCurve, ClampsOutsideTheKeysUnlessWrapped) {
  AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 10);
  EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(5), 10);
  // The keys span 1 to 3, a period of 2, and the value rises by 5 per unit of time.
  c.postWrapMode = WrapMode::Loop;
  EXPECT_FLOAT_EQ(c.Evaluate(4), 5);  // 4 → 2
  c.postWrapMode = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(c.Evaluate(3.5f), 7.5f);  // 3.5 → 2.5
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent makes a step: the value stays 1 until the next key's time is reached.
  AnimationCurve c({{0, 1, 0, inf}, {1, 5, inf, 0}});
  EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
}

TEST(AnimationCurve, KeysStaySortedAndReadable) {
  AnimationCurve c;
  c.AddKey(1, 10);
  // Added out of order on purpose; the key at time 1 must still come last.
  c.AddKey(0, 0);
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.keys().back().time, 1);
  EXPECT_FLOAT_EQ(c.keys().back().value, 10);
}

}  // namespace curve_tests
