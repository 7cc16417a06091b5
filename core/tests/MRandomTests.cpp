/*
 * Pins down how the helpers turn raw draws from the engine's global source into ranges, chances
 * and weighted picks. Tests of exact boundaries script the draws one by one, while tests of
 * proportions seed the source and compare counts over many draws within a tolerance. Failing input
 * either throws ArgumentOutOfRange or logs an error and gives a default result, and the tests fix
 * which overload does which.
 */
#include "core/MRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/random/Random.h"

namespace m_random_tests {

struct Weighted final : IWeightedRandomItem {
  Weighted(std::string n, float c) : name(std::move(n)), chance(c) {}
  float Chance() const override { return chance; }
  std::string name;
  float chance;
};

// The fields of a reward container that the payload choice reads.
struct Rewards {
  // Matched by position: Weights[i] is the weight of Payload[i], so both lists need the same
  // length.
  std::vector<std::string> Payload;
  std::vector<int> Weights;
};

// Every test leaves the global source as it found it.
class MRandomTest : public ::testing::Test {
 protected:
  ~MRandomTest() override { engine::Random::SetSource(saved_); }
  // Yields the given draws in order, one per call below. They are in the units of the requested
  // range, not fractions: 2 means index 2, and 1.5 a position of 1.5 along the summed weights.
  std::shared_ptr<engine::ScriptedRandomSource> Script(std::initializer_list<double> draws) {
    auto script = std::make_shared<engine::ScriptedRandomSource>(draws);
    engine::Random::SetSource(script);
    return script;
  }
  std::shared_ptr<engine::IRandomSource> saved_ = engine::Random::Source();
};

TEST_F(MRandomTest, RangesKeepTheirEnds) {
  engine::Random::Seed(11);
  bool sawThree = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = MRandom::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    // The upper end is exclusive, so 3 to 6 can come up. With even draws, 2000 tries would
    // practically not miss the lower end.
    sawThree |= v == 3;
    const float f = MRandom::Range(0.0f, 1.0f, 2);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    ASSERT_FLOAT_EQ(std::round(f * 100.0f) / 100.0f, f);
  }
  EXPECT_TRUE(sawThree);
  // With an exclusive upper end, 4 is the one possible result, so no script is needed.
  EXPECT_EQ(MRandom::Range(engine::Vector2Int(4, 5)), 4);

  Script({1.0, 0.125, 0.135});
  EXPECT_EQ(MRandom::Range(0.0f, 1.0f), 1.0f);
  // A half goes to the even neighbour: 12.5 hundredths become 12 and 13.5 become 14. Rounding
  // halves up would give 13 for the first.
  EXPECT_FLOAT_EQ(MRandom::Range(0.0f, 1.0f, 2), 0.12f);
  EXPECT_FLOAT_EQ(MRandom::Range(0.0f, 1.0f, 2), 0.14f);
}

TEST_F(MRandomTest, ChanceAndBool) {
  // Chance passes when the draw is strictly below the given value, so 0 fails even on a draw of
  // 0.0, and 1 still fails on a draw of exactly 1.0.
  Script({0.0, 0.999, 1.0, 0.5, 1, 0});
  EXPECT_FALSE(MRandom::Chance(0));
  EXPECT_TRUE(MRandom::Chance(1));
  EXPECT_FALSE(MRandom::Chance(1));
  EXPECT_FALSE(MRandom::Chance(0.5f));
  EXPECT_TRUE(MRandom::Bool());
  EXPECT_FALSE(MRandom::Bool());
}

TEST_F(MRandomTest, RandomItemOfAnEmptyListFails) {
  const std::vector<int> none;
  EXPECT_THROW(MRandom::RandomItem(none), engine::ArgumentOutOfRange);
  Script({2});
  const std::vector<int> items{10, 20, 30};
  EXPECT_EQ(MRandom::RandomItem(items), 30);
}

