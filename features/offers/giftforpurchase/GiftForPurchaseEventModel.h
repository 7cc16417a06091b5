#pragma once

#include "engine/serialization/Record.h"

// The first-purchase gift's save: whether it was granted. It has no version.
struct GiftForPurchaseEventModel {
  bool IsRewardClaimed = false;

  DROMAK_RECORD(GiftForPurchaseEventModel, IsRewardClaimed)
};

DROMAK_TYPE(GiftForPurchaseEventModel, "LiveOps.GiftForPurchase.GiftForPurchaseEventModel")
