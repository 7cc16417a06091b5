#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/numeric/Decimal.h"
#include "features/offers/PriceFormat.h"

// Reads a store's localized price text ("$4.99", "449,00 ₽", "1 000 ₽") and writes another value the same way,
// for the struck-through price an offer had before its sale.
namespace OfferPriceText {

struct ParsedPrice {
  engine::Decimal Value;
  PriceFormat Format;
};

// The value and the way it is written, when the text is one number with a currency mark on exactly one side;
// none for a blank text, a mark on both sides or none, or a value of 0 or less.
std::optional<ParsedPrice> TryParseSimpleLocalizedPrice(std::string_view text);
// `value` with the format's fraction digits, decimal separator and digit groups, without prefix and suffix.
std::string FormatPriceLikeInput(const engine::Decimal& value, const PriceFormat& format);
// The price before a sale of `saleDiscount` percent (below 100 the price is divided by the share, from 100 on
// multiplied), rounded up to a whole number less one hundredth and written like `priceText`; none when the
// price does not read, the sale is 0 or the old price would not be above 0.
std::optional<std::string> TryGetOldPriceText(std::string_view priceText, float saleDiscount);
// The sale percentage rounded to a whole number, a half going to the even one (12.5 gives 12, 13.5 gives 14).
int PurchaseDiscount(float saleDiscount);
// "30%", "12.5%": at most two decimals, trailing zeros dropped.
std::string SaleText(float saleDiscount);

}  // namespace OfferPriceText
