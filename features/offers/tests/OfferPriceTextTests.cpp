/*
 * Checks how a localized price text is split into a number format, which old price is written
 * beside a sale, and how the sale percentage is rounded and shown. The first table sends each text
 * through both the parser and the old price builder, so a misread separator shows up twice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "features/offers/ui/OfferPriceText.h"

namespace offer_price_text_tests {

constexpr const char* kNbsp = "\xC2\xA0";

// What a store's price text reads as, and the old price a 50 percent sale writes for it.
TEST(OfferPriceTextTest, PriceTextsReadWithTheirFormatAndWriteTheOldPriceTheSameWay) {
  struct Case {
    std::string price;
    int decimals;
    std::string decimalSeparator;
    std::string thousandsSeparator;
    std::optional<std::string> oldPrice;
  };
  const std::string nbsp = kNbsp;
  // The two-decimal results end in 99: 4.99 / 0.5 = 9.98 reads 9.99 and 898.00 reads 897.99, while
  // the rows with one decimal or none keep 5,0 and 898. A space before the currency mark is not
  // carried over.
  const Case cases[] = {
      {"$4.99", 2, ".", "", "$9.99"},
      {"449,00 \xE2\x82\xBD", 2, ",", "", "897,99\xE2\x82\xBD"},
      {"449\xE2\x82\xBD", 0, ".", "", "898\xE2\x82\xBD"},
      {"1" + nbsp + "000\xE2\x82\xBD", 0, ".", nbsp, "2" + nbsp + "000\xE2\x82\xBD"},
      {"1.000\xE2\x82\xAC", 0, ".", ".", "2.000\xE2\x82\xAC"},
      {"2,5\xE2\x82\xAC", 1, ",", "", "5,0\xE2\x82\xAC"},
      {"1,234.50 USD", 2, ".", ",", "2,468.99USD"},
  };
  for (const Case& c : cases) {
    const auto parsed = OfferPriceText::TryParseSimpleLocalizedPrice(c.price);
    ASSERT_TRUE(parsed) << c.price;
    EXPECT_EQ(parsed->Format.Decimals, c.decimals) << c.price;
    EXPECT_EQ(parsed->Format.DecimalSeparator, c.decimalSeparator) << c.price;
    EXPECT_EQ(parsed->Format.ThousandsSeparator, c.thousandsSeparator) << c.price;
    EXPECT_EQ(OfferPriceText::TryGetOldPriceText(c.price, 50), c.oldPrice) << c.price;
  }
}

TEST(OfferPriceTextTest, AMarkOnBothSidesOrNoneOrNoSaleGivesNoOldPrice) {
  for (const std::string text : {"$4.99$", "4.99", "", "   ", "$0.00", "$"})
    EXPECT_FALSE(OfferPriceText::TryGetOldPriceText(text, 50)) << text;
  EXPECT_FALSE(OfferPriceText::TryGetOldPriceText("$4.99", 0));
  EXPECT_EQ(OfferPriceText::TryGetOldPriceText("$4.99", 300), "$14.99");
  EXPECT_EQ(OfferPriceText::TryGetOldPriceText("$4.99", 25), "$19.99");
}

TEST(OfferPriceTextTest, TheDiscountRoundsHalvesToEvenAndTheSaleTextDropsTrailingZeros) {
  // Both halves are exact in a float, so 12.5 goes down to 12 and 13.5 up to 14.
  EXPECT_EQ(OfferPriceText::PurchaseDiscount(12.5f), 12);
  EXPECT_EQ(OfferPriceText::PurchaseDiscount(13.5f), 14);
  EXPECT_EQ(OfferPriceText::PurchaseDiscount(49.6f), 50);
  EXPECT_EQ(OfferPriceText::SaleText(30), "30%");
  EXPECT_EQ(OfferPriceText::SaleText(50), "50%");
}

}  // namespace offer_price_text_tests
