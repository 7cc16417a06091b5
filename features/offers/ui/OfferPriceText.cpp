/*
 * Turns a store's price text into a number plus a description of its writing, and writes other
 * numbers back in that style. TryGetOldPriceText runs the whole path: parse the price, compute the
 * price before the sale, format it, then put the original prefix and suffix around it. Parsing and
 * price formatting go through the invariant culture, so the device language does not affect them;
 * the style comes from the text alone. Only SaleText follows the current culture.
 */
#include "features/offers/ui/OfferPriceText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/numeric/NumberParse.h"

namespace OfferPriceText {

namespace {

// Both are several bytes long in UTF-8, so they are matched as substrings and skipped by their
// full length, never char by char.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

// Plain ASCII tests: they ignore the C locale and accept the negative char values that UTF-8 bytes
// can have, which std::isdigit does not.
bool IsPriceDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPriceBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The length of a no-break space starting at `at`, or 0.
std::size_t NoBreakSpaceAt(std::string_view text, std::size_t at) {
  // substr clips at the end of the text, so a cut-off sequence just fails to match; `at` must not
  // lie past the end.
  if (text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace) return kNoBreakSpace.size();
  if (text.substr(at, kNarrowNoBreakSpace.size()) == kNarrowNoBreakSpace) return kNarrowNoBreakSpace.size();
  return 0;
}

// The length of one character of a price's number starting at `at` (a digit, a blank, a no-break space, a
// point or a comma), or 0.
std::size_t NumberCharAt(std::string_view text, std::size_t at) {
  // Reads text[at] unchecked, so `at` must be below the size.
  const char c = text[at];
  if (IsPriceDigit(c) || IsPriceBlank(c) || c == '.' || c == ',') return 1;
  return NoBreakSpaceAt(text, at);
}

// No-break spaces count as blank here, so a prefix or suffix made only of them is no currency
// mark.
bool HasNonBlank(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (IsPriceBlank(text[at])) {
      ++at;
    } else if (const std::size_t space = NoBreakSpaceAt(text, at)) {
      at += space;
    } else {
      return true;
    }
  }
  return false;
}

// The number without its blanks and no-break spaces.
std::string WithoutPriceSpaces(std::string_view number) {
  std::string digits;
  std::size_t at = 0;
  while (at < number.size()) {
    if (IsPriceBlank(number[at])) {
      ++at;
    } else if (const std::size_t space = NoBreakSpaceAt(number, at)) {
      at += space;
    } else {
      digits += number[at++];
    }
  }
  return digits;
}

// The first character of `number` that is not a digit, as text; empty when none.
std::string FirstNonDigit(std::string_view number) {
  for (std::size_t at = 0; at < number.size(); ++at) {
    if (IsPriceDigit(number[at])) continue;
    const std::size_t space = NoBreakSpaceAt(number, at);
    // A no-break space is returned with all its bytes; cutting it to one would put broken UTF-8
    // into the formatted price.
    return std::string(number.substr(at, space ? space : 1));
  }
  return {};
}

std::string WithoutChar(std::string text, char removed) {
  std::erase(text, removed);
  return text;
}

}  // namespace

std::optional<ParsedPrice> TryParseSimpleLocalizedPrice(std::string_view text) {
  if (!HasNonBlank(text)) return std::nullopt;
  std::size_t first = 0;
  while (first < text.size() && !IsPriceDigit(text[first])) ++first;
  // A text without a digit, such as "Free", is no price.
  if (first == text.size()) return std::nullopt;
  std::size_t end = first;
  while (end < text.size()) {
    const std::size_t length = NumberCharAt(text, end);
    if (!length) break;
    end += length;
  }
  const std::string_view prefix = text.substr(0, first);
  const std::string_view suffix = text.substr(end);
  // A digit after the number means a second number, and it would be unclear which one is the
  // price.
  for (const char c : suffix)
    if (IsPriceDigit(c)) return std::nullopt;
  // Equal answers mean a mark on both sides or on neither; both are refused.
  if (HasNonBlank(prefix) == HasNonBlank(suffix)) return std::nullopt;
  std::string_view number = text.substr(first, end - first);
  const std::string digits = WithoutPriceSpaces(number);
  if (digits.empty()) return std::nullopt;

  const std::size_t lastPoint = digits.rfind('.');
  const std::size_t lastComma = digits.rfind(',');
  const bool hasPoint = lastPoint != std::string::npos;
  const bool hasComma = lastComma != std::string::npos;
  std::size_t separatorAt = std::string::npos;
  // With both signs present the later one is the decimal separator: in "$1,299.99" the point at 5
  // beats the comma at 1.
  if (hasPoint && hasComma) separatorAt = std::max(lastPoint, lastComma);
  else if (hasPoint) separatorAt = lastPoint;
  else if (hasComma) separatorAt = lastComma;
  int decimals = 0;
  char decimalSeparator = '.';
  bool hasFraction = false;
  if (separatorAt != std::string::npos) {
    const std::size_t after = digits.size() - 1 - separatorAt;
    // A lone sign counts as decimal only with one or two digits after it. "$4.99" has two, so it
    // is a fraction; "$1,299" has three, so the comma is a group separator and the value is 1299.
    if ((hasPoint && hasComma) || after == 1 || after == 2) {
      hasFraction = true;
      decimalSeparator = digits[separatorAt];
      decimals = static_cast<int>(after);
      // Leaves the whole part for FirstNonDigit below: "1,299.99" becomes "1,299" and gives a
      // comma. Without the cut, "4.99" would give its decimal point as the group separator. The
      // separator is searched again in `number` because removing blanks shifted the positions in
      // `digits`.
      if (after > 0) number = number.substr(0, number.rfind(decimalSeparator));
    }
  }
  std::string parseText;
  // Group points must go before the comma turns into a point, or the decimal point would be
  // removed with them: "1.299,99" becomes "1299,99", then "1299.99".
  if (hasFraction && decimalSeparator == ',') {
    parseText = WithoutChar(digits, '.');
    std::replace(parseText.begin(), parseText.end(), ',', '.');
  } else if (hasFraction) {
    parseText = WithoutChar(digits, ',');
  } else {
    parseText = WithoutChar(WithoutChar(digits, '.'), ',');
  }
  engine::Decimal value;
  if (!engine::TryParseDecimal(parseText, engine::CultureInfo::Invariant(), value)) return std::nullopt;
  if (value <= engine::Decimal::Zero()) return std::nullopt;
  return ParsedPrice{value, PriceFormat(std::string(prefix), std::string(suffix), decimals,
                                        std::string(1, decimalSeparator), FirstNonDigit(number))};
}

