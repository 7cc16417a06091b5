#pragma once

#include <functional>
#include <string>

#include "core/EItemType.h"

// What an offer card's info button runs in place of the reward window, when anything.
class IOfferCustomInfoProvider {
 public:
  virtual ~IOfferCustomInfoProvider() = default;
  // Starts filling the table once the special offers are ready.
  virtual void Initialize() = 0;
  // Empty unless `itemType` is Subscription and the table holds the offer.
  virtual std::function<void()> GetOfferCustomInfo(const std::string& offerId, EItemType itemType) = 0;
};
