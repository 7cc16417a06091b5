#pragma once

#include "engine/di/Deps.h"
#include "features/premium/IPremiumAdminGrant.h"

// Least form until PremiumAdminGrant exists. Grants no premium time: a gift's subscription rewards give
// nothing beyond their reward grant.
class PremiumAdminGrantLeastForm final : public IPremiumAdminGrant {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IPremiumAdminGrant>;

  void Grant(const RewardContainerList&) override {}
};
