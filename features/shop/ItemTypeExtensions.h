#pragma once

#include "core/EItemType.h"

// The price kinds the shop sells for: game currencies are taken from the balance, store prices are paid in
// the payment channel. Ads are neither.
class ItemTypeExtensions {
 public:
  static bool IsGameCurrencyBased(EItemType itemType) {
    return itemType == EItemType::RUB || itemType == EItemType::USD || itemType == EItemType::Seeds;
  }
  static bool IsStoreCurrencyBased(EItemType itemType) {
    return itemType == EItemType::IAP || itemType == EItemType::Subscription;
  }
};
