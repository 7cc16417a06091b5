/*
 * Runs a table of trophy contents through TrophyData::hasTrophies and compares each answer with
 * the expected one. Goods need both an id and a count above zero, money needs an amount above
 * zero, and either is enough.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/TrophyData.h"

namespace trophy_tests {

TEST(TrophyDataTest, ATrophyExistsWithGoodsOfANamedKindOrMoneyAboveZero) {
  struct Case {
    const char* name;
    std::string goodsID;
    std::int32_t goodsCount;
    CurrencyContainer money;
    bool expected;
  };
  // Half a goods pair, such as "beer" with 0 or a count of 5 without an id, must not count.
  const std::vector<Case> cases = {
      {"money only, no kiosk goods", "", 0, CurrencyContainer::RUB(120), true},
      {"goods only", "beer", 3, CurrencyContainer::None(), true},
      {"zero goods and zero money", "beer", 0, CurrencyContainer::RUB_USD(0, 0), false},
      {"a count without a goods id", "", 5, CurrencyContainer::Zero(), false},
      {"nothing at all", "", 0, CurrencyContainer::None(), false},
      {"negative money counts as none", "", 0, CurrencyContainer::RUB(-10), false},
  };
  for (const Case& c : cases) {
    TrophyData trophy;
    trophy.goodsID = c.goodsID;
    trophy.goodsCount = c.goodsCount;
    trophy.money = c.money;
    // EXPECT_EQ lets the remaining rows run after a failure, so the name tells which row failed.
    EXPECT_EQ(trophy.hasTrophies(), c.expected) << c.name;
  }
}

}  // namespace trophy_tests
