#pragma once

#include <memory>

#include "features/offers/giftforpurchase/GiftForPurchaseEventData.h"

class IGiftForPurchaseEventDataProvider {
 public:
  virtual ~IGiftForPurchaseEventDataProvider() = default;
  // None while no event is configured.
  virtual std::shared_ptr<const GiftForPurchaseEventData> Data() const = 0;
};
