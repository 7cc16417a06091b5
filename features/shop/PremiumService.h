#pragma once

#include "features/shop/IPremiumService.h"

// Least form until PremiumDataProvider exists. The player has no premium.
class PremiumService final : public IPremiumService {
 public:
  bool IsActive() const override { return false; }
};
