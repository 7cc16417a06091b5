#pragma once

#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"

// Least form until GiftForPurchaseLiveOpsWidgetController exists. No event is configured.
class GiftForPurchaseEventDataProvider final : public IGiftForPurchaseEventDataProvider {
 public:
  std::shared_ptr<const GiftForPurchaseEventData> Data() const override { return nullptr; }
};

// Least form until GiftForPurchaseLiveOpsWidgetController exists. There is no gift, so none was claimed.
class GiftForPurchaseEventStorage final : public IGiftForPurchaseEventStorage {
 public:
  bool IsRewardClaimed() const override { return false; }
};
