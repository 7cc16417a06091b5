#pragma once

#include "engine/di/Deps.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the gift's claimed flag; before the first load it reads as not claimed.
class GiftForPurchaseEventStorage final : public AbstractPlayerDataStorage<GiftForPurchaseEventModel>,
                                          public IGiftForPurchaseEventStorage {
 public:
  using Interfaces = engine::di::Implements<IGiftForPurchaseEventStorage, IPlayerDataStorage, engine::IDisposable>;

  bool IsRewardClaimed() const override { return Model && Model->IsRewardClaimed; }
  bool TryMarkRewardClaimed() override;
};
