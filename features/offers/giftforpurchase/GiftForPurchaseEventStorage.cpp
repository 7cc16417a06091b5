/*
 * Marks the gift claimed once; a repeat call returns false and raises no change notice.
 */
#include "features/offers/giftforpurchase/GiftForPurchaseEventStorage.h"

#include <memory>

bool GiftForPurchaseEventStorage::TryMarkRewardClaimed() {
  if (IsRewardClaimed()) return false;
  if (!Model) Model = std::make_shared<GiftForPurchaseEventModel>();
  Model->IsRewardClaimed = true;
  InvokeOnChange(*this);
  return true;
}
