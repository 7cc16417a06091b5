/*
 * Evaluates a gradient whose colour and alpha keys sit at different times, which shows that the
 * two tracks are looked up separately, then checks fixed mode and the key limit.
 */
#include "engine/animation/Gradient.h"

#include <gtest/gtest.h>

#include "engine/Exception.h"

namespace gradient_tests {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

// Colour changes between 0.2 and 0.8 while alpha falls over the full range, so at 0.1 the colour
// is still red but alpha is already 0.9.
Gradient RedToGreen() {
  Gradient g;
  g.SetKeys({{Color::red(), 0.2f}, {Color::green(), 0.8f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  return g;
}

TEST(Gradient, BlendsColourAndAlphaApartAndHoldsTheEnds) {
  const Gradient g = RedToGreen();
  struct Row {
    float t;
    Color expected;
  } rows[] = {
      {-1.0f, {1, 0, 0, 1}},                                   // clamped to 0: before the first colour key
      {0.1f, {1, 0, 0, 0.9f}},                                 // colour held, alpha already blending
      {0.5f, {0.5f, 0.5f, 0, 0.5f}}, {0.9f, {0, 1, 0, 0.1f}},  // after the last colour key
      {2.0f, {0, 1, 0, 0}},
  };
  for (const auto& r : rows) {
    const Color c = g.Evaluate(r.t);
    EXPECT_NEAR(c.r, r.expected.r, 1e-5f) << r.t;
    EXPECT_NEAR(c.g, r.expected.g, 1e-5f) << r.t;
    EXPECT_NEAR(c.b, r.expected.b, 1e-5f) << r.t;
    EXPECT_NEAR(c.a, r.expected.a, 1e-5f) << r.t;
  }
}

TEST(Gradient, FixedModeTakesTheNextKey) {
  Gradient g = RedToGreen();
  g.mode = GradientMode::Fixed;
  // At 0.5 the next colour key is green at 0.8 and the next alpha key is 0 at 1.
  EXPECT_EQ(g.Evaluate(0.5f).g, 1.0f);
  EXPECT_EQ(g.Evaluate(0.5f).a, 0.0f);
  EXPECT_EQ(g.Evaluate(0.2f).r, 1.0f) << "on a key: that key";
}

TEST(Gradient, RefusesMoreThanEightKeys) {
  Gradient g;
  // Nine is the smallest count over the limit.
  std::vector<engine::GradientColorKey> keys(9, {Color::white(), 0});
  EXPECT_THROW(g.SetKeys(keys, {}), engine::ArgumentError);
}

}  // namespace gradient_tests
