#include "features/shop/ShopItemData.h"

#include <charconv>

#include "engine/Enum.h"
#include "engine/Log.h"

ShopData ShopItemDataExtensions::ToOldShopData(const ShopItemData& row) {
  EItemType type = EItemType::None;
  const bool supported = engine::Enum::TryParse(row.PriceType, type) &&
                         (type == EItemType::RUB || type == EItemType::USD || type == EItemType::Seeds ||
                          type == EItemType::Ads || type == EItemType::IAP || type == EItemType::Subscription);
  if (!supported) {
    engine::Log::Error("[ShopItemDataExtensions]: PriceType is not supported");
    return {};
  }
  const bool storeProduct = type == EItemType::IAP || type == EItemType::Subscription;
  int price = 0;
  if (!storeProduct) {
    const char* end = row.PriceValue.data() + row.PriceValue.size();
    auto [at, error] = std::from_chars(row.PriceValue.data(), end, price);
    if (row.PriceValue.empty() || error != std::errc() || at != end) {
      engine::Log::Error("ShopItemDataExtensions: Can't parse price value " + row.PriceValue + " for " + row.Id);
      return {};
    }
  }
  ShopData data;
  data.ID = storeProduct ? row.PriceValue : row.Id;
  data.ProductCurrency = type;
  data.PriceQuantity = price;
  data.PriceCurrency = type;
  data.ConsumeQuantity = row.PurchaseLimit;
  data.RepeatTime = row.PurchaseCooldown / 60.0f;
  data.Enabled = row.IsEnabled;
  data.Args = row.Reward;
  data.Sku = row.PriceValue;
  data.RewardModifier = 1.0f;
  return data;
}
