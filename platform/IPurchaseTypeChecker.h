#pragma once

#include <string>

// Tells subscriptions from other products of the shop.
class IPurchaseTypeChecker {
 public:
  virtual ~IPurchaseTypeChecker() = default;
  // False for an empty id and for a product the shop does not know.
  virtual bool IsSubscription(const std::string& productId) const = 0;
};
