#pragma once

#include <memory>

#include "content/AssetReference.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "features/passes/dromakpass/IDromakPassOfferPopups.h"

class IViewProvider;
class BattlepassPremiumSelectionSubview;
class BattlepassPremiumUpgradeSubview;

// The pass screen's purchase offers drawn by the modal selection and upgrade panels, each loaded from the
// content on its first show and kept for the later ones.
class DromakPassOfferPopups final : public IDromakPassOfferPopups {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IDromakPassOfferPopups>;

  explicit DromakPassOfferPopups(std::shared_ptr<IViewProvider> viewProvider);

  engine::Task<std::optional<EPremiumPurchaseType>> ShowSelection(
      BattlepassPremiumSelectionParams offer) override;
  engine::Task<bool> ShowUpgrade(BattlepassPremiumUpgradeParams offer) override;
  void HideOffers() override;

  static inline const AssetReference SelectionPanel{"battlepass_premium_selection"};
  static inline const AssetReference UpgradePanel{"battlepass_premium_upgrade"};

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<BattlepassPremiumSelectionSubview> _selection;
  engine::Ref<BattlepassPremiumUpgradeSubview> _upgrade;
};
