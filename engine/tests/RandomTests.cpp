/*
 * Tests the random number layers: the global source with its ranges, the seeded generator modelled
 * on a standard library class, and the bounded integer draw. Statistical checks use fixed seeds,
 * so a run repeats exactly and the tolerances cannot fail by chance. Replaying a seed also lets
 * one test compare two calls draw by draw. A scripted source stands in for the global one to show
 * how many values each call takes and which it refuses.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/random/RandomEngine.h"
#include "engine/random/SystemRandom.h"

namespace random_tests {

using engine::Random;

// Puts the global source back after each test.
class RandomTest : public ::testing::Test {
 protected:
  ~RandomTest() override { Random::SetSource(saved_); }

 private:
  // Read while the fixture is constructed, before the test body can seed or replace the source;
  // the destructor restores it even when an assertion ends the test early.
  std::shared_ptr<engine::IRandomSource> saved_ = Random::Source();
};

TEST_F(RandomTest, IntegerRangeCoversItsHalfOpenInterval) {
  Random::Seed(1);
  std::map<int, int> dice;
  for (int i = 0; i < 6000; ++i) ++dice[Random::Range(1, 7)];
  ASSERT_EQ(dice.size(), 6u) << "faces 1..6, never 7";
  EXPECT_EQ(dice.begin()->first, 1);
  EXPECT_EQ(dice.rbegin()->first, 6);
  // Each face expects about 1000 of the 6000 rolls, so 800 leaves ample room for chance.
  for (const auto& [face, count] : dice) EXPECT_GT(count, 800) << face;

  std::map<int, int> mirrored;
  // Reversed bounds keep the first argument in and the second out: Range(5, 2) answers 3, 4 or 5.
  for (int i = 0; i < 1000; ++i) ++mirrored[Random::Range(5, 2)];
  EXPECT_EQ(mirrored.size(), 3u);
  EXPECT_EQ(mirrored.begin()->first, 3) << "min > max answers in (max, min]";
  EXPECT_EQ(mirrored.rbegin()->first, 5);

  // An empty interval answers its bound instead of failing.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(-3, -2), -3);
  constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // The width here is 2^32 − 1, which does not fit an int; computing it as a signed difference
    // would overflow.
    const int v = Random::Range(lo, hi);
    EXPECT_LT(v, hi);
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive) << "the whole int range, without overflow";
}

TEST_F(RandomTest, UnitValueAndFloatRangeReachBothEnds) {
  // One draw per call, so the n-th value() and the n-th Range(float) of a seed share their draw. Each end
  // comes once in 2^24 + 1 draws; this seed meets both within a million, which keeps the test quick.
  Random::Seed(129);
  long long atZero = -1, atOne = -1;
  // The cap merely stops a generator that never reaches an end from looping forever; the
  // assertions below then report which end is missing.
  for (long long i = 0; (atZero < 0 || atOne < 0) && i < 200'000'000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    if (v == 0.0f && atZero < 0) atZero = i;
    if (v == 1.0f && atOne < 0) atOne = i;
  }
  ASSERT_GE(atZero, 0) << "0 never came";
  ASSERT_GE(atOne, 0) << "1 never came";

  // Bounds where the naive min + (max - min) * 1 falls short of max.
  constexpr float min = -5.0f, max = -1.9f;
  // Seeding again replays the same draws, so the indexes recorded above tell at which call each
  // bound must come out exactly.
  Random::Seed(129);
  for (long long i = 0; i <= std::max(atZero, atOne); ++i) {
    const float v = Random::Range(min, max);
    if (i == atZero) {
      EXPECT_EQ(v, min);
    }
    if (i == atOne) {
      EXPECT_EQ(v, max);
    }
    if (v < min || v > max) FAIL() << v << " outside at draw " << i;
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  // Reversed float bounds are accepted too, and here both ends are allowed.
  const float reversed = Random::Range(3.0f, 1.0f);
  EXPECT_TRUE(reversed >= 1.0f && reversed <= 3.0f) << reversed;
}

TEST_F(RandomTest, InsideUnitCircleIsUniformOverTheDisc) {
  Random::Seed(3);
  constexpr int n = 40'000;
  int inner = 0, right = 0, top = 0;
  for (int i = 0; i < n; ++i) {
    const auto p = Random::insideUnitCircle();
    // The rim itself belongs to the disc, hence not strictly less.
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    if (p.x * p.x + p.y * p.y <= 0.25f) ++inner;
    if (p.x > 0) ++right;
    if (p.y > 0) ++top;
  }
  // The disc of radius 1/2 holds a quarter of the area (a radius drawn uniformly would put half there).
  EXPECT_NEAR(inner / double(n), 0.25, 0.015);
  EXPECT_NEAR(right / double(n), 0.5, 0.015);
  EXPECT_NEAR(top / double(n), 0.5, 0.015);
}

TEST_F(RandomTest, ASeedRepeatsEveryDrawAndInitLogsTheSeedUsed) {
  // Mixes all kinds of draw, so a call that took a different number of values on replay would
  // shift everything after it. The unseeded SystemRandom belongs here because it takes its seed
  // from the global source.
  const auto draw = [] {
    std::vector<double> out;
    for (int i = 0; i < 5; ++i) {
      out.push_back(Random::value());
      out.push_back(Random::Range(0, 1000));
      out.push_back(Random::Range(-1.0f, 1.0f));
      out.push_back(Random::insideUnitCircle().x);
      out.push_back(engine::SystemRandom().Next());
    }
    return out;
  };
  engine::LogCapture log;
  Random::Init(42);
  EXPECT_TRUE(log.Contains("[Random] Seed 42 (from --seed)")) << log.Dump();
  const auto first = draw();
  // Seeding directly must give the same sequence as initialising with that seed.
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);

  log.Clear();
  Random::Init(std::nullopt);
  EXPECT_TRUE(log.ContainsPart("[Random] Seed ")) << log.Dump();
  // Without a given seed the log still names the one chosen, but must not credit the command line.
  EXPECT_FALSE(log.ContainsPart("--seed"));
}

TEST_F(RandomTest, AScriptAnswersInOrderAndRefusesCallsItCannotAnswer) {
  auto script = std::make_shared<engine::ScriptedRandomSource>(
      std::initializer_list<double>{0.25, 6, 1, 2.5, 0.6, -0.8, 12345});
  Random::SetSource(script);
  EXPECT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(Random::Range(1, 7), 6);
  // The empty range still takes a scripted value, the 1; otherwise the next call would be handed 1
  // for a range from 2 to 3.
  EXPECT_EQ(Random::Range(1, 1), 1);
  EXPECT_EQ(Random::Range(2.0f, 3.0f), 2.5f);
  // A point takes two values, x and then y. (0.6, −0.8) lies on the rim, since 0.36 + 0.64 = 1,
  // and is accepted.
  const auto p = Random::insideUnitCircle();
  EXPECT_EQ(p.x, 0.6f);
  EXPECT_EQ(p.y, -0.8f);
  engine::SystemRandom fromScript;  // takes 12345 as its seed
  EXPECT_EQ(script->Remaining(), 0u);
  EXPECT_EQ(fromScript.Next(), engine::SystemRandom(12345).Next()) << "same 64-bit seed either way";
  EXPECT_THROW(Random::value(), engine::InvalidOperation) << "script used up";

  // Each value breaks its call's rule: 7 is the excluded end, 0 is below the range, 2.5 is no
  // integer, 2 is the excluded end of the reversed range, 1.5 and 4 are too large, and −1 is no
  // seed.
  const std::vector<std::pair<double, std::function<void()>>> refused{
      {7, [] { Random::Range(1, 7); }},     {0, [] { Random::Range(1, 7); }},
      {2.5, [] { Random::Range(1, 7); }},   {2, [] { Random::Range(5, 2); }},
      {1.5, [] { Random::value(); }},       {4, [] { Random::Range(1.0f, 3.0f); }},
      {-1, [] { engine::SystemRandom(); }},
  };
  for (const auto& [value, call] : refused) {
    SCOPED_TRACE(value);
    script->Push(value);
    EXPECT_THROW(call(), engine::InvalidOperation);
  }
  script->Push(0.9);
  script->Push(0.9);
  EXPECT_THROW(Random::insideUnitCircle(), engine::InvalidOperation) << "(0.9, 0.9) lies outside the disc";
}

TEST(SystemRandomTest, SeedsRepeatAndEveryOverloadKeepsToItsRange) {
  engine::SystemRandom a(5), b(5), c(6);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 20; ++i) {
    fromA.push_back(a.Next());
    fromB.push_back(b.Next());
    fromC.push_back(c.Next());
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);

  engine::SystemRandom r(9);
  std::map<int, int> small, negative;
  bool sawLowHalf = false, sawHighHalf = false;
  for (int i = 0; i < 3000; ++i) {
    const int n = r.Next();
    // The largest int is itself excluded, as the upper bound is in the other overloads.
    ASSERT_TRUE(n >= 0 && n < std::numeric_limits<int>::max()) << n;
    (n < (1 << 30) ? sawLowHalf : sawHighHalf) = true;
    ++small[r.Next(3)];
    ++negative[r.Next(-2, 2)];
    const double d = r.NextDouble();
    ASSERT_TRUE(d >= 0.0 && d < 1.0) << d;
  }
  EXPECT_TRUE(sawLowHalf && sawHighHalf);
  EXPECT_EQ(small.size(), 3u);
  EXPECT_EQ(small.rbegin()->first, 2);
  EXPECT_EQ(negative.size(), 4u);
  EXPECT_EQ(negative.begin()->first, -2);
  EXPECT_EQ(negative.rbegin()->first, 1);
  // An empty range answers its lower bound, here and for (8, 8) below.
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(1), 0);
  EXPECT_EQ(r.Next(8, 8), 8);
  const int wide = r.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
  EXPECT_THROW(r.Next(-1), engine::ArgumentOutOfRange);
  // Reversed bounds throw here, unlike in Random::Range, which accepts them.
  EXPECT_THROW(r.Next(3, 2), engine::ArgumentOutOfRange);
}

TEST(RandomEngineTest, BoundedDrawsAreUnbiased) {
  // 3 * 2^30 does not divide 2^32: a plain modulo would favour the low third by half again.
  engine::RandomEngine engine(11);
  // Of four equal blocks of 2^30 values, a modulo would fold the fourth onto the first, giving the
  // low third a share of 0.5 instead of 0.333, far beyond the tolerance.
  constexpr std::uint32_t bound = 3u << 30;
  int low = 0;
  constexpr int n = 60'000;
  for (int i = 0; i < n; ++i)
    if (engine.Below(bound) < (1u << 30)) ++low;
  EXPECT_NEAR(low / double(n), 1.0 / 3.0, 0.01);
  // A bound of 0 leaves nothing to choose from and answers 0, so callers need no check of their
  // own.
  EXPECT_EQ(engine.Below(0), 0u);
  EXPECT_EQ(engine.Below(1), 0u);
}

}  // namespace random_tests