std::string FormatPriceLikeInput(const engine::Decimal& value, const PriceFormat& format) {
  // Fixed-point invariant text has no groups and a point as separator, so it can be split at the
  // point and rebuilt with the format's own signs. A negative digit count is treated as 0.
  const std::string written =
      engine::FormatNumber(value, "F" + std::to_string(std::max(0, format.Decimals)), engine::CultureInfo::Invariant());
  const std::size_t point = written.find('.');
  std::string integer = written.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : written.substr(point + 1);
  if (!format.ThousandsSeparator.empty()) {
    // The sign is set aside so that it is not counted as a digit; otherwise -123456 would get a
    // separator right after the minus.
    const bool negative = !integer.empty() && integer[0] == '-';
    std::string digits = negative ? integer.substr(1) : integer;
    if (digits.size() > 3) {
      std::string grouped;
      for (std::size_t at = 0; at < digits.size(); ++at) {
        // A separator goes in wherever the digits left are a multiple of three: for 1234567 that
        // is before index 1 (six left) and index 4 (three left), giving 1,234,567.
        if (at > 0 && (digits.size() - at) % 3 == 0) grouped += format.ThousandsSeparator;
        grouped += digits[at];
      }
      integer = (negative ? "-" : "") + grouped;
    }
  }
  if (format.Decimals < 1) return integer;
  return integer + format.DecimalSeparator + fraction;
}

std::optional<std::string> TryGetOldPriceText(std::string_view priceText, float saleDiscount) {
  // Written as a negation so that NaN is refused as well.
  if (!(saleDiscount > 0)) return std::nullopt;
  const std::optional<ParsedPrice> parsed = TryParseSimpleLocalizedPrice(priceText);
  if (!parsed) return std::nullopt;
  const float share = saleDiscount / 100.0f;
  // Keeps a nearly zero share from becoming the divisor.
  if (share <= 0.0001f) return std::nullopt;
  const engine::Decimal f = engine::Decimal::FromFloat(share);
  const engine::Decimal raw = saleDiscount >= 100 ? parsed->Value * f : parsed->Value / f;
  // "$4.99" with a sale of 50: 4.99 / 0.5 = 9.98, rounded up to 10, less 0.01, gives "$9.99". A
  // price without fraction digits loses the hundredth again in formatting: "$500" gives 999.99,
  // written "$1000".
  const engine::Decimal old = engine::Decimal::Ceiling(raw) - engine::Decimal::FromParts(1, 2, false);
  if (old <= engine::Decimal::Zero()) return std::nullopt;
  return parsed->Format.Prefix + FormatPriceLikeInput(old, parsed->Format) + parsed->Format.Suffix;
}

// nearbyint follows the current floating-point rounding mode, which by default sends halves to the
// even number.
int PurchaseDiscount(float saleDiscount) { return static_cast<int>(std::nearbyint(static_cast<double>(saleDiscount))); }

std::string SaleText(float saleDiscount) {
  // The decimal mark follows the player's culture, so 12.5 may read "12,5%".
  std::string text = engine::FormatNumber(saleDiscount, "0.##", engine::CultureInfo::Current());
  return text + "%";
}

}  // namespace OfferPriceText
