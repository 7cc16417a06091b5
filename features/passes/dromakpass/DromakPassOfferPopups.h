#pragma once

#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassOfferPopups.h"

// The purchase offers of the pass screen.
// Least form until BattlepassPremiumSelectionSubview exists. No offer panel is drawn yet: each offer logs a warning and is answered with no choice, so nothing is bought.
class DromakPassOfferPopups final : public IDromakPassOfferPopups {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDromakPassOfferPopups>;

  engine::Task<std::optional<EDromakPassOffer>> ShowSelection(DromakPassSelectionOffer offer) override;
  engine::Task<bool> ShowUpgrade(DromakPassUpgradeOffer offer) override;
  void HideOffers() override {}
};
