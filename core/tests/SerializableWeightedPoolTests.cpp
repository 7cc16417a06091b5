/*
 * Checks a pool that draws items at random in proportion to their weights. A pool built in code is
 * sorted heaviest first, and an element's chance is its weight over the total. A draw is a number
 * from 0 to the total weight and goes to the element whose running sum first reaches it. A loaded
 * pool keeps its stored order and chances instead. The random source is global, so tests script or
 * seed it and the fixture puts the old one back.
 */
#include "core/SerializableWeightedPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/serialization/JsonSerializer.h"

namespace serializable_weighted_pool_tests {

using Pool = Misc::SerializableWeightedPool<std::string>;

// Leaves Chance out, as it is derived from the weights and is compared apart, with a float
// tolerance.
std::vector<std::pair<std::string, float>> Order(const Pool& pool) {
  std::vector<std::pair<std::string, float>> order;
  for (const auto& e : pool.Elements()) order.emplace_back(e.Value, e.Weight);
  return order;
}

class WeightedPoolTest : public ::testing::Test {
 protected:
  ~WeightedPoolTest() override { engine::Random::SetSource(saved_); }
  // Draws are on the scale of the pool's total weight, not 0 to 1.
  void Script(std::initializer_list<double> draws) {
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(draws));
  }
  // Read while the fixture is being built, before a test body can replace the source.
  std::shared_ptr<engine::IRandomSource> saved_ = engine::Random::Source();
};

TEST_F(WeightedPoolTest, HeaviestFirstWithChancesOfTheTotal) {
  for (const auto& table : {std::vector<std::pair<std::string, float>>{{"A", 3}, {"B", 1}},
                            std::vector<std::pair<std::string, float>>{{"B", 1}, {"A", 3}}}) {
    Pool pool(table);
    EXPECT_EQ(Order(pool), (std::vector<std::pair<std::string, float>>{{"A", 3}, {"B", 1}}));
    EXPECT_FLOAT_EQ(pool.Elements()[0].Chance, 0.75f);
    EXPECT_FLOAT_EQ(pool.Elements()[1].Chance, 0.25f);
  }
}

TEST_F(WeightedPoolTest, DrawBoundaries) {
  Pool pool({{"A", 3}, {"B", 1}});
  // A covers 0 to 3 with 3 included, B the rest up to 4. So 3.0 still gives A and 3.01 gives B.
  // Taking leaves the item in the pool.
  Script({0.0, 3.0, 3.01, 4.0});
  std::string item;
  for (const char* expected : {"A", "A", "B", "B"}) {
    ASSERT_TRUE(pool.TryTake(item));
    EXPECT_EQ(item, expected);
  }
  EXPECT_EQ(pool.Count(), 2);
}

TEST_F(WeightedPoolTest, ZeroWeightsAreKeptButNeverDrawn) {
  Pool pool({{"A", 0}, {"B", 2}});
  // Sorted, the pool is B, A. Both ends of the range, 0 and the total of 2, fall to B because A
  // adds nothing to the running sum.
  Script({0.0, 2.0});
  std::string item;
  ASSERT_TRUE(pool.TryTake(item));
  EXPECT_EQ(item, "B");
  ASSERT_TRUE(pool.TryTake(item));
  EXPECT_EQ(item, "B");
  EXPECT_EQ(pool.Elements()[1].Chance, 0.0f);

  Pool zeros({{"A", 0}, {"B", 0}});
  EXPECT_EQ(zeros.Count(), 2);
  // With a total of 0 the chance is 0/0, so code that shows chances has to expect NaN.
  EXPECT_TRUE(std::isnan(zeros.Elements()[0].Chance));
  engine::Random::Seed(3);
  // A failed take overwrites the argument, so a caller cannot keep a fallback value in it.
  item = "unchanged";
  EXPECT_FALSE(zeros.TryTake(item));
  EXPECT_EQ(item, "");
  EXPECT_FALSE(Pool().TryPop(item));
}

TEST_F(WeightedPoolTest, NegativeWeightIsRefusedWithALogLine) {
  Pool pool({{"B", 1}});
  // The refusal neither throws nor changes the pool, so the log is where it shows; the capture has
  // to start before AddItem.
  engine::LogCapture log;
  pool.AddItem("A", -1);
  EXPECT_EQ(Order(pool), (std::vector<std::pair<std::string, float>>{{"B", 1}}));
  EXPECT_TRUE(log.Contains(
      engine::LogType::Log,
      "<b>Element A with chance -1 ignored.</b>\nSerializableWeightedPool`1: chance must be > 0."))
      << log.Dump();
}

