#pragma once

#include <cstdint>
#include <string>

#include "core/playevents/ShopData.h"
#include "engine/serialization/Record.h"

namespace sdk::store {
enum class EPaymentMethod;
}

// One row of the Shop table: a sellable product with its price, limits, dates, section and payment methods.
struct ShopItemData {
  std::string Id;
  bool IsEnabled = false;
  std::string ProductSpriteName;
  std::string ProductPrefabName;
  // Id of the reward container the row sells; empty for none.
  std::string Reward;
  // Name of an EItemType.
  std::string PriceType;
  // One integer (or a ladder of them) for game currencies; the store product id for IAP and Subscription.
  std::string PriceValue;
  std::string Discount;
  std::int32_t PurchaseLimit = 0;
  // Seconds.
  float PurchaseCooldown = 0;
  std::string StartDate;
  std::string EndDate;
  std::string ShopSection;
  std::string AppStorePrice;
  std::string GooglePlayPrice;
  std::string ConditionStart;
  std::string ConditionEnd;
  std::string PaymentMethod;
  float RewardModifier = 1;

  DROMAK_RECORD(ShopItemData, Id, IsEnabled, ProductSpriteName, ProductPrefabName, Reward, PriceType, PriceValue,
                Discount, PurchaseLimit, PurchaseCooldown, StartDate, EndDate, ShopSection, AppStorePrice,
                GooglePlayPrice, ConditionStart, ConditionEnd, PaymentMethod, RewardModifier)

  friend bool operator==(const ShopItemData&, const ShopItemData&) = default;
};

DROMAK_TYPE(ShopItemData, "ShopItemData")

class ShopItemDataExtensions {
 public:
  // Whether the row is listed for the build's payment method. An empty list, or an "Any" in it, lists the
  // row everywhere; web builds also take the rows of the web channels they stand on, and the dummy channel
  // takes every row that names a real method.
  static bool IsPaymentMethodMatch(const ShopItemData& row, sdk::store::EPaymentMethod paymentMethod);
  // The purchase record of a row; a price type that names no item type, or a game-currency or ad price
  // that is not one integer, is logged and gives an empty record.
  static ShopData ToOldShopData(const ShopItemData& row);
};
