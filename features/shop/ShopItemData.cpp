/*
 * Decides whether a shop row applies to a payment method and converts rows to ShopData records. A
 * row's methods are a comma-separated text, which is split into trimmed parts, and each part is
 * tested against the current method until one fits. The conversion reads the price type first,
 * because that decides whether the price value is a number or a store product id. The helpers keep
 * no state and work on views of the row's own text.
 */
#include "features/shop/ShopItemData.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/shop/ItemTypeExtensions.h"
#include "sdk/store/PaymentChannel.h"

namespace {

using sdk::store::EPaymentMethod;

// Names are matched through the pairs, so their order is free, but the table's size also limits
// the numbers TryParseMethod accepts. The enum's values must therefore run from 0 without gaps.
constexpr std::array<std::pair<std::string_view, EPaymentMethod>, 9> kMethodNames{{
    {"StorePurchasing", EPaymentMethod::StorePurchasing},
    {"Xsolla", EPaymentMethod::Xsolla},
    {"RuStore", EPaymentMethod::RuStore},
    {"Dev", EPaymentMethod::Dev},
    {"NotDefined", EPaymentMethod::NotDefined},
    {"Dummy", EPaymentMethod::Dummy},
    {"WebGL", EPaymentMethod::WebGL},
    {"Quvix", EPaymentMethod::Quvix},
    {"YandexGames", EPaymentMethod::YandexGames},
}};

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only the letters A to Z, so the result doesn't depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A method's name, ignoring case, or its number.
bool TryParseMethod(std::string_view text, EPaymentMethod& method) {
  for (const auto& [name, value] : kMethodNames) {
    if (EqualsIgnoreCase(text, name)) {
      method = value;
      return true;
    }
  }
  int number = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, number);
  // The number must fill the text and lie from 0 to 8: "1" is accepted, while "9", "-1" and "1x"
  // are refused.
  if (text.empty() || error != std::errc() || at != end || number < 0 || number >= static_cast<int>(kMethodNames.size()))
    return false;
  method = static_cast<EPaymentMethod>(number);
  return true;
}

std::string_view NameOf(EPaymentMethod method) {
  for (const auto& [name, value] : kMethodNames)
    if (value == method) return name;
  return {};
}

// Calls `visit` with each part between commas, trimmed, empty parts dropped, until it answers true.
template <class Visit>
bool AnyPart(std::string_view list, Visit visit) {
  while (true) {
    const std::size_t comma = list.find(',');
    // Without a comma the count is npos and substr takes the rest, so the last part is visited
    // too. "Dev, ,Xsolla" gives "Dev", an empty part that is skipped, then "Xsolla".
    const std::string_view part = Trim(list.substr(0, comma));
    if (!part.empty() && visit(part)) return true;
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

bool PartMatches(std::string_view part, EPaymentMethod current) {
  // A method without a name gives an empty text here. It can't match, because AnyPart drops empty
  // parts.
  const auto is = [part](EPaymentMethod method) { return EqualsIgnoreCase(part, NameOf(method)); };
  switch (current) {
    case EPaymentMethod::Dev:
      return is(EPaymentMethod::Dev) || is(EPaymentMethod::StorePurchasing);
    // With no method known, no named part fits; such rows are left to the empty list and "Any" in
    // IsPaymentMethodMatch.
    case EPaymentMethod::NotDefined:
      return false;
    case EPaymentMethod::Dummy: {
      if (is(EPaymentMethod::Dummy)) return true;
      EPaymentMethod named{};
      // A part that names no method is refused, so under Dummy "Xsolla" fits but an unknown word
      // or "NotDefined" doesn't.
      return TryParseMethod(part, named) && named != EPaymentMethod::NotDefined && named != EPaymentMethod::Dummy;
    }
    case EPaymentMethod::Quvix:
      return is(EPaymentMethod::Quvix) || is(EPaymentMethod::WebGL);
    // The widening goes one way: YandexGames also takes Quvix and WebGL rows, but Quvix doesn't
    // take YandexGames rows.
    case EPaymentMethod::YandexGames:
      return is(EPaymentMethod::YandexGames) || is(EPaymentMethod::WebGL) || is(EPaymentMethod::Quvix);
    default:
      return is(current);
  }
}

// One decimal integer, with the white space and sign an integer text may carry.
bool TryParseInt(std::string_view text, int& value) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // " +250 " gives 250. "10,20" stops at the comma and fails, as does a number too large for int.
  return !text.empty() && error == std::errc() && at == end;
}

}  // namespace

bool ShopItemDataExtensions::IsPaymentMethodMatch(const ShopItemData& row, EPaymentMethod paymentMethod) {
  if (row.PaymentMethod.empty()) return true;
  // "Any" is looked for in the whole list first, since PartMatches knows only method names and
  // would refuse it. The comparison is case-sensitive.
  if (AnyPart(row.PaymentMethod, [](std::string_view part) { return part == "Any"; })) return true;
  return AnyPart(row.PaymentMethod, [paymentMethod](std::string_view part) { return PartMatches(part, paymentMethod); });
}

ShopData ShopItemDataExtensions::ToOldShopData(const ShopItemData& row) {
  EItemType type = EItemType::None;
  if (!engine::Enum::TryParse(row.PriceType, type)) {
    engine::Log::Error("[ShopItemDataExtensions]: PriceType is not supported");
    return {};
  }
  int price = 0;
  // For IAP and Subscription the value is a product id, so parsing is skipped and the price stays
  // 0.
  if (row.PriceType != "IAP" && row.PriceType != "Subscription" && !TryParseInt(row.PriceValue, price)) {
    engine::Log::Error("ShopItemDataExtensions: Can't parse price value " + row.PriceValue + " for " + row.Id);
    return {};
  }
  ShopData data;
  // Products of store-based price types are known by their store product id, others by the row's
  // own id.
  data.ID = ItemTypeExtensions::IsStoreCurrencyBased(type) ? row.PriceValue : row.Id;
  data.ProductCurrency = type;
  data.PriceQuantity = price;
  data.PriceCurrency = type;
  data.ConsumeQuantity = row.PurchaseLimit;
  // Converts seconds to minutes: a cooldown of 90 becomes 1.5. The float divisor keeps the
  // fraction.
  data.RepeatTime = row.PurchaseCooldown / 60.0f;
  data.Enabled = row.IsEnabled;
  data.Args = row.Reward;
  data.Sku = row.PriceValue;
  data.RewardModifier = 1.0f;
  return data;
}
