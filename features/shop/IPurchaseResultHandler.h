#pragma once

#include <string>

// Grants what belongs to it of a product given to the player outside a purchase it started itself; the
// shop calls every bound handler, and each ignores other product ids.
class IPurchaseResultHandler {
 public:
  virtual ~IPurchaseResultHandler() = default;
  virtual void HandlePurchasedItem(const std::string& sku, bool fromShop) = 0;
};
