#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"

// Buys a piggy bank that has reached its first milestone and pays its amount out.
class IPiggyBankPurchaseController {
 public:
  virtual ~IPiggyBankPurchaseController() = default;
  // (offer id, paid amount) after each payout.
  virtual engine::Event<const std::string&, int>& OnPurchasedSuccess() = 0;
  // Starts the purchase when allowed; refusals are silent. `onPurchaseSuccess` (may be empty) runs after
  // the payout.
  virtual void TryPurchasePiggyBank(const std::string& offerId, std::function<void()> onPurchaseSuccess) = 0;
};
