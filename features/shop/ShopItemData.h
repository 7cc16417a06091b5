#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"
#include "core/playevents/ShopData.h"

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
  // The purchase record of a row; an unsupported price type or an unreadable price is logged and gives an
  // empty record.
  static ShopData ToOldShopData(const ShopItemData& row);
};