TEST_F(MRandomTest, WeightedItemsWalkWithAnInclusiveBound) {
  auto zero = std::make_shared<Weighted>("zero", 0.0f);
  auto a = std::make_shared<Weighted>("a", 1.0f);
  auto b = std::make_shared<Weighted>("b", 3.0f);
  const std::vector<std::shared_ptr<Weighted>> items{zero, a, b};
  // The running sums are 0, 1 and 4, and the first item whose sum reaches the draw wins: 1.0 still
  // belongs to a, while 1.5 and 4.0 go to b.
  Script({0.0, 1.0, 1.5, 4.0});
  EXPECT_EQ(MRandom::WeightedRandom(items), zero);  // a draw of exactly 0 stops at the first item
  EXPECT_EQ(MRandom::WeightedRandom(items), a);
  EXPECT_EQ(MRandom::WeightedRandom(items), b);
  EXPECT_EQ(MRandom::WeightedRandom(items), b);

  engine::LogCapture log;
  EXPECT_EQ(MRandom::WeightedRandom(std::vector<Weighted*>{}), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[MRandom]: WeightedRandom items is null or empty."));
}

TEST_F(MRandomTest, WeightedDrawsMatchTheWeights) {
  // The fixed seed makes the counts repeatable, so the tolerances cannot fail by bad luck.
  engine::Random::Seed(20261226);
  constexpr int kDraws = 40'000;

  engine::OrderedDictionary<std::string, int> map{{"A", 0}, {"B", 1}, {"C", 3}};
  std::map<std::string, int> mapCounts;
  for (int i = 0; i < kDraws; ++i) ++mapCounts[MRandom::WeightedRandom(map)];
  EXPECT_EQ(mapCounts["A"], 0);
  // C holds 3 of a total weight of 4, hence 0.75.
  EXPECT_NEAR(mapCounts["C"] / double(kDraws), 0.75, 0.015);

  const std::vector<float> chances{1, 2, 7};
  const std::vector<char> letters{'x', 'y', 'z'};
  std::map<char, int> arrayCounts;
  for (int i = 0; i < kDraws; ++i) ++arrayCounts[MRandom::WeightedRandom(chances, letters)];
  EXPECT_NEAR(arrayCounts['x'] / double(kDraws), 0.1, 0.01);
  EXPECT_NEAR(arrayCounts['y'] / double(kDraws), 0.2, 0.01);

  const Rewards rewards{{"coin", "gem"}, {1, 4}};
  std::map<std::string, int> payloadCounts;
  for (int i = 0; i < kDraws; ++i) ++payloadCounts[MRandom::WeightedRandom(&rewards)];
  EXPECT_NEAR(payloadCounts["gem"] / double(kDraws), 0.8, 0.015);

  std::vector<std::shared_ptr<Weighted>> items{std::make_shared<Weighted>("a", 1),
                                               std::make_shared<Weighted>("b", 1)};
  int firsts = 0;
  for (int i = 0; i < kDraws; ++i) firsts += MRandom::WeightedRandom(items) == items[0];
  EXPECT_NEAR(firsts / double(kDraws), 0.5, 0.015);
}

TEST_F(MRandomTest, MapAndArrayFailures) {
  const std::map<std::string, int> zeros{{"A", 0}, {"B", 0}};
  // A total weight of 0 throws for maps and for arrays, whereas arrays of unequal length are
  // logged and give an empty item.
  EXPECT_THROW(MRandom::WeightedRandom(zeros), engine::ArgumentOutOfRange);
  EXPECT_THROW(MRandom::WeightedRandom(std::vector<float>{0, 0}, std::vector<int>{1, 2}),
               engine::ArgumentOutOfRange);

  engine::LogCapture log;
  EXPECT_EQ(MRandom::WeightedRandom(std::vector<float>{1, 2}, std::vector<std::string>{"a", "b", "c"}), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Chances and Items arrays should be equal length!"));
}

TEST_F(MRandomTest, RewardPayloads) {
  const Rewards rewards{{"a", "b"}, {1, 3}};
  // Here the bound is exclusive, unlike the item list above: the sums are 1 and 4, and a draw of
  // exactly 1 already belongs to b.
  Script({0, 1, 2, 3});
  EXPECT_EQ(MRandom::WeightedRandom(&rewards), "a");
  EXPECT_EQ(MRandom::WeightedRandom(&rewards), "b");
  EXPECT_EQ(MRandom::WeightedRandom(&rewards), "b");
  EXPECT_EQ(MRandom::WeightedRandom(&rewards), "b");

  struct Case {
    Rewards rewards;
    const char* log;
  };
  const Case failures[] = {
      {{{"a", "b"}, {0, 0}}, "Total weight must be greater than zero."},
      {{{"a"}, {1, 3}}, "Weights and Payload count mismatch."},
  };
  for (const Case& c : failures) {
    engine::LogCapture log;
    EXPECT_EQ(MRandom::WeightedRandom(&c.rewards), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.log)) << c.log;
  }
  engine::LogCapture log;
  // The cast gives the null a container type, which a bare nullptr would lack.
  EXPECT_EQ(MRandom::WeightedRandom(static_cast<const Rewards*>(nullptr)), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Items list is empty."));
}

}  // namespace m_random_tests
