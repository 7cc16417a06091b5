#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/EItemType.h"

// One shop product: what it gives, what it costs and how often it can be bought. Carried by value.
struct ShopData {
  std::string ID;
  int ProductQuantity = 0;
  EItemType ProductCurrency = EItemType::None;
  int PriceQuantity = 0;
  EItemType PriceCurrency = EItemType::None;
  int ConsumeQuantity = 0;
  // Minutes.
  float RepeatTime = 0.0f;
  bool Enabled = false;
  std::string Args;
  std::string Sku;
  float RewardModifier = 0.0f;

  bool IsSubscription() const { return ProductCurrency == EItemType::Subscription; }

  // Equal over the nine fields that name the product; the store id and the reward multiplier take no part,
  // and a NaN repeat time equals another NaN, so a record always equals itself.
  friend bool operator==(const ShopData& a, const ShopData& b);

  std::size_t Hash() const;
  std::string ToString() const;
};

template <>
struct std::hash<ShopData> {
  std::size_t operator()(const ShopData& data) const { return data.Hash(); }
};
