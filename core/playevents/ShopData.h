#pragma once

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
  float RepeatTime = 0.0f;
  bool Enabled = false;
  std::string Args;
  std::string Sku;
  float RewardModifier = 0.0f;
};
