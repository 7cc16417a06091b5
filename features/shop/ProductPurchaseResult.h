#pragma once

#include <string>

// One completed shop purchase: the row, its price type's name, the price paid and the row's reward.
struct ProductPurchaseResult {
  std::string Id;
  std::string PriceType;
  std::string PriceValue;
  std::string RewardId;
};
