/*
 * Pins down how a stat turns a level into a value: by interpolating between two ends, by looking
 * it up in an explicit list, or not at all. Levels count from 1, and the tests step past both ends
 * to show that the result stays at the nearest one. Integer and currency results drop their
 * fraction at the level asked for. Each stat is set up through its public fields and then read
 * through GetValue, whose optional variant the two helpers unpack.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/LogCapture.h"
#include "ui/StatContainers.h"

namespace stat_container_tests {

// An empty result becomes -999, a number no case here expects, so a missing value fails a
// comparison instead of dereferencing an empty optional.
std::int32_t IntAt(const StatContainerBase& stat, int level) {
  StatResult r = stat.GetValue(level);
  return r ? std::get<std::int32_t>(*r) : -999;
}
std::int32_t RubAt(const StatContainerBase& stat, int level) {
  StatResult r = stat.GetValue(level);
  return r ? std::get<CurrencyContainer>(*r).Get(EItemType::RUB).amount : -999;
}

TEST(StatContainerTest, IntRangesFollowTheLineTruncatingEachLevel) {
  struct Case {
    std::int32_t start, max;
    int maxLevel;
    // Paired by index with expected, which must be at least as long, since the loop is bounded by
    // levels alone.
    std::vector<int> levels;
    std::vector<std::int32_t> expected;
  };
  // Progress is (level - 1) / (maxLevel - 1), held between 0 and 1. In the first row level 2 gives
  // 3 + 247 / 6 = 44.17, so 44. A falling range truncates too: 100 - 33.3 = 66.7 gives 66.
  const Case cases[] = {
      {3, 250, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {3, 3, 44, 85, 126, 167, 208, 250, 250}},
      {10, 100, 10, {1, 2, 5, 10}, {10, 20, 50, 100}},
      {100, 0, 4, {1, 2, 3, 4}, {100, 66, 33, 0}},
      {5, 50, 1, {1, 3, 9}, {5, 5, 5}},
      // maxLevel 0 is not guarded: progress 1 − level.
      {5, 50, 0, {0, 1, 2}, {50, 5, 5}},
  };
  for (const Case& c : cases) {
    StatContainerRange<std::int32_t> stat(EStatType::Exp);
    stat.range = {c.start, c.max};
    stat.maxLevel = c.maxLevel;
    for (size_t i = 0; i < c.levels.size(); ++i)
      EXPECT_EQ(IntAt(stat, c.levels[i]), c.expected[i]) << c.start << ".." << c.max << " level " << c.levels[i];
  }
}

TEST(StatContainerTest, UpgradePriceRangesEndOneLevelEarlier) {
  StatContainerRange<CurrencyContainer> price(EStatType::UpgradePrice);
  price.range = {CurrencyContainer::RUB(100), CurrencyContainer::RUB(1000)};
  price.maxLevel = 10;
  EXPECT_EQ(RubAt(price, 1), 100);
  EXPECT_EQ(RubAt(price, 2), 212) << "100 + 112.5 truncated";
  EXPECT_EQ(RubAt(price, 9), 1000);
  EXPECT_EQ(RubAt(price, 10), 1000);
  // The price divisor is maxLevel - 2, which is 0 here, and the start price is expected even at
  // level 5.
  price.maxLevel = 2;
  EXPECT_EQ(RubAt(price, 5), 100);

  // Ends of different item types give every type of either end.
  StatContainerRange<CurrencyContainer> fee(EStatType::Fee);
  fee.range = {CurrencyContainer::RUB(10), CurrencyContainer::USD(4)};
  // Fee keeps the ordinary divisor, so level 2 of 3 is halfway. A currency absent from one end
  // counts as 0 there: RUB runs from 10 to 0 and USD from 0 to 4.
  fee.maxLevel = 3;
  StatResult mid = fee.GetValue(2);
  ASSERT_TRUE(mid);
  const CurrencyContainer& c = std::get<CurrencyContainer>(*mid);
  EXPECT_TRUE(c.Has(EItemType::RUB));
  EXPECT_TRUE(c.Has(EItemType::USD));
  EXPECT_EQ(c.Get(EItemType::RUB).amount, 5);
  EXPECT_EQ(c.Get(EItemType::USD).amount, 2);
}

TEST(StatContainerTest, UpgradableRangesPriceEachStep) {
  StatContainerUpgradableRange<std::int32_t> capacity(EStatType::Capacity);
  capacity.range = {10, 50};
  capacity.maxLevel = 5;
  capacity.upgradePriceStart = CurrencyContainer::RUB(100);
  capacity.upgradePriceMax = CurrencyContainer::RUB(500);
  // Three steps cover 100 to 500, each adding 133.3 before truncation.
  const std::int32_t expected[] = {100, 233, 366, 500, 500};
  for (int level = 1; level <= 5; ++level)
    EXPECT_EQ(capacity.GetUpgradePrice(level).Get(EItemType::RUB).amount, expected[level - 1]) << level;
  EXPECT_EQ(IntAt(capacity, 5), 50);
  capacity.maxLevel = 2;
  EXPECT_EQ(capacity.GetUpgradePrice(3).Get(EItemType::RUB).amount, 100);
}

TEST(StatContainerTest, ExplicitStatsClampToTheirListAndAnEmptyOneLogsAndYieldsNone) {
  StatContainer<float> speed(EStatType::MoveSpeed);
  speed.values = {{1.5f}, {2.0f}, {2.5f}};
  EXPECT_EQ(std::get<float>(*speed.GetValue(0)), 1.5f);
  EXPECT_EQ(std::get<float>(*speed.GetValue(1)), 1.5f);
  EXPECT_EQ(std::get<float>(*speed.GetValue(3)), 2.5f);
  EXPECT_EQ(std::get<float>(*speed.GetValue(10)), 2.5f);

  // Capture starts before the lookup so that the line it logs is caught.
  engine::LogCapture log;
  StatContainer<std::int32_t> damage(EStatType::Damage);
  EXPECT_FALSE(damage.GetValue(4).has_value());
  EXPECT_TRUE(log.Contains("No values for Damage, level 4"));
  EXPECT_FALSE(StatContainerBase(EStatType::HP).GetValue(1).has_value());
}

TEST(StatContainerTest, FloatRangesAndValueTypes) {
  StatValueRange<float> range{1.0f, 2.0f};
  // Value takes progress, not a level: a quarter of the way from 1 to 2.
  EXPECT_FLOAT_EQ(range.Value(0.25f), 1.25f);
  EXPECT_EQ(StatValueTypeOf(EStatType::Fee), EStatValueType::CurrencyContainer);
  EXPECT_EQ(StatValueTypeOf(EStatType::UpgradePrice), EStatValueType::CurrencyContainer);
  EXPECT_EQ(StatValueTypeOf(EStatType::AttackCooldown), EStatValueType::Int);
  EXPECT_EQ(StatValueTypeOf(EStatType::AttackRange), EStatValueType::Float);
  EXPECT_EQ(StatValueTypeOf(EStatType::Power), EStatValueType::Int);
}

}  // namespace stat_container_tests
