#pragma once

#include "economy/rewards/ILootboxDataProvider.h"

// Premium given without a purchase: for every subscription reward of a list, extends the premium
// entitlement; other rewards are ignored.
class IPremiumAdminGrant {
 public:
  virtual ~IPremiumAdminGrant() = default;
  virtual void Grant(const RewardContainerList& rewards) = 0;
};