TEST_F(WeightedPoolTest, PopTakesDrawnItemsOutUntilEmpty) {
  engine::Random::Seed(99);
  Pool pool({{"A", 1}, {"B", 2}, {"C", 3}});
  std::vector<std::string> popped;
  std::string item;
  while (pool.TryPop(item)) popped.push_back(item);
  EXPECT_EQ(pool.Count(), 0);
  // The order of the pops depends on the seed, so only the set of items is compared.
  std::sort(popped.begin(), popped.end());
  EXPECT_EQ(popped, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(WeightedPoolTest, Removals) {
  Pool pool({{"A", 3}, {"A", 2}, {"B", 1}});
  // Value and weight must match in the same element. The two As add up to 5 but neither weighs 5,
  // so nothing is removed.
  pool.RemoveItemWithWeight("A", 5);
  EXPECT_EQ(pool.Count(), 3);
  // Naming A twice still takes out one A, the first and therefore the heavier. Chances are then
  // worked out anew: 2 of 3.
  pool.RemoveRange({"A", "A"});
  EXPECT_EQ(Order(pool), (std::vector<std::pair<std::string, float>>{{"A", 2}, {"B", 1}}));
  EXPECT_FLOAT_EQ(pool.Elements()[0].Chance, 2.0f / 3.0f);
  pool.RemoveFirstItem("Z");
  pool.RemoveFirstItem("A");
  EXPECT_EQ(Order(pool), (std::vector<std::pair<std::string, float>>{{"B", 1}}));
  EXPECT_FLOAT_EQ(pool.Elements()[0].Chance, 1.0f);
  pool.AddRange(std::vector<std::string>{"C", "D"}, 4);
  EXPECT_EQ(pool.Count(), 3);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(WeightedPoolTest, DispersionFollowsTheWeights) {
  engine::Random::Seed(20261226);
  // The map iterates by name, as common, epic, rare; the order of the table comes from the
  // weights.
  Pool pool(std::map<std::string, int>{{"common", 6}, {"rare", 3}, {"epic", 1}});
  const auto table = pool.GetTestDispersion(20'000);
  ASSERT_EQ(table.Count(), 3u);
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"common", "rare", "epic"}));
  // For a chance of 0.6 the share over 20,000 draws has a standard deviation of about 0.0035, so
  // 0.015 allows more than four of them.
  for (const auto& [item, row] : table) EXPECT_NEAR(row.count / 20'000.0, row.chance, 0.015) << item;

  const std::string text = pool.Test(10);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Test:\t10\t100%\t10");
  EXPECT_NE(text.find("\ncommon\t6\t60.00\t"), std::string::npos) << text;

  // The table is keyed by item, so a pool that holds a value twice ends in an error.
  Pool twice({{"A", 1}, {"A", 2}});
  EXPECT_THROW(twice.GetTestDispersion(1), engine::ArgumentError);
}

TEST_F(WeightedPoolTest, StoredPoolIsDrawnInItsStoredOrder) {
  const auto pool = engine::serialization::Deserialize<Pool>(
      R"({"pool":[{"Value":"light","Weight":1,"Chance":0.5},{"Value":"heavy","Weight":5,"Chance":0.5}]})",
      engine::serialization::JsonSettings::Save());
  ASSERT_TRUE(pool);
  EXPECT_EQ(Order(*pool), (std::vector<std::pair<std::string, float>>{{"light", 1}, {"heavy", 5}}));
  // 1.0 is the upper end of light's share, which is included. Had loading sorted the pool, the
  // same draw would give heavy.
  Script({1.0});
  std::string item;
  ASSERT_TRUE(pool->TryTake(item));
  EXPECT_EQ(item, "light");
  // The chance of 0.5 is written back as it was read, although the weights alone would give 1/6
  // and 5/6.
  EXPECT_EQ(
      engine::serialization::Serialize(*pool, engine::serialization::JsonSettings::Save()),
      R"({"pool":[{"Value":"light","Weight":1.0,"Chance":0.5},{"Value":"heavy","Weight":5.0,"Chance":0.5}]})");
}

}  // namespace serializable_weighted_pool_tests
