#pragma once

#include "features/shop/IPremiumService.h"

// The least form until premium lands: the player has no premium.
class PremiumService final : public IPremiumService {
 public:
  bool IsActive() const override { return false; }
};
