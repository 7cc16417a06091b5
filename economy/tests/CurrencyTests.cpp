/*
 * Fixes the rules of a single currency amount, then those of the container that holds one amount
 * per type, and last its stored JSON form. Container results are compared as lists of entries, so
 * the order of the types counts as well as the amounts. Several container operations add missing
 * types to their operands, and the tests read the operands back to show it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "economy/currency/Currency.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/serialization/JsonSerializer.h"

namespace currency_tests {

using engine::serialization::Deserialize;
using engine::serialization::JsonSettings;
using engine::serialization::Serialize;

std::vector<Currency> Entries(const CurrencyContainer& c) {
  // Lists the amounts in the container's own order, which the expected lists rely on.
  return c.dict.Values();
}

TEST(CurrencyTest, ArithmeticKeepsTheLeftTypeAndTruncatesFloatProducts) {
  const Currency rub(EItemType::RUB, 7);
  EXPECT_EQ(rub * 0.5f, Currency(EItemType::RUB, 3));
  // -3.5 becomes -3: the product is cut toward zero and not rounded down to -4.
  EXPECT_EQ(rub * -0.5f, Currency(EItemType::RUB, -3));
  EXPECT_EQ(rub * 3, Currency(EItemType::RUB, 21));
  // The right type is ignored and nothing is converted: 7 roubles plus 2 dollars is 9 roubles.
  EXPECT_EQ(rub + Currency(EItemType::USD, 2), Currency(EItemType::RUB, 9));
  EXPECT_EQ(rub - Currency(EItemType::USD, 9), Currency(EItemType::RUB, -2));
}

TEST(CurrencyTest, OrderingIsFalseAcrossTypes) {
  const Currency rub(EItemType::RUB, 5);
  // Across types all three orderings are false, so "not less" must not be read as "greater or
  // equal".
  EXPECT_FALSE(rub > Currency(EItemType::USD, 1));
  EXPECT_FALSE(rub < Currency(EItemType::USD, 9));
  EXPECT_FALSE(rub >= Currency(EItemType::USD, 5));
  EXPECT_TRUE(rub >= Currency(EItemType::RUB, 5));
  EXPECT_TRUE(rub < Currency(EItemType::RUB, 6));
  EXPECT_NE(rub, Currency(EItemType::USD, 5));
}

TEST(CurrencyTest, OverflowSaturatesInsteadOfWrapping) {
  const Currency big(EItemType::RUB, INT_MAX);
  EXPECT_EQ((big + Currency(EItemType::RUB, 1)).amount, INT_MAX);
  EXPECT_EQ((big * 2).amount, INT_MAX);
  EXPECT_EQ((Currency(EItemType::RUB, INT_MIN) - Currency(EItemType::RUB, 1)).amount, INT_MIN);
  // About 8.6 billion does not fit an int, so the float product has to be limited before it is
  // converted.
  EXPECT_EQ((big * 4.0f).amount, INT_MAX);
}

TEST(CurrencyContainerTest, SumListsLeftKeysFirstAndFillsBothOperands) {
  CurrencyContainer rub = CurrencyContainer::RUB(5);
  CurrencyContainer usd = CurrencyContainer::USD(3);
  // Named operands, not temporaries, because the addition also writes to them: each gets the
  // other's missing type with amount 0, placed after its own.
  const CurrencyContainer sum = rub + usd;
  EXPECT_EQ(Entries(sum), (std::vector<Currency>{{EItemType::RUB, 5}, {EItemType::USD, 3}}));
  EXPECT_EQ(Entries(rub), (std::vector<Currency>{{EItemType::RUB, 5}, {EItemType::USD, 0}}));
  EXPECT_EQ(Entries(usd), (std::vector<Currency>{{EItemType::USD, 3}, {EItemType::RUB, 0}}));

  const CurrencyContainer diff = CurrencyContainer::RUB_USD(10, 1) - CurrencyContainer::Seeds(4);
  // Seeds are missing on the left and count as 0, which gives 0 - 4 = -4.
  EXPECT_EQ(Entries(diff),
            (std::vector<Currency>{{EItemType::RUB, 10}, {EItemType::USD, 1}, {EItemType::Seeds, -4}}));
}

TEST(CurrencyContainerTest, GetInsertsAMissingTypeAsZero) {
  CurrencyContainer c = CurrencyContainer::RUB(1);
  EXPECT_FALSE(c.Has(EItemType::Seeds));
  // The lookup itself adds the entry, which is why Has changes its answer on the next line.
  EXPECT_EQ(c.Get(EItemType::Seeds), Currency(EItemType::Seeds, 0));
  EXPECT_TRUE(c.Has(EItemType::Seeds));
  c.Set({EItemType::RUB, 9});
  EXPECT_EQ(Entries(c), (std::vector<Currency>{{EItemType::RUB, 9}, {EItemType::Seeds, 0}}));
}

TEST(CurrencyContainerTest, ZeroFirstAndLargest) {
  // A negative amount counts as zero here too.
  EXPECT_TRUE(CurrencyContainer::RUB(-5).isZero());
  EXPECT_FALSE(CurrencyContainer::RUB(1).isZero());
  EXPECT_TRUE(CurrencyContainer::None().isZero());
  EXPECT_EQ(CurrencyContainer::None().GetFirstCurrency(), Currency());
  // The first entry is returned even when its amount is 0; the 4 dollars after it are not
  // preferred.
  EXPECT_EQ(CurrencyContainer::RUB_USD(0, 4).GetFirstCurrency(), Currency(EItemType::RUB, 0));
  // On a tie the earlier entry wins. The next line compares by signed value, so -1 beats -2.
  EXPECT_EQ(CurrencyContainer::RUB_USD(5, 5).GetLargestCurrency(), Currency(EItemType::RUB, 5));
  EXPECT_EQ(CurrencyContainer::RUB_USD(-2, -1).GetLargestCurrency(), Currency(EItemType::USD, -1));
  EXPECT_EQ(CurrencyContainer::None().GetLargestCurrency(), Currency());
  EXPECT_EQ(Entries(CurrencyContainer::RUB_USD(2, -3).Invert()),
            (std::vector<Currency>{{EItemType::RUB, -2}, {EItemType::USD, 3}}));
  EXPECT_EQ(Entries(CurrencyContainer::RUB_USD(7, 2) * 0.5f),
            (std::vector<Currency>{{EItemType::RUB, 3}, {EItemType::USD, 1}}));
}

TEST(CurrencyContainerTest, ComparisonsNeedEqualCountsAndReadOnlyLeftKeys) {
  EXPECT_TRUE(CurrencyContainer::RUB(10) >= CurrencyContainer::RUB(5));
  // One entry against two is false at once, although 10 covers the 5.
  EXPECT_FALSE(CurrencyContainer::RUB(10) >= CurrencyContainer::RUB_USD(5, 0));
  EXPECT_FALSE(CurrencyContainer::Zero() >= CurrencyContainer::RUB(5));
  EXPECT_TRUE(CurrencyContainer::RUB(10) == CurrencyContainer::RUB(10));
  EXPECT_TRUE(CurrencyContainer::RUB(10) != CurrencyContainer::USD(10));
  EXPECT_TRUE(CurrencyContainer::RUB(3) <= CurrencyContainer::RUB(5));
  EXPECT_FALSE(CurrencyContainer::RUB(6) <= CurrencyContainer::RUB(5));
  // Entries of different types are skipped, so these hold.
  EXPECT_TRUE(CurrencyContainer::RUB(5) >= CurrencyContainer::USD(10));

  CurrencyContainer right = CurrencyContainer::USD(0);
  EXPECT_TRUE(CurrencyContainer::RUB(0) == right);
  // The comparison wrote to its right side: the left's roubles were missing there and were added
  // as 0, which then equals the left's 0.
  EXPECT_EQ(Entries(right), (std::vector<Currency>{{EItemType::USD, 0}, {EItemType::RUB, 0}}));
}

TEST(CurrencyContainerTest, CompareTo) {
  const CurrencyContainer three = CurrencyContainer::RUB(3);
  EXPECT_EQ(three.CompareTo(CurrencyContainer::RUB(5)), -1);
  EXPECT_EQ(three.CompareTo(CurrencyContainer::RUB(3)), 0);
  EXPECT_EQ(three.CompareTo(CurrencyContainer::RUB(1)), 1);
}

TEST(CurrencyContainerTest, StoredFormKeysByTypeName) {
  const CurrencyContainer c = CurrencyContainer::RUB_USD(1500, 20);
  const std::string text = Serialize(c, JsonSettings::Save());
  EXPECT_EQ(text, R"({"dict":{"RUB":{"type":"RUB","amount":1500},"USD":{"type":"USD","amount":20}}})");

  // Reading also accepts numbers for the type, both as key and as value: 2 is read as USD. The
  // entries keep the order of the text, so dollars come first.
  const auto back = Deserialize<CurrencyContainer>(
      R"({"dict":{"2":{"type":2,"amount":7},"RUB":{"type":"RUB","amount":1}}})", JsonSettings::Save());
  ASSERT_TRUE(back);
  EXPECT_EQ(Entries(*back), (std::vector<Currency>{{EItemType::USD, 7}, {EItemType::RUB, 1}}));
}

}  // namespace currency_tests
